/*
 * Keeps the rendering state of a run and moves it on around each frame. Components register
 * through Track, which stores weak references, so a destroyed one reads as null and is dropped
 * later. BeginFrame advances particle playback; EndFrame records trails and then tells listeners
 * about each camera in depth order. Shaders, property ids and the screen size are made on first
 * request and then kept.
 */
#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/core/fault.h"
#include "engine/core/fields_json.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/schedule/time.h"

namespace engine {

namespace {

// Compares by object id, so tracking an item again neither duplicates it nor moves it from its
// place.
template <class T> void AddOnce(std::vector<Ref<T>>& list, T& item) {
    const Ref<T> ref(&item);
    if (std::none_of(list.begin(), list.end(), [&](const Ref<T>& r) { return r.id() == ref.id(); }))
        list.push_back(ref);
}

// The engine refuses a project whose sides are not positive integers, so a side here is either
// absent or good.
int ScreenSide(const json& screen, const char* side, int fallback) {
    if (!screen.is_object()) return fallback;
    const auto value = screen.find(side);
    const auto pixels = value == screen.end() ? std::nullopt : FittingInteger<int>(*value);
    return pixels && *pixels > 0 ? *pixels : fallback;
}

}  // namespace

RenderSystem& RenderSystem::Current() { return Engine::Current().Module<RenderSystem>(); }

void RenderSystem::Track(Camera& camera) { AddOnce(cameras_, camera); }
void RenderSystem::Track(ParticleSystem& system) { AddOnce(particles_, system); }
void RenderSystem::Track(TrailRenderer& trail) { AddOnce(trails_, trail); }

// Disabled cameras are skipped but stay tracked, so they show up again once enabled.
std::vector<Camera*> RenderSystem::cameras() const {
    std::vector<Camera*> live;
    for (const Ref<Camera>& ref : cameras_)
        if (Camera* camera = ref.get(); camera && camera->isActiveAndEnabled()) live.push_back(camera);
    return live;
}

void RenderSystem::ReadScreen() {
    // A positive width marks the size as already read. ScreenSide returns only positive values
    // here, so the project is consulted once.
    if (width_ > 0) return;
    const json& project = Engine::Current().project();
    const json screen = project.is_object() ? project.value("screen", json()) : json();
    width_ = ScreenSide(screen, "width", 1920);
    height_ = ScreenSide(screen, "height", 1080);
}

int RenderSystem::screenWidth() {
    ReadScreen();
    return width_;
}

int RenderSystem::screenHeight() {
    ReadScreen();
    return height_;
}

Shader* RenderSystem::FindShader(const std::string& name) {
    if (name.empty()) return nullptr;
    // The lookup creates an empty slot for a new name. The map owns each shader through a pointer,
    // so the address handed out stays the same as more names are added.
    auto& slot = shaders_[name];
    if (!slot) {
        slot = std::make_unique<Shader>();
        slot->name = name;
    }
    return slot.get();
}

int RenderSystem::PropertyToID(std::string_view name) {
    if (const auto known = propertyIds_.find(name); known != propertyIds_.end()) return known->second;
    propertyNames_.emplace_back(name);
    // The id is the list's size after adding, so the first name gets 1 and sits at index 0.
    // PropertyName subtracts one again, and 0 never stands for a name.
    const int id = static_cast<int>(propertyNames_.size());
    propertyIds_.emplace(std::string(name), id);
    return id;
}

std::string RenderSystem::PropertyName(int id) const {
    if (id < 1 || id > static_cast<int>(propertyNames_.size())) return {};
    return propertyNames_[static_cast<std::size_t>(id - 1)];
}

void RenderSystem::BeginFrame() {
    // A paused or disabled system stays listed. A stopped one, including one whose cycle ended in
    // this very Advance, is dropped until it is tracked again.
    std::erase_if(particles_, [](const Ref<ParticleSystem>& ref) {
        ParticleSystem* system = ref.get();
        if (!system) return true;
        if (system->isActiveAndEnabled()) system->Advance(Time::deltaTime);
        return system->isStopped();
    });
}

void RenderSystem::EndFrame() {
    // Dead references go first, because the loop below uses each pointer without a null check.
    std::erase_if(trails_, [](const Ref<TrailRenderer>& ref) { return !ref; });
    for (const Ref<TrailRenderer>& ref : trails_)
        if (TrailRenderer* trail = ref.get(); trail->isActiveAndEnabled()) trail->Record(Time::timeAsDouble);
    std::erase_if(cameras_, [](const Ref<Camera>& ref) { return !ref; });
    std::vector<Camera*> order = cameras();
    // Lower depth comes first; the stable sort keeps tracking order between equal depths.
    std::stable_sort(order.begin(), order.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // Listeners may destroy a camera, so the sorted list is held as references and each one is
    // tested before both of its notifications.
    std::vector<Ref<Camera>> views(order.begin(), order.end());
    for (const Ref<Camera>& view : views) {
        if (!view) continue;
        RunGuarded("Camera.onPreRender", [&] { preRender.Invoke(*view); });
        if (view) RunGuarded("Camera.onPostRender", [&] { postRender.Invoke(*view); });
    }
}

}  // namespace engine
