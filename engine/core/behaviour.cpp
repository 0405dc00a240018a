/*
 * Carries out a behaviour's enabled switch, its coroutines and its named calls by handing them to
 * the current engine. Assigning the enabled flag leads to SetEnabled, which stores the value and
 * then lets the engine enable or disable the behaviour. Named calls are filed under the
 * behaviour's id, which is how they are cancelled and looked up.
 */
#include "engine/core/behaviour.h"

#include "engine/core/game_object.h"
#include "engine/core/play_changes.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/schedule/time.h"

namespace engine {

EnabledFlag& EnabledFlag::operator=(bool value) {
    owner_->SetEnabled(value);
    return *this;
}

void Behaviour::SetEnabled(bool value) {
    if (enabled.value_ == value) return;
    // Stored before the engine is called, so callbacks already read the new value, and assigning
    // that same value again inside them does nothing.
    enabled.value_ = value;
    PlayChanges::Count();
    GameObject* object = gameObject();
    // On an inactive object, or before Awake, only the flag changes and the engine is not told
    // here.
    if (!object || !object->activeInHierarchy() || !awoken_) return;
    Engine& engine = Engine::Current();
    if (value) {
        engine.EnableBehaviour(*this);
    } else {
        engine.DisableBehaviour(*this);
    }
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    GameObject* object = gameObject();
    // Only the object's activity counts, so a disabled behaviour on an active object can still
    // start a routine. A refused start returns an empty Coroutine.
    if (!object || !object->activeInHierarchy()) {
        Debug::LogError(fmt::format("Coroutine couldn't be started because the game object '{}' is inactive!",
                                    object ? object->name : std::string("?")));
        return {};
    }
    return Engine::Current().routines().Start(std::move(routine), *this);
}

void Behaviour::StopCoroutine(const Coroutine& routine) { Engine::Current().routines().Stop(routine.id()); }

void Behaviour::StopAllCoroutines() { Engine::Current().routines().StopAll(*this); }

void Behaviour::Invoke(const std::string& name, float delay, std::function<void()> call) {
    // The due time is absolute: a delay of 2 asked for at time 10 falls due at 12. The period of
    // 0.0 is one that InvokeRepeating never passes.
    Engine::Current().invokes().Add(id(), name, Time::timeAsDouble + delay, 0.0, std::move(call));
}

void Behaviour::InvokeRepeating(const std::string& name, float delay, float period, std::function<void()> call) {
    // Written as a negated comparison so that a NaN period is refused too.
    if (!(period > 0.00001f)) {
        Debug::LogError(fmt::format("InvokeRepeating '{}': the repeat period has to be larger than 0.00001", name));
        return;
    }
    Engine::Current().invokes().Add(id(), name, Time::timeAsDouble + delay, period, std::move(call));
}

void Behaviour::CancelInvoke() { Engine::Current().invokes().Cancel(id()); }

void Behaviour::CancelInvoke(const std::string& name) { Engine::Current().invokes().Cancel(id(), name); }

bool Behaviour::IsInvoking() const { return Engine::Current().invokes().Pending(id()); }

bool Behaviour::IsInvoking(const std::string& name) const { return Engine::Current().invokes().Pending(id(), name); }

}  // namespace engine
