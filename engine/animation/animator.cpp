/*
 * Drives a controller's state machine for one object. Bind builds one AnimatorLayer for each
 * controller layer and resets the parameter values; Tick steps those layers and then runs the IK
 * passes. Parameters and states are looked up by hash, with names hashed first, through Access and
 * FindState. Tick and state switches can run callbacks that destroy or rebind the animator, so
 * both hold a DispatchScope and a Busy, and a restart asked for meanwhile waits until the
 * outermost Busy ends.
 */
#include "engine/animation/animator.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/animation/animation_system.h"
#include "engine/core/fault.h"
#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"

namespace engine {

ENGINE_COMPONENT(Animator);

namespace {

using ParameterType = AnimatorControllerParameterType;

const char* ParameterTypeName(ParameterType type) {
    // Indexes by the enum's value, so the name table must keep the order of the enumerators.
    return EnumNames<ParameterType>::names[static_cast<std::size_t>(type)];
}

std::string HashLabel(int hash) { return fmt::format("with hash {}", hash); }

std::string NameLabel(const std::string& name) { return fmt::format("'{}'", name); }

}  // namespace

// Parameters and states are both matched by this value, so changing the algorithm would break any
// hash that callers have stored. The result is often negative: "123456789" gives 0xCBF43926, which
// is -873187034 as an int.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : name) {
        // The cast to unsigned keeps a char above 127 from sign-extending into the upper bits of
        // the checksum.
        crc ^= static_cast<std::uint8_t>(c);
        // Subtracting the low bit from zero gives a mask of all ones or all zeros, so the
        // polynomial is applied only when the bit shifted out is 1.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return static_cast<int>(~crc);
}

// ---------------------------------------------------------------- binding

Animator::Busy::Busy(Animator& animator) : animator_(animator) { ++animator_.busy_; }

// Only the outermost Busy rebinds. If a behaviour calls Play during Tick, the count goes 1, 2, 1,
// 0 and Bind runs at the last step. The exchange clears the request even when the animator has
// died, and a dead animator is not bound again.
Animator::Busy::~Busy() {
    if (--animator_.busy_ == 0 && std::exchange(animator_.rebindPending_, false) && animator_.alive())
        animator_.Bind();
}

void Animator::SetRuntimeAnimatorController(AnimatorController* controller) {
    // Setting the same controller again keeps the current states and parameter values.
    if (controller_.get() == controller) return;
    // The new controller is visible at once, but inside a callback the layers and parameter values
    // are replaced only when Rebind's delayed Bind runs.
    controller_ = controller;
    Rebind();
}

void Animator::Rebind() {
    // Binding now would destroy the layers whose code is still running further up the stack.
    if (busy_ > 0) {
        rebindPending_ = true;
        return;
    }
    Bind();
}

// Must not run while a layer is executing, since it destroys them all. Without a controller it
// leaves no layers and an empty parameter set, so Tick returns early and state lookups fail.
void Animator::Bind() {
    layers_.clear();
    AnimatorController* controller = controller_.get();
    parameters_.Reset(controller ? controller->parameters : std::vector<AnimatorControllerParameter>{});
    if (!controller) return;
    for (std::size_t i = 0; i < controller->layers.size(); ++i) layers_.emplace_back(*controller, static_cast<int>(i));
}

void Animator::Awake() {
    AnimationSystem::Current().Track(*this);
    Bind();
}

void Animator::OnEnable() {
    // The flag starts out false and is set only by OnDisable, so the first enable does not bind a
    // second time after Awake.
    if (std::exchange(restartOnEnable_, false)) Rebind();
}

// The choice is made at the moment of disabling; changing keepAnimatorStateOnDisable while the
// animator is off has no effect on the next enable.
void Animator::OnDisable() { restartOnEnable_ = !keepAnimatorStateOnDisable; }

// ---------------------------------------------------------------- parameters

const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
    // An empty list that outlives the call, so the method can return a reference without a
    // controller. The list holds the controller's declarations; live values are in parameters_.
    static const std::vector<AnimatorControllerParameter> none;
    return controller_ ? controller_->parameters : none;
}

// Every parameter getter and setter passes through here, so a wrong name or type costs a warning
// and never changes a value. The pointer is writable even from this const method because
// parameters_ is mutable.
AnimatorParameters::Value* Animator::Access(int hash, ParameterType type, std::string_view label, const char* call,
                                            bool triggerReads) const {
    AnimatorParameters::Value* value = parameters_.Find(hash);
    if (!value) {
        Debug::LogWarning(
            fmt::format("Animator.{} on '{}': parameter {} does not exist", call, gameObject()->name, label));
        return nullptr;
    }
    // The exception goes one way: GetBool may read a trigger, while SetBool on a trigger still
    // fails with the type warning.
    const bool asBool = triggerReads && type == ParameterType::Bool && value->type == ParameterType::Trigger;
    if (value->type != type && !asBool) {
        Debug::LogWarning(fmt::format("Animator.{} on '{}': parameter {} is a {}, not a {}", call, gameObject()->name,
                                      label, ParameterTypeName(value->type), ParameterTypeName(type)));
        return nullptr;
    }
    return value;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (auto* v = Access(StringToHash(name), ParameterType::Float, NameLabel(name), "SetFloat")) v->number = value;
}

void Animator::SetFloat(int id, float value) {
    if (auto* v = Access(id, ParameterType::Float, HashLabel(id), "SetFloat")) v->number = value;
}

void Animator::SetFloat(const std::string& name, float value, float dampTime, float deltaTime) {
    Damp(Access(StringToHash(name), ParameterType::Float, NameLabel(name), "SetFloat"), value, dampTime, deltaTime);
}

void Animator::SetFloat(int id, float value, float dampTime, float deltaTime) {
    Damp(Access(id, ParameterType::Float, HashLabel(id), "SetFloat"), value, dampTime, deltaTime);
}

// Needs a call each frame to keep moving, as one call advances the value by deltaTime only. The
// velocity stored beside the value carries the motion from one call to the next.
void Animator::Damp(AnimatorParameters::Value* parameter, float target, float dampTime, float deltaTime) {
    if (!parameter) return;
    // With no damping time the value lands on the target at once, and the velocity is cleared so
    // that a later damped call starts from rest.
    if (dampTime <= 0.0f) {
        parameter->number = target;
        parameter->velocity = 0.0f;
        return;
    }
    parameter->number =
        Mathf::SmoothDamp(parameter->number, target, parameter->velocity, dampTime, Mathf::Infinity, deltaTime);
}

float Animator::GetFloat(const std::string& name) const {
    // A missing parameter or one of another type reads as 0, the same as a real zero; only the
    // warning tells them apart.
    const auto* v = Access(StringToHash(name), ParameterType::Float, NameLabel(name), "GetFloat");
    return v ? v->number : 0.0f;
}

float Animator::GetFloat(int id) const {
    const auto* v = Access(id, ParameterType::Float, HashLabel(id), "GetFloat");
    return v ? v->number : 0.0f;
}

void Animator::SetInteger(const std::string& name, int value) {
    if (auto* v = Access(StringToHash(name), ParameterType::Int, NameLabel(name), "SetInteger")) v->integer = value;
}

void Animator::SetInteger(int id, int value) {
    if (auto* v = Access(id, ParameterType::Int, HashLabel(id), "SetInteger")) v->integer = value;
}

int Animator::GetInteger(const std::string& name) const {
    const auto* v = Access(StringToHash(name), ParameterType::Int, NameLabel(name), "GetInteger");
    return v ? v->integer : 0;
}

int Animator::GetInteger(int id) const {
    const auto* v = Access(id, ParameterType::Int, HashLabel(id), "GetInteger");
    return v ? v->integer : 0;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (auto* v = Access(StringToHash(name), ParameterType::Bool, NameLabel(name), "SetBool")) v->flag = value;
}

void Animator::SetBool(int id, bool value) {
    if (auto* v = Access(id, ParameterType::Bool, HashLabel(id), "SetBool")) v->flag = value;
}

bool Animator::GetBool(const std::string& name) const {
    // The last argument lets a trigger be read as a bool. Reading does not use the trigger up.
    const auto* v = Access(StringToHash(name), ParameterType::Bool, NameLabel(name), "GetBool", true);
    return v && v->flag;
}

bool Animator::GetBool(int id) const {
    const auto* v = Access(id, ParameterType::Bool, HashLabel(id), "GetBool", true);
    return v && v->flag;
}

void Animator::SetTrigger(const std::string& name) {
    // Triggers share the flag field with bools, and setting one that is already set changes
    // nothing, so two calls before a transition count as one.
    if (auto* v = Access(StringToHash(name), ParameterType::Trigger, NameLabel(name), "SetTrigger")) v->flag = true;
}

void Animator::SetTrigger(int id) {
    if (auto* v = Access(id, ParameterType::Trigger, HashLabel(id), "SetTrigger")) v->flag = true;
}

void Animator::ResetTrigger(const std::string& name) {
    if (auto* v = Access(StringToHash(name), ParameterType::Trigger, NameLabel(name), "ResetTrigger")) v->flag = false;
}

void Animator::ResetTrigger(int id) {
    if (auto* v = Access(id, ParameterType::Trigger, HashLabel(id), "ResetTrigger")) v->flag = false;
}

// ---------------------------------------------------------------- states

bool Animator::FindState(int stateHash, int layer, int& layerIndex, int& stateIndex) const {
    for (int l = 0; l < layerCount(); ++l) {
        // Any negative layer searches all of them in order. A layer past the end matches none, so
        // the search fails without an index error.
        if (layer >= 0 && l != layer) continue;
        const AnimatorControllerLayer& data = layers_[static_cast<std::size_t>(l)].data();
        for (std::size_t s = 0; s < data.states.size(); ++s) {
            const std::string& name = data.states[s].name;
            // Accepts both forms of the name. If layers Base and Upper both have a Run state, the
            // hash of "Run" with layer -1 finds the one in Base, while the hash of "Upper.Run"
            // reaches the second.
            if (StringToHash(name) != stateHash && StringToHash(data.name + "." + name) != stateHash) continue;
            layerIndex = l;
            stateIndex = static_cast<int>(s);
            return true;
        }
    }
    return false;
}

bool Animator::HasState(int layer, int stateHash) const {
    int l = 0;
    int s = 0;
    // FindState would take a negative layer as a search of all layers, so it is ruled out here
    // first.
    return layer >= 0 && FindState(stateHash, layer, l, s);
}

// The shared path of Play and both cross-fades: find the state, guard the animator, then let the
// caller's function act on the layer. A state that is not found gives a warning and leaves every
// layer as it was.
void Animator::Switch(int stateHash, const std::string& label, int layer, const char* call,
                      const std::function<void(AnimatorLayer&, int)>& apply) {
    int layerIndex = 0;
    int stateIndex = 0;
    if (!FindState(stateHash, layer, layerIndex, stateIndex)) {
        Debug::LogWarning(
            fmt::format("Animator.{} on '{}': state {} could not be found", call, gameObject()->name, label));
        return;
    }
    // A state behaviour may destroy this animator: its memory stays until the switch returns.
    const DispatchScope scope;
    // Declared after the scope so that it is destroyed first: its destructor still reads the
    // animator, whose memory the scope keeps.
    const Busy busy(*this);
    apply(layers_[static_cast<std::size_t>(layerIndex)], stateIndex);
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    Switch(StringToHash(stateName), NameLabel(stateName), layer, "Play",
           [&](AnimatorLayer& l, int state) { l.Play(*this, state, normalizedTime); });
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    Switch(stateHash, HashLabel(stateHash), layer, "Play",
           [&](AnimatorLayer& l, int state) { l.Play(*this, state, normalizedTime); });
}

void Animator::CrossFade(const std::string& stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    CrossFade(StringToHash(stateName), normalizedTransitionDuration, layer, normalizedTimeOffset);
}

void Animator::CrossFade(int stateHash, float normalizedTransitionDuration, int layer, float normalizedTimeOffset) {
    // The default offset is negative infinity, which becomes 0, so the target state starts at its
    // beginning.
    const double offset = std::isfinite(normalizedTimeOffset) ? normalizedTimeOffset : 0.0;
    Switch(stateHash, HashLabel(stateHash), layer, "CrossFade", [&](AnimatorLayer& l, int state) {
        // The duration is a fraction of the current state's length, not of the target's: 0.25
        // while in a 2 second state gives a fade of 0.5 seconds. With no current state there is
        // nothing to fade from, so the time is 0.
        const double seconds =
            l.current().state >= 0 ? normalizedTransitionDuration * l.StateLength(l.current().state) : 0.0;
        l.CrossFade(*this, state, seconds, offset);
    });
}

void Animator::CrossFadeInFixedTime(const std::string& stateName, float fixedTransitionDuration, int layer,
                                    float fixedTimeOffset) {
    CrossFadeInFixedTime(StringToHash(stateName), fixedTransitionDuration, layer, fixedTimeOffset);
}

void Animator::CrossFadeInFixedTime(int stateHash, float fixedTransitionDuration, int layer, float fixedTimeOffset) {
    Switch(stateHash, HashLabel(stateHash), layer, "CrossFadeInFixedTime", [&](AnimatorLayer& l, int state) {
        // The duration is already in seconds, but the layer takes the offset as a fraction of the
        // target state: 0.5 seconds into a 2 second state is passed as 0.25.
        l.CrossFade(*this, state, fixedTransitionDuration, fixedTimeOffset / l.StateLength(state));
    });
}

// Bounds check for the layer queries, which return zeros, empty values or false when this gives
// null.
const AnimatorLayer* Animator::LayerAt(int layer, const char* call) const {
    if (layer >= 0 && layer < layerCount()) return &layers_[static_cast<std::size_t>(layer)];
    // Without a controller there are no layers to index, so the query fails quietly instead of
    // logging an error on every call.
    if (controller_)
        Debug::LogError(fmt::format("Animator.{} on '{}': invalid layer index {}", call, gameObject()->name, layer));
    return nullptr;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    const AnimatorLayer* l = LayerAt(layer, "GetCurrentAnimatorStateInfo");
    return l ? l->StateInfo(l->current()) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    const AnimatorLayer* l = LayerAt(layer, "GetNextAnimatorStateInfo");
    return l ? l->StateInfo(l->next()) : AnimatorStateInfo{};
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    // Find does not create the animation system just to answer a query. When a graph drives this
    // animator its clips are the answer for any layer index, and the index is not checked.
    if (const AnimationSystem* system = AnimationSystem::Find())
        if (auto driven = system->playables().ClipsDriving(*this)) return *driven;
    const AnimatorLayer* l = LayerAt(layer, "GetCurrentAnimatorClipInfo");
    return l ? l->ClipInfo(l->current()) : std::vector<AnimatorClipInfo>{};
}

// Reports the state machine alone and does not ask the graphs.
std::vector<AnimatorClipInfo> Animator::GetNextAnimatorClipInfo(int layer) const {
    const AnimatorLayer* l = LayerAt(layer, "GetNextAnimatorClipInfo");
    return l ? l->ClipInfo(l->next()) : std::vector<AnimatorClipInfo>{};
}

bool Animator::IsInTransition(int layer) const {
    const AnimatorLayer* l = LayerAt(layer, "IsInTransition");
    return l && l->inTransition();
}

std::string Animator::GetLayerName(int layer) const {
    const AnimatorLayer* l = LayerAt(layer, "GetLayerName");
    return l ? l->data().name : std::string();
}

// Returns the first match when names repeat, and -1 without a log message when none matches.
// Passing that -1 on to Play would search all layers.
int Animator::GetLayerIndex(const std::string& layerName) const {
    for (int i = 0; i < layerCount(); ++i)
        if (layers_[static_cast<std::size_t>(i)].data().name == layerName) return i;
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    const AnimatorLayer* l = LayerAt(layer, "GetLayerWeight");
    return l ? l->weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // LayerAt gives a const layer, so it serves only as the check and the layer is indexed again
    // for writing. A weight of 1.5 is stored as 1.
    if (LayerAt(layer, "SetLayerWeight")) layers_[static_cast<std::size_t>(layer)].weight = Mathf::Clamp01(weight);
}

// ---------------------------------------------------------------- frame

void Animator::Tick(float deltaTime) {
    if (layers_.empty()) return;
    // The scope comes before the Busy so that the animator's memory outlasts the Busy destructor.
    const DispatchScope scope;
    const Busy busy(*this);
    // Speed scales the time for all layers alike: a frame of 0.02 seconds at speed 0.5 advances
    // them by 0.01.
    const float step = deltaTime * speed;
    // A state behaviour or event receiver may destroy this animator: it then hears nothing more.
    for (std::size_t i = 0; i < layers_.size() && alive(); ++i) layers_[i].Update(*this, parameters_, step);
    // A second loop, so that every layer has taken its step before the first OnAnimatorIK call.
    for (std::size_t i = 0; i < layers_.size() && alive(); ++i)
        if (layers_[i].data().ikPass) RunIKPass(static_cast<int>(i));
}

void Animator::RunIKPass(int layer) {
    // The receivers are gathered before any call because a callback may add or remove components,
    // which would upset a walk over the live list. The Refs turn null for behaviours destroyed on
    // the way.
    std::vector<Ref<Behaviour>> receivers;
    for (const auto& component : gameObject()->components())
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) receivers.emplace_back(behaviour);
    for (const Ref<Behaviour>& ref : receivers) {
        Behaviour* behaviour = ref.get();
        // Checked before each call, since the previous receiver may have destroyed this animator
        // and gameObject() is used below.
        if (!alive()) return;
        // Tested at call time, so a behaviour that an earlier receiver disabled is skipped.
        if (!behaviour || !behaviour->isActiveAndEnabled()) continue;
        RunGuarded(fmt::format("{}.OnAnimatorIK on '{}'", behaviour->TypeName(), gameObject()->name),
                   [&] { behaviour->OnAnimatorIK(layer); });
    }
}

// Calls every behaviour on this object whose type registers the method, in component order. Unlike
// the IK pass it does not test whether they are enabled, so disabled behaviours also get events.
void Animator::SendAnimationEvent(const AnimationEvent& event, const std::string& clipName) {
    std::vector<Ref<Behaviour>> receivers;
    for (const auto& component : gameObject()->components())
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get());
            behaviour && behaviour->type().FindMethod(event.functionName))
            receivers.emplace_back(behaviour);
    if (receivers.empty()) {
        Debug::LogError(fmt::format("AnimationEvent '{}' on clip '{}' has no receiver on '{}'", event.functionName,
                                    clipName, gameObject()->name));
        return;
    }
    for (const Ref<Behaviour>& ref : receivers) {
        Behaviour* behaviour = ref.get();
        if (!alive()) return;
        if (!behaviour) continue;
        // The result can be dereferenced because only types that have this method were gathered
        // above.
        const MethodInfo& method = *behaviour->type().FindMethod(event.functionName);
        MethodArg argument;
        // The method's declared argument kind picks which event field is passed; the others are
        // ignored. A method that takes an int gets intParameter even if the event also carries a
        // string.
        switch (method.arg) {
            case ArgKind::None:
                break;
            case ArgKind::Int:
                argument = event.intParameter;
                break;
            case ArgKind::Float:
                argument = event.floatParameter;
                break;
            case ArgKind::String:
                argument = event.stringParameter;
                break;
            case ArgKind::Bool:
                Debug::LogError(
                    fmt::format("AnimationEvent '{}' on clip '{}': {}.{} takes a bool, which events "
                                "cannot pass",
                                event.functionName, clipName, behaviour->TypeName(), event.functionName));
                // Continues the loop over receivers, so this behaviour is skipped and the rest are
                // still called.
                continue;
        }
        RunGuarded(fmt::format("{}.{} on '{}'", behaviour->TypeName(), event.functionName, gameObject()->name),
                   [&] { method.call(*behaviour, argument); });
    }
}

// ---------------------------------------------------------------- humanoid and IK

Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
    const int id = static_cast<int>(bone);
    // LastBone is the end marker and not a bone, so it is refused along with anything beyond it.
    if (id < 0 || id >= static_cast<int>(HumanBodyBones::LastBone)) {
        Debug::LogError(fmt::format("Animator.GetBoneTransform on '{}': {} is not a bone", gameObject()->name, id));
        return nullptr;
    }
    const auto mapped = humanBones.find(bone);
    // An unmapped bone gives null without a log message, unlike a value out of range. The mapped
    // path is looked up on each call, so hierarchy changes are picked up.
    return mapped == humanBones.end() ? nullptr : transform()->Find(mapped->second);
}

// The enumerators index the four goals directly, LeftFoot at 0 to RightHand at 3. The at() call
// throws for a value outside that range, so a new goal needs a larger array.
Animator::Goal& Animator::GoalAt(AvatarIKGoal goal) { return goals_.at(static_cast<std::size_t>(goal)); }

const Animator::Goal& Animator::GoalAt(AvatarIKGoal goal) const { return goals_.at(static_cast<std::size_t>(goal)); }

// The goal setters only store values for the getters to return; no transform is moved here.
void Animator::SetIKPosition(AvatarIKGoal goal, const Vector3& position) { GoalAt(goal).position = position; }
void Animator::SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation) { GoalAt(goal).rotation = rotation; }
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
    // Kept within 0 and 1, so GetIKPositionWeight may return a different number from the one
    // passed in: -0.5 reads back as 0.
    GoalAt(goal).positionWeight = Mathf::Clamp01(weight);
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
    GoalAt(goal).rotationWeight = Mathf::Clamp01(weight);
}
Vector3 Animator::GetIKPosition(AvatarIKGoal goal) const { return GoalAt(goal).position; }
Quaternion Animator::GetIKRotation(AvatarIKGoal goal) const { return GoalAt(goal).rotation; }
float Animator::GetIKPositionWeight(AvatarIKGoal goal) const { return GoalAt(goal).positionWeight; }
float Animator::GetIKRotationWeight(AvatarIKGoal goal) const { return GoalAt(goal).rotationWeight; }

void Animator::SetLookAtPosition(const Vector3& position) { lookAt_.position = position; }

void Animator::SetLookAtWeight(float weight, float, float, float, float) { lookAt_.weight = Mathf::Clamp01(weight); }

}  // namespace engine
