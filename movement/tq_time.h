#pragma once

namespace engine {
class Animator;
}

namespace com::quillon::games {

// The time the movement actions run on: the engine's scaled time, or its real time while
// the game runs slowed or sped up and `UseUnscaledTime` is set.
class tqTime {
public:
    static bool UseUnscaledTime() { return useUnscaledTime_; }
    static void UseUnscaledTime(bool value) { useUnscaledTime_ = value; }
    static bool IsUnscaledTime();

    static float deltaTime();
    static float smoothDeltaTime();
    static float fixedDeltaTime();
    static void fixedDeltaTime(float value);
    static float time();
    static float timeScale();
    static void timeScale(float value);

    // The engine's time scale at `t`, with the physics step scaled along.
    static void SetMotionTimeScale(float t);
    // Back to a time scale of 1 and the physics step it had before scaling.
    static void ResetMotionTimeScale();
    // The fraction of the state's current loop on `layer` (of the next state during a
    // transition), rounded to `digits` decimals; 0 without an animator.
    static float GetNormalizedTime(const engine::Animator* animator, int layer, int digits);

private:
    static inline bool useUnscaledTime_ = false;
};

}  // namespace com::quillon::games
