#pragma once

namespace engine {

// The engine's clock. The engine writes these each frame; game code reads them and sets
// `timeScale`, `fixedDeltaTime` and `maximumDeltaTime`. During FixedUpdate `deltaTime`
// reads the fixed step and `time` the fixed clock.
struct Time {
    static inline float time = 0.0f;
    static inline float deltaTime = 0.0f;
    static inline float unscaledTime = 0.0f;
    static inline float unscaledDeltaTime = 0.0f;
    static inline float fixedTime = 0.0f;
    static inline float fixedDeltaTime = 0.02f;
    static inline float fixedUnscaledDeltaTime = 0.02f;
    static inline float timeScale = 1.0f;
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    static inline float realtimeSinceStartup = 0.0f;
    static inline float smoothDeltaTime = 0.0f;
    static inline double timeAsDouble = 0.0;
    static inline double unscaledTimeAsDouble = 0.0;
    static inline int frameCount = 0;
    static inline bool inFixedTimeStep = false;

    static void Reset();
};

}  // namespace engine
