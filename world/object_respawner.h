/*
 * Declares the respawn point, whose work is split between OnEnable, which takes a copy from the
 * pool, and DeInit, which gives it back.
 */
#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "world/i_initable.h"

namespace engine {
class GameObject;
}

namespace world {

// DeInit makes the body kinematic again just for SimpleProps.
enum class RespawnedObjectType { None = -1, SimpleProps = 0 };

// A streamed respawn point: while shown it holds one pooled copy of its template, and
// hands it back when hidden.
class ObjectRespawner : public engine::Behaviour, public IInitable {
public:
    engine::Ref<engine::GameObject> ObjectPrefab;
    RespawnedObjectType ObjectType = RespawnedObjectType::None;
    float RespawnTime = 60.0f;
    // Set on each enabling, and null if the pool gave nothing. DeInit still reads it after
    // returning the copy.
    engine::Ref<engine::GameObject> controlledObject;
    // Starts one RespawnTime in the past: waking at 10 s with 60 gives -50.
    float lostControllTime = 0.0f;
    // Limits the placeholder's removal to one time; later the first child is a pooled copy.
    bool awaked = false;
    bool isTaken = false;
    bool DebugVal = false;
    engine::Color gizmoColor{1.0f, 0.0f, 0.0f, 1.0f};  // the editor's marker
    float pointSize = 1.0f;
    bool ObjectSpawnDebug = false;

    template <class F> void Fields(F& f) {
        f("ObjectPrefab", ObjectPrefab);
        f("ObjectType", ObjectType);
        f("RespawnTime", RespawnTime);
        f("isTaken", isTaken);
        f("DebugVal", DebugVal);
        f("gizmoColor", gizmoColor);
        f("pointSize", pointSize);
        f("ObjectSpawnDebug", ObjectSpawnDebug);
    }

    void Awake() override;
    void OnEnable() override;

    void Init() override {}
    void DeInit() override;

private:
    void WakeOnce();
};

}  // namespace world
