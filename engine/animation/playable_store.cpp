/*
 * Holds the state behind the graph, node and output handles and does the work on it: linking
 * nodes, moving time and finding the clips an animator shows. A link is stored on the
 * destination's input port and names its source, so time and clip weights are passed from an
 * output down through the inputs. Connect lets a node feed at most one input and keeps loops out,
 * which lets the recursive walks end. A removed node is not found and just ends its branch.
 */
#include "engine/animation/playable_store.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/debug.h"

namespace engine {

PlayableStore& PlayableStore::Current() { return AnimationSystem::Current().playables(); }

PlayableStore* PlayableStore::Find() {
    AnimationSystem* system = AnimationSystem::Find();
    return system ? &system->playables() : nullptr;
}

PlayableHandle PlayableStore::CreateGraph(std::string name) { return graphs.Add(Graph{std::move(name)}); }

void PlayableStore::DestroyGraph(PlayableHandle graph) {
    // Live returns its own list of handles, so removing entries inside the loop does not disturb
    // it.
    for (PlayableHandle node : nodes.Live())
        if (nodes.Find(node)->graph == graph) nodes.Remove(node);
    for (PlayableHandle output : outputs.Live())
        if (outputs.Find(output)->graph == graph) outputs.Remove(output);
    graphs.Remove(graph);
}

PlayableHandle PlayableStore::CreateNode(PlayableHandle graph, PlayableKind kind, int inputCount) {
    if (!graphs.Find(graph)) return {};
    Node node;
    node.graph = graph;
    node.kind = kind;
    node.inputs.resize(static_cast<std::size_t>(std::max(0, inputCount)));
    return nodes.Add(std::move(node));
}

// An input that named the node keeps its stale handle; lookups then find nothing, so the port
// counts as free.
void PlayableStore::DestroyNode(PlayableHandle node) { nodes.Remove(node); }

PlayableHandle PlayableStore::CreateOutput(PlayableHandle graph, std::string name, Animator* target) {
    if (!graphs.Find(graph)) return {};
    Output output;
    output.graph = graph;
    output.name = std::move(name);
    output.target = target;
    // One counter serves all graphs, so a later output has a higher order even when it reuses an
    // earlier slot.
    output.order = ++outputOrder_;
    return outputs.Add(std::move(output));
}

PlayableStore::Node* PlayableStore::InputNode(const Node& node, int port) {
    if (port < 0 || port >= static_cast<int>(node.inputs.size())) return nullptr;
    return nodes.Find(node.inputs[static_cast<std::size_t>(port)].source);
}

// Looks at node inputs alone; being the source of an output does not count.
bool PlayableStore::Feeds(PlayableHandle source) const {
    for (PlayableHandle handle : nodes.Live())
        for (const Input& input : nodes.Find(handle)->inputs)
            if (input.source == source) return true;
    return false;
}

// Connect asks this with the new source as the start: if the destination already lies below it,
// the link would close a loop. The first test also catches a node linked to itself.
bool PlayableStore::Reaches(PlayableHandle from, PlayableHandle target) const {
    if (from == target) return true;
    const Node* node = nodes.Find(from);
    if (!node) return false;
    for (const Input& input : node->inputs)
        if (nodes.Find(input.source) && Reaches(input.source, target)) return true;
    return false;
}

bool PlayableStore::Connect(PlayableHandle source, PlayableHandle destination, int port, float weight) {
    Node* from = nodes.Find(source);
    Node* to = nodes.Find(destination);
    auto fail = [](std::string_view why) {
        Debug::LogError(fmt::format("Playable connection failed: {}", why));
        return false;
    };
    if (!from || !to) return fail("a playable is not valid");
    if (!(from->graph == to->graph)) return fail("the playables belong to different graphs");
    if (port < 0 || port >= static_cast<int>(to->inputs.size()))
        return fail(fmt::format("input port {} is out of range (the playable has {})", port, to->inputs.size()));
    if (InputNode(*to, port)) return fail(fmt::format("input port {} is already connected", port));
    if (Feeds(source)) return fail("the source's output is already connected");
    if (Reaches(source, destination)) return fail("the connection would make a loop");
    Input& input = to->inputs[static_cast<std::size_t>(port)];
    input.source = source;
    input.weight = weight;
    return true;
}

void PlayableStore::Disconnect(PlayableHandle destination, int port) {
    Node* node = nodes.Find(destination);
    if (!node || port < 0 || port >= static_cast<int>(node->inputs.size())) return;
    // Only the source is cleared; the port keeps its weight, mask and additive flag.
    node->inputs[static_cast<std::size_t>(port)].source = {};
}

void PlayableStore::AdvanceFrame(float deltaTime, float unscaledDeltaTime) {
    for (PlayableHandle handle : graphs.Live()) {
        const Graph* graph = graphs.Find(handle);
        if (!graph->playing || graph->mode == DirectorUpdateMode::Manual) continue;
        // DSPClock gets the same scaled step as GameTime.
        Evaluate(handle, graph->mode == DirectorUpdateMode::UnscaledGameTime ? unscaledDeltaTime : deltaTime);
    }
}

// Time flows from each output down its tree; a node's inputs move at its own rate.
void PlayableStore::Evaluate(PlayableHandle graph, double deltaTime) {
    // Shared by the graph's outputs, so a node reached from two of them moves once per call, by
    // the step of the first in slot order.
    std::vector<PlayableHandle> visited;
    for (PlayableHandle handle : outputs.Live()) {
        const Output* output = outputs.Find(handle);
        if (output->graph == graph) Advance(output->source, deltaTime, visited);
    }
}

void PlayableStore::Advance(PlayableHandle handle, double deltaTime, std::vector<PlayableHandle>& visited) {
    Node* node = nodes.Find(handle);
    if (!node || std::find(visited.begin(), visited.end(), handle) != visited.end()) return;
    visited.push_back(handle);
    // The scaled step is handed down, so a step of 1 through speeds 0.5 and 2 moves the nodes by
    // 0.5 and then 1. Time is not wrapped or limited at a clip's length, and a negative speed runs
    // it backwards.
    const double local = deltaTime * node->speed;
    node->time += local;
    const std::vector<Input> inputs = node->inputs;
    for (const Input& input : inputs) Advance(input.source, local, visited);
}

std::optional<std::vector<AnimatorClipInfo>> PlayableStore::ClipsDriving(const Animator& animator) const {
    const Output* newest = nullptr;
    for (PlayableHandle handle : outputs.Live()) {
        const Output* output = outputs.Find(handle);
        const Graph* graph = graphs.Find(output->graph);
        if (output->target.get() != &animator || !graph || !graph->playing) continue;
        // The newest output wins alone; older ones are not blended in.
        if (!newest || output->order > newest->order) newest = output;
    }
    if (!newest) return std::nullopt;
    // An empty list differs from nullopt: a playing output is bound to the animator but shows no
    // clip.
    std::vector<AnimatorClipInfo> clips;
    CollectClips(newest->source, newest->weight, clips);
    // Equal weights keep the order of the walk, lower ports first.
    std::stable_sort(clips.begin(), clips.end(), [](const auto& a, const auto& b) { return a.weight > b.weight; });
    return clips;
}

void PlayableStore::CollectClips(PlayableHandle handle, float weight, std::vector<AnimatorClipInfo>& clips) const {
    const Node* node = nodes.Find(handle);
    if (!node || weight <= 0.0f) return;
    // A clip is a leaf, so its own inputs are not followed.
    if (node->kind == PlayableKind::Clip) {
        if (node->clip) clips.push_back({node->clip, weight});
        return;
    }
    // Weights multiply and are not normalised: an output at 0.5 over inputs at 0.7 and 0.3 gives
    // 0.35 and 0.15.
    for (const Input& input : node->inputs) CollectClips(input.source, weight * input.weight, clips);
}

}  // namespace engine
