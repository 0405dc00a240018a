#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat/core/qor_entity_cache.h"
#include "combat/core/qor_forward.h"
#include "combat/core/qor_ientity_operations.h"
#include "combat/core/qor_toolkit_enums.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"
#include "engine/physics/rigidbody.h"
#include "engine/schedule/routine.h"
#include "platform/touch_input/key_code.h"

namespace engine {
class AnimationClip;
enum class AvatarIKGoal;
class Animator;
class Camera;
class CapsuleCollider;
class Collider;
class RawImage;
class Slider;
class Text;
}  // namespace engine

namespace QORToolkit {

// The one object through which toolkit parts act on a character or object: it holds the
// object, the components found on it, and the latest-request guard of timed toggles. Its
// operations are listed once, in qor_ientity_operations.h.
class QOR_IEntityBase {
public:
    virtual ~QOR_IEntityBase() = default;
    QOR_IEntityBase(const QOR_IEntityBase&) = delete;
    QOR_IEntityBase& operator=(const QOR_IEntityBase&) = delete;

#define QOR_DECLARE_VIRTUAL(needs, R, name, params, body) virtual R name params;
    QOR_IENTITY_OPERATIONS(QOR_DECLARE_VIRTUAL)
#undef QOR_DECLARE_VIRTUAL

#define QOR_DECLARE_PLAIN(needs, R, name, params, body) R name params;
    QOR_IENTITY_PLAIN_OPERATIONS(QOR_DECLARE_PLAIN)
#undef QOR_DECLARE_PLAIN

    void SetupEntity(engine::GameObject* Obj, std::weak_ptr<QOR_IEntity> Entity);

    // Latest-request guard: a delayed undo acts only while its request is still the latest.
    void AddToFunctionRequestTimeTracker(const std::string& Request, float LatestTime);
    bool IsLatestFunctionRequestTime(const std::string& Request, float TimeToCheck) const;
    // Kept with the entity's object, so every facade of one object shares it.
    const QOR_EntityCache::RequestTimes* functionRequestTimeTracker() const;

    // The side pushes and teleports drawn at random. A roll of 0 to 100 pushes right from 50 on.
    static float RandomSideOffset(float Roll, float Distance);
    enum class RandomSide { Nothing, InFront, Behind, Right, Left };
    // The teleport for a whole-number roll and the target's position in the entity's own axes.
    static RandomSide ChooseRandomSide(int Roll, engine::Vector3 TargetLocal);
    // "X" and "Y" (trimmed, any case) push along those axes; anything else along z.
    static engine::Vector3 AxisOffset(const std::string& Axis, float Distance);

protected:
    QOR_IEntityBase() = default;

    engine::Ref<engine::Transform> _entityTransform;
    engine::Ref<engine::GameObject> _entityGameObj;
    engine::Ref<engine::Rigidbody> _entityRigidbody;
    engine::Ref<engine::Collider> _entityCollider;
    engine::Ref<engine::CapsuleCollider> _entityCapsuleCollider;
    engine::Ref<QOR_Controller> _entityQOR;
    engine::Ref<QOR_StateManager> _entitySM;
    std::weak_ptr<QOR_IEntity> _entity;
    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<engine::Animator> _ani;
    engine::Ref<QOR_AnimationsRunner> _aniRunner;
    engine::Ref<QOR_IKController> _ikController;
    engine::Ref<QOR_MovementController> _qorMovementController;

private:
    // This facade as toolkit parts hold it; a routine keeps it alive while it runs.
    EntityPtr Self() const { return _entity.lock(); }
    QOR_IEntity& Me();
    static float Now();
    static void Host(engine::Routine Routine);
    // Records the request time unless a newer one is there: a late step never takes back a
    // newer request's hold.
    void RecordLatestFunctionRequestTime(const std::string& Request, float Time);
    bool TakeRequest(const std::string& Request, float Time);
    void MoveSelf(engine::GameObject* Destination, std::optional<engine::Vector3> Position, float StopDistance,
                  engine::Vector3 OffSet, float ForwardOffset, float RightOffset, float Duration,
                  bool FollowDestination);
    void PushBy(engine::Vector3 OffSet, float RightOffset, float Duration, float Delay);
    engine::GameObject* CurrentTarget(bool AuxiliarySoftTarget);
    void TeleportNextTo(engine::GameObject* Target, engine::Vector3 Position);

    static engine::Routine HandOver(EntityPtr Self, engine::Routine Routine);
    static engine::Routine AddGlobalElementByName(EntityPtr Self, std::string Name, bool EquipWeapon,
                                                  bool EnableGameTypeModification,
                                                  QOR_GlobalPortal::GameType GameTypeModification);
    static engine::Routine DisableAfter(EntityPtr Self, float Delay);
    static engine::Routine ToggleIKAfter(EntityPtr Self, float FunctionRequestTime, bool Enabled, float Delay);
    static engine::Routine DefyGravityFor(EntityPtr Self, float Duration, float Delay, bool RaiseEvent);
    static engine::Routine StopMovementFor(EntityPtr Self, float Duration, bool RaiseEvent, bool FreezePosition,
                                           bool DisableComponents);
    static engine::Routine RecordAfter(EntityPtr Self, std::string Request, float FunctionRequestTime, float Delay);
    static engine::Routine MoveSelfAfter(EntityPtr Self, float Delay, bool WaitForZero,
                                         engine::Ref<engine::GameObject> Destination,
                                         std::optional<engine::Vector3> Position, float StopDistance,
                                         engine::Vector3 OffSet, float ForwardOffset, float RightOffset, float Duration,
                                         bool FollowDestination);
    static engine::Routine ShakeCameraAfter(EntityPtr Self, float Duration, float Amount, float Speed, float Delay);
};

}  // namespace QORToolkit
