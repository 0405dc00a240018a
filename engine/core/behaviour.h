#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/schedule/routine.h"

namespace engine {

class Collider;
struct Collision;
class Collider2D;
struct Collision2D;
class Behaviour;
class GameObject;

// `enabled` reads and assigns like a plain flag, but assigning runs OnEnable/OnDisable.
class EnabledFlag {
public:
    explicit EnabledFlag(Behaviour* owner) : owner_(owner) {}
    EnabledFlag(const EnabledFlag&) = delete;
    EnabledFlag& operator=(const EnabledFlag& other) { return *this = static_cast<bool>(other); }
    EnabledFlag& operator=(bool value);
    operator bool() const { return value_; }

private:
    friend class Behaviour;
    Behaviour* owner_;
    bool value_ = true;
};

// A component with the engine's callbacks, routines and named calls.
class Behaviour : public Component {
public:
    EnabledFlag enabled{this};

    bool isActiveAndEnabled() const { return live_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    // The interface-drawing pass, after the late step (engine/ui/gui.h).
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    // A particle of a colliding particle system hit something: on the object hit, `other` is
    // the particle system's object; on the particle system's object, the object hit.
    virtual void OnParticleCollision(GameObject& /*other*/) {}
    virtual void OnAnimatorIK(int /*layerIndex*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Runs the routine up to its first wait at once. It ends when it finishes, when this
    // object is deactivated or destroyed, or when stopped; disabling this behaviour does not end it.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

    // Named calls on scaled time. They keep firing while this behaviour is disabled and
    // end when it is destroyed.
    void Invoke(const std::string& name, float delay, std::function<void()> call);
    void InvokeRepeating(const std::string& name, float delay, float period, std::function<void()> call);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& name) const;

private:
    friend class EnabledFlag;
    friend class GameObject;
    friend class Engine;
    friend class RoutineScheduler;

    void SetEnabled(bool value);

    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable has run and OnDisable has not since
    bool startPending_ = false;
    bool listed_ = false;  // in the engine's per-frame lists
    int updateSlot_ = -1;
    int fixedSlot_ = -1;
    int lateSlot_ = -1;
    int guiSlot_ = -1;
    std::vector<RoutineId> routines_;
};

}  // namespace engine
#include "engine/core/game_object.h"  // templates above need the full object model
