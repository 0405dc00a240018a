/*
 * Owns the game objects and drives them frame by frame: Step advances the clocks, runs the fixed
 * steps, the pending Starts and the Update, LateUpdate and OnGUI lists, then does the end-of-frame
 * work such as destroys and scene loads. A behaviour joins the callback lists on its first
 * activation and leaves by having its slot nulled, so a loop in progress keeps its indices until
 * CompactLists closes the gaps. Destroy only queues its target; ProcessDestroys later runs the
 * callbacks, and memory is retired instead of freed while a dispatch is open. Exceptions from
 * behaviour callbacks go to ReportFault.
 */
#include "engine/engine.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/behaviour.h"
#include "engine/core/fault.h"
#include "engine/core/fields_json.h"
#include "engine/core/game_object.h"
#include "engine/debug.h"
#include "engine/scene/resources.h"
#include "engine/ui/gui.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scene_manager.h"
#include "engine/schedule/time.h"

namespace engine {

namespace {

std::string Describe(const Behaviour& behaviour, const char* callback) {
    return fmt::format("{}.{} on '{}'", behaviour.TypeName(), callback, behaviour.gameObject()->name);
}

// Runs one callback as a guarded step; the description is only written when it faults, so
// pooled objects switching on and off do not format a name each time.
template <class Fn> void RunCallback(const Behaviour& behaviour, const char* callback, Fn&& call) {
    const DispatchScope scope;
    try {
        call();
    } catch (...) {
        ReportFault(Describe(behaviour, callback), std::current_exception());
    }
}

// Its references read null from now on; the memory goes when the dispatch that destroyed it ends.
void Retire(const GameObject& object) {
    ObjectTable::Unregister(object.id());
    for (const auto& component : object.components()) ObjectTable::Unregister(component->id());
}

// Nulls the entry instead of erasing it, because RunList may be walking this list. A slot of -1
// means the behaviour is not in it, so a repeated call does nothing.
void RemoveAt(std::vector<Behaviour*>& list, int& slot) {
    if (slot >= 0) list[static_cast<std::size_t>(slot)] = nullptr;
    slot = -1;
}

}  // namespace

Engine::Engine(Options options)
    : options_(std::move(options)), project_(std::make_unique<json>()), prefs_(options_.saveDir / "prefs.json") {
    // A constructor that throws never reaches ~Engine, so the engine already running keeps
    // current_. For the same reason the catch below has to clear it by hand.
    if (current_) throw std::logic_error("only one engine may run at a time");
    current_ = this;
    // Time and the log switch are static and outlive an engine, so each new one starts by
    // resetting them.
    Time::Reset();
    Debug::SetLogEnabled(true);
    random_.InitState(options_.seed);
    try {
        LoadProject();
    } catch (...) {
        current_ = nullptr;  // a refused project leaves room for the next engine
        throw;
    }
    prefs_.Load();
    persistent_.isLoaded = true;
    templates_.isLoaded = true;
    active_ = std::make_unique<Scene>("Untitled", Scene::Kind::Regular);
    active_->isLoaded = true;
}

Engine::~Engine() {
    // Objects first, while modules they report to still exist.
    FreeRetired();
    routines_.Clear();
    std::vector<GameObject*> all;
    for (const auto& object : objects_)
        if (object) all.push_back(object.get());
    // This frees the objects without running OnDisable or OnDestroy on their behaviours.
    FreeObjects(all);
    objects_.clear();
    assets_.clear();
    modules_.clear();
    moduleSlots_.clear();
    // Cleared last, so destructors run by the lines above can still reach Engine::Current().
    current_ = nullptr;
}

std::size_t Engine::NextModuleSlot() {
    // The counter belongs to the process, not to one engine, so an index is never handed out
    // twice.
    static std::size_t next = 0;
    return next++;
}

Engine& Engine::Current() {
    if (!current_) throw std::logic_error("no engine is running");
    return *current_;
}

void Engine::LoadProject() {
    const auto text = ReadDataFile("project.json");
    // The project file is optional. Without it *project_ stays a null JSON value, whose find
    // returns end(), so the layer lookups use their defaults.
    if (!text) return;
    *project_ = json::parse(*text, nullptr, false);
    // Parsing was told not to throw, so bad syntax shows up here as a discarded value. An empty
    // file is refused the same way.
    if (project_->is_discarded() || !project_->is_object())
        throw LoadError(fmt::format("project.json: not a valid JSON object"));
    // Screen points and rays divide by these.
    const auto screen = project_->find("screen");
    if (screen == project_->end()) return;
    if (!screen->is_object()) throw LoadError("project.json, field 'screen': expected an object");
    for (const char* side : {"width", "height"}) {
        const auto value = screen->find(side);
        // A side left out is accepted; one that is present must be a positive int, so a width of 0
        // stops the start.
        if (value == screen->end()) continue;
        const auto pixels = FittingInteger<int>(*value);
        if (!pixels || *pixels <= 0)
            throw LoadError(fmt::format("project.json, field 'screen.{}': {} is not a positive integer", side,
                                        value->dump()));
    }
}

std::optional<std::string> Engine::ReadDataFile(const std::filesystem::path& relative) const {
    std::ifstream in(options_.assets / relative, std::ios::binary);
    // An empty optional means the file could not be opened; an empty file gives an empty string.
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Engine::DataFileExists(const std::filesystem::path& relative) const {
    // Passing an error_code makes a failed lookup return false instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(options_.assets / relative, error);
}

// ---------------------------------------------------------------- frame

void Engine::Step() { Step(options_.frameStep); }

void Engine::Step(float dt) {
    ++frame_;
    Time::frameCount = static_cast<int>(frame_);
    unscaledTime_ += dt;
    // A negative timeScale counts as 0. The cap applies before the scale: with dt 0.5,
    // maximumDeltaTime 0.1 and timeScale 2, scaled time moves by 0.2 while unscaled time moves by
    // 0.5.
    const double scale = std::max(0.0f, Time::timeScale);
    const double scaledDelta = std::min(dt, Time::maximumDeltaTime) * scale;
    time_ += scaledDelta;
    Time::unscaledDeltaTime = dt;
    Time::unscaledTime = static_cast<float>(unscaledTime_);
    Time::unscaledTimeAsDouble = unscaledTime_;
    Time::realtimeSinceStartup = static_cast<float>(unscaledTime_);
    Time::deltaTime = static_cast<float>(scaledDelta);
    Time::smoothDeltaTime = Time::deltaTime;
    Time::time = static_cast<float>(time_);
    Time::timeAsDouble = time_;
    routines_.SetClock(frame_, time_, unscaledTime_);

    RunModules([](EngineModule& m) { m.BeginFrame(); });
    RunFixedSteps(scaledDelta);
    RunStarts();
    RunList(updates_, "Update", [](Behaviour& b) { b.Update(); });
    RunModules([](EngineModule& m) { m.AfterUpdate(); });
    routines_.RunFrameWaits();
    invokes_.Run(time_);
    RunList(lateUpdates_, "LateUpdate", [](Behaviour& b) { b.LateUpdate(); });
    if (GUI* gui = FindModule<GUI>()) gui->BeginPass();
    RunList(onGUIs_, "OnGUI", [](Behaviour& b) { b.OnGUI(); });
    EndOfFrame();
}

// Spends scaled time in whole steps and carries the rest over: with a fixedDeltaTime of 0.02, a
// frame of 0.05 runs two steps and leaves 0.01 for the next. A short frame may run none.
void Engine::RunFixedSteps(double scaledDelta) {
    fixedAccumulator_ += scaledDelta;
    const float frameDelta = Time::deltaTime;
    const double frameTime = time_;
    // A small tolerance keeps steps from slipping a frame on rounding of the accumulator.
    while (Time::fixedDeltaTime > 0.0f && fixedAccumulator_ + 1e-9 >= Time::fixedDeltaTime) {
        // Copied because FixedUpdate may change fixedDeltaTime; this step then keeps one length
        // throughout.
        const float step = Time::fixedDeltaTime;
        fixedAccumulator_ -= step;
        fixedTime_ += step;
        Time::inFixedTimeStep = true;
        Time::deltaTime = step;
        Time::fixedTime = static_cast<float>(fixedTime_);
        // During a step, code that reads Time::time or Time::deltaTime gets the fixed clock. The
        // frame's values are put back after the loop for Update and what follows.
        Time::time = Time::fixedTime;
        Time::timeAsDouble = fixedTime_;
        RunList(fixedUpdates_, "FixedUpdate", [](Behaviour& b) { b.FixedUpdate(); });
        RunModules([step](EngineModule& m) { m.FixedStep(step); });
        // A separate pass, so every module has finished its FixedStep before any AfterFixedStep
        // runs.
        RunModules([step](EngineModule& m) { m.AfterFixedStep(step); });
        routines_.RunFixedWaits();
        Time::inFixedTimeStep = false;
    }
    Time::deltaTime = frameDelta;
    Time::time = static_cast<float>(frameTime);
    Time::timeAsDouble = frameTime;
}

// Walks the modules by index, as a hook may make a module on first use.
template <class Hook> void Engine::RunModules(Hook hook) {
    for (std::size_t i = 0; i < modules_.size(); ++i) {
        const DispatchScope scope;
        hook(*modules_[i]);
    }
}

void Engine::RunStarts() {
    const DispatchScope scope;
    std::vector<ObjectId> due;
    // Swapping the queue out lets a Start enable other behaviours: they join the new pendingStart_
    // and wait for a later call. Ids are queued instead of pointers because a behaviour may be
    // gone before its turn.
    due.swap(pendingStart_);
    for (ObjectId id : due) {
        auto* behaviour = static_cast<Behaviour*>(ObjectTable::Find(id));
        if (!behaviour) continue;
        // Cleared even when Start is skipped below, so a behaviour disabled before its Start is
        // queued again when next enabled.
        behaviour->startPending_ = false;
        if (behaviour->started_ || !behaviour->live_ || behaviour->destroyRequested()) continue;
        // Set before the call, so a Start that throws is not tried again.
        behaviour->started_ = true;
        RunCallback(*behaviour, "Start", [behaviour] { behaviour->Start(); });
    }
}

template <class Fn> void Engine::RunList(std::vector<Behaviour*>& list, const char* what, Fn call) {
    const DispatchScope scope;
    // The count is taken once, so behaviours listed during the pass wait for the next one.
    // Indexing is needed because such an addition may reallocate the vector.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = list[i];
        // An entry turns null when its behaviour is unlisted during the pass. Behaviours that are
        // disabled or still waiting for Start keep their place but are passed over.
        if (!behaviour || !behaviour->started_ || !behaviour->live_) continue;
        // The try sits inside the loop, so a fault in one behaviour does not end the pass for
        // those after it.
        try {
            call(*behaviour);
        } catch (...) {
            ReportFault(Describe(*behaviour, what), std::current_exception());
        }
    }
}

void Engine::EndOfFrame() {
    routines_.RunEndOfFrameWaits();
    // Due targets go through Destroy into pendingDestroy_, which ProcessDestroys empties just
    // below, so they go in this same frame. A target that has already gone is simply dropped from
    // the list.
    std::erase_if(delayedDestroy_, [this](const Delayed& d) {
        if (d.due > time_) return false;
        if (Object* target = ObjectTable::Find(d.target)) Destroy(target);
        return true;
    });
    ProcessDestroys();
    AdvanceAsyncLoads();
    if (pendingLoad_) {
        // The request is cleared before loading, so a load asked for while this one runs is kept
        // for the next frame.
        const auto [name, mode] = *std::exchange(pendingLoad_, std::nullopt);
        LoadSceneNow(name, mode);
    }
    CompleteResourceRequests();
    RunModules([](EngineModule& m) { m.EndFrame(); });
    // Compacting changes slots, so it waits until the frame's list passes are over.
    if (listsDirty_) CompactLists();
    prefs_.FlushIfDirty(unscaledTime_);
}

// ---------------------------------------------------------------- lifecycle

void Engine::ActivateBehaviour(Behaviour& behaviour) {
    if (!behaviour.awoken_) {
        // Set before Awake runs, so an activation that comes back here from inside Awake does not
        // list the behaviour or call Awake again.
        behaviour.awoken_ = true;
        const TypeInfo& type = behaviour.type();
        if (!behaviour.listed_) {
            behaviour.listed_ = true;
            auto add = [&behaviour](std::vector<Behaviour*>& list, int& slot) {
                slot = static_cast<int>(list.size());
                list.push_back(&behaviour);
            };
            if (type.hasUpdate) add(updates_, behaviour.updateSlot_);
            if (type.hasFixedUpdate) add(fixedUpdates_, behaviour.fixedSlot_);
            if (type.hasLateUpdate) add(lateUpdates_, behaviour.lateSlot_);
            if (type.hasOnGUI) add(onGUIs_, behaviour.guiSlot_);
        }
        RunCallback(behaviour, "Awake", [&behaviour] { behaviour.Awake(); });
    }
    // Read after Awake, which may have disabled the behaviour, deactivated its object or asked for
    // its destruction.
    if (behaviour.enabled && behaviour.gameObject()->activeInHierarchy() && !behaviour.destroyRequested())
        EnableBehaviour(behaviour);
}

// Calling this on a live behaviour does nothing. OnEnable runs at once while Start is only queued,
// so OnEnable comes first.
void Engine::EnableBehaviour(Behaviour& behaviour) {
    if (behaviour.live_) return;
    behaviour.live_ = true;
    // startPending_ keeps a behaviour that is switched off and on again before its Start from
    // being queued twice.
    if (!behaviour.started_ && !behaviour.startPending_) {
        behaviour.startPending_ = true;
        pendingStart_.push_back(behaviour.id());
    }
    RunCallback(behaviour, "OnEnable", [&behaviour] { behaviour.OnEnable(); });
}

void Engine::DisableBehaviour(Behaviour& behaviour) {
    if (!behaviour.live_) return;
    // Cleared before the callback, so OnDisable runs once per enable even if it leads back here.
    // The destroy paths rely on this to call DisableBehaviour without checking.
    behaviour.live_ = false;
    RunCallback(behaviour, "OnDisable", [&behaviour] { behaviour.OnDisable(); });
}

void Engine::Unlist(Behaviour& behaviour) {
    if (!behaviour.listed_) return;
    RemoveAt(updates_, behaviour.updateSlot_);
    RemoveAt(fixedUpdates_, behaviour.fixedSlot_);
    RemoveAt(lateUpdates_, behaviour.lateSlot_);
    RemoveAt(onGUIs_, behaviour.guiSlot_);
    behaviour.listed_ = false;
    listsDirty_ = true;
}

// Closes the gaps and renumbers the slots: [A, null, C] becomes [A, C], and C's slot goes from 2
// to 1. Every stored index must be rewritten here, as RemoveAt and FreeObjects use them without
// searching.
void Engine::CompactLists() {
    auto compact = [](std::vector<Behaviour*>& list, int Behaviour::*slot) {
        std::erase(list, nullptr);
        for (std::size_t i = 0; i < list.size(); ++i) list[i]->*slot = static_cast<int>(i);
    };
    compact(updates_, &Behaviour::updateSlot_);
    compact(fixedUpdates_, &Behaviour::fixedSlot_);
    compact(lateUpdates_, &Behaviour::lateSlot_);
    compact(onGUIs_, &Behaviour::guiSlot_);
    std::erase(objects_, nullptr);
    for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->slot_ = i;
    listsDirty_ = false;
}

void Engine::RegisterObject(std::unique_ptr<GameObject> object) {
    // The index must match the position of the push below, as FreeObjects finds the owning pointer
    // through it.
    object->slot_ = objects_.size();
    objects_.push_back(std::move(object));
}

GameObject* Engine::CreateGameObject(const std::string& name, Scene* scene) {
    auto object = std::make_unique<GameObject>(name);
    GameObject* raw = object.get();
    raw->scene_ = scene ? scene : active_.get();
    RegisterObject(std::move(object));
    raw->RefreshActive(true);
    return raw;
}

// Frees an object that never ran (a failed load), without callbacks.
void Engine::DiscardUnstarted(GameObject* object) {
    std::vector<GameObject*> subtree;
    object->CollectSubtree(subtree);
    // FreeObjects resets parent_ without telling the parent, so the root is detached from a
    // surviving parent first.
    object->transform()->Detach();
    FreeObjects(subtree);
}

// Unlinks the hierarchy first, so no destructor meets a freed parent or child.
void Engine::FreeObjects(const std::vector<GameObject*>& objects) {
    for (GameObject* object : objects) {
        object->transform()->children_.clear();
        object->transform()->holes_ = 0;
        object->transform()->parent_ = nullptr;
        object->transform()->Forget();
    }
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        (*it)->TellGone();
        std::unique_ptr<GameObject>& slot = objects_[(*it)->slot_];
        // Outside a dispatch the object is freed at once. Inside one, a caller further up the
        // stack may still hold its pointer, so it is unregistered and kept in retiredObjects_.
        // Either way its entry in objects_ is left null until CompactLists.
        if (dispatchDepth_ == 0) {
            slot.reset();
            continue;
        }
        Retire(*slot);
        retiredObjects_.push_back(std::move(slot));
    }
    listsDirty_ = true;
}

// Components before objects: a component's destructor may still read its object.
void Engine::FreeRetired() {
    // Each list is swapped out before it is cleared, so a destructor can retire more without
    // touching the vector being emptied; the loop repeats until nothing is left.
    while (!retiredComponents_.empty() || !retiredObjects_.empty()) {
        std::exchange(retiredComponents_, {}).clear();
        std::exchange(retiredObjects_, {}).clear();
    }
}

void Engine::Destroy(Object* target, float delay) {
    if (!target) return;
    if (delay > 0.0f) {
        // Due times use the scaled clock, so a delay stands still while timeScale is 0. With time_
        // at 10 and a delay of 2.5, the target goes at the end of the first frame where time_
        // reaches 12.5.
        delayedDestroy_.push_back({time_ + delay, target->id()});
        return;
    }
    if (auto* object = dynamic_cast<GameObject*>(target)) {
        // The flag keeps an object that is destroyed twice from being queued twice.
        if (object->destroyRequested_) return;
        object->destroyRequested_ = true;
    } else if (auto* component = dynamic_cast<Component*>(target)) {
        // Its object going takes it along: a component that removes itself as its object is
        // destroyed (from OnDisable) must not be freed twice.
        if (component->destroyRequested_ || component->gameObject()->destroyRequested()) return;
        if (component == component->transform()) {
            Debug::LogError("Destroying the Transform of an object is not permitted; destroy the object instead");
            return;
        }
        component->destroyRequested_ = true;
    } else {
        Debug::LogError("Destroy: assets are not destroyed at run time");
        return;
    }
    pendingDestroy_.push_back(target);
}

void Engine::DestroyImmediate(Object* target) {
    if (auto* object = dynamic_cast<GameObject*>(target)) return DestroyObjectNow(object);
    if (auto* component = dynamic_cast<Component*>(target)) DestroyComponentNow(component);
}

void Engine::ProcessDestroys() {
    // OnDisable and OnDestroy may ask for further destroys; the loop handles those in the same
    // call.
    while (!pendingDestroy_.empty()) {
        std::vector<ObjectId> due;
        for (Object* target : pendingDestroy_) due.push_back(target->id());
        pendingDestroy_.clear();
        for (ObjectId id : due) {
            // Destroying one target may take another with it, such as a child of a destroyed
            // object. Its id then finds nothing, both casts give null and it is skipped.
            Object* target = ObjectTable::Find(id);
            if (auto* object = dynamic_cast<GameObject*>(target)) {
                DestroyObjectNow(object);
            } else if (auto* component = dynamic_cast<Component*>(target)) {
                DestroyComponentNow(component);
            }
        }
    }
}

void Engine::DestroyComponentNow(Component* component) {
    const DispatchScope scope;
    GameObject* owner = component->gameObject();
    if (auto* behaviour = dynamic_cast<Behaviour*>(component)) {
        DisableBehaviour(*behaviour);
        routines_.StopAll(*behaviour);
        invokes_.Cancel(behaviour->id());
        // A behaviour that never had its Awake gets no OnDestroy either.
        if (behaviour->awoken_) RunCallback(*behaviour, "OnDestroy", [behaviour] { behaviour->OnDestroy(); });
        Unlist(*behaviour);
    }
    auto& list = owner->components_;
    // Looked up only after the callbacks, which may have changed the component list or already
    // removed this component.
    const auto it = std::find_if(list.begin(), list.end(), [component](const auto& c) { return c.get() == component; });
    if (it == list.end()) return;
    // Within a dispatch, ownership moves to retiredComponents_ and the erase below drops an empty
    // pointer; otherwise that erase frees the component.
    if (dispatchDepth_ > 0) {
        ObjectTable::Unregister(component->id());
        retiredComponents_.push_back(std::move(*it));
    }
    list.erase(it);
}

void Engine::DestroyObjectNow(GameObject* object) {
    const DispatchScope scope;
    std::vector<GameObject*> subtree;
    object->CollectSubtree(subtree);
    // The whole subtree is marked before any callback runs, so a Destroy call made from one of
    // them on these objects or their components returns early.
    for (GameObject* each : subtree) {
        each->destroyRequested_ = true;
        each->destroying_ = true;
    }
    for (GameObject* each : subtree) {
        for (auto& component : each->components_) {
            auto* behaviour = dynamic_cast<Behaviour*>(component.get());
            if (!behaviour) continue;
            DisableBehaviour(*behaviour);
            routines_.StopAll(*behaviour);
            invokes_.Cancel(behaviour->id());
        }
    }
    // Separate passes: every behaviour in the subtree is disabled before the first OnDestroy, and
    // nothing is unlisted or freed until the last one has run, so these callbacks can still reach
    // each other's objects.
    for (GameObject* each : subtree)
        for (auto& component : each->components_)
            if (auto* behaviour = dynamic_cast<Behaviour*>(component.get()); behaviour && behaviour->awoken_)
                RunCallback(*behaviour, "OnDestroy", [behaviour] { behaviour->OnDestroy(); });
    for (GameObject* each : subtree)
        for (auto& component : each->components_)
            if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) Unlist(*behaviour);
    object->transform()->Detach();
    FreeObjects(subtree);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    if (object->transform()->parent()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    object->AdoptScene(&persistent_);
}

GameObject* Engine::Instantiate(const GameObject& original, Transform* parent) {
    // A clone joins its parent's scene or, without a parent, the active one.
    Scene* scene = parent ? parent->gameObject()->scene() : active_.get();
    return SceneBuilder::Clone(original, *scene, parent);
}

// ---------------------------------------------------------------- layers

int Engine::NameToLayer(const std::string& name) const {
    const auto layers = project_->find("layers");
    // Without a layer list only "Default" exists, as layer 0, and -1 means no such layer. Once
    // there is a list, "Default" has to appear in it like any other name.
    if (layers == project_->end() || !layers->is_array()) return name == "Default" ? 0 : -1;
    // An object has 32 layers: a name listed past them names none.
    const std::size_t count = std::min<std::size_t>(layers->size(), 32);
    // The position is the layer number, so ["Default", "Water"] gives 1 for "Water". If a name is
    // listed twice, the lower number wins.
    for (std::size_t i = 0; i < count; ++i)
        if ((*layers)[i].is_string() && (*layers)[i].get<std::string>() == name) return static_cast<int>(i);
    return -1;
}

std::string Engine::LayerToName(int layer) const {
    const auto layers = project_->find("layers");
    // An index outside the list, or an entry that is not a string, gives an empty name, except
    // that layer 0 falls back to "Default".
    if (layers == project_->end() || !layers->is_array() || layer < 0 || layer >= static_cast<int>(layers->size()) ||
        !(*layers)[static_cast<std::size_t>(layer)].is_string())
        return layer == 0 ? "Default" : "";
    return (*layers)[static_cast<std::size_t>(layer)].get<std::string>();
}

}  // namespace engine
