#pragma once
// What the physics world keeps for each collider and body it holds. Private to the
// physics folder: these hold Bullet objects.
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/object.h"
#include "engine/physics/detail/pose.h"
#include "engine/physics/detail/shape_math.h"

namespace engine {
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine

namespace engine::physics_detail {

class BulletWorld;
class Vehicle;
struct BodyRecord;

// How a collider takes part: standing alone, as a solid of a body's compound, as a
// trigger carried along by a body, as a character controller, as a wheel of a body, or
// not at all.
enum class Role { None, Static, Child, Follower, Controller, Wheel };

enum class ColliderKind { Solid, Mesh, Terrain, Controller, Wheel };

// Meshes and terrains: static scenery made of triangles, never carried by a body.
inline bool IsScenery(ColliderKind kind) { return kind == ColliderKind::Mesh || kind == ColliderKind::Terrain; }

struct ColliderRecord {
    BulletWorld* world = nullptr;
    Collider* collider = nullptr;
    ObjectId id;
    std::uint64_t order = 0;  // join order: the stable order of queries and calls
    std::size_t slot = 0;
    ColliderKind kind = ColliderKind::Solid;
    Role role = Role::None;
    BodyRecord* body = nullptr;

    // Bullet data. `object` exists for the roles that stand as their own object.
    std::unique_ptr<btCollisionObject> object;
    std::unique_ptr<btCollisionShape> shape;
    std::vector<std::unique_ptr<btCollisionShape>> parts;  // a mesh's boxes and triangle shape
    std::unique_ptr<btTriangleMesh> triangles;
    btBvhTriangleMeshShape* triangleShape = nullptr;
    std::vector<std::pair<SolidShape, Pose>> meshBoxes;  // in the mesh object's frame
    btHeightfieldTerrainShape* heightShape = nullptr;    // a terrain's grid, over `heights`
    std::vector<float> heights;

    // What the Bullet data was built from, to notice changes.
    SolidShape solid;
    Pose offset;  // the solid in the frame of the collider's transform
    Vector3 scale{1.0f};
    std::size_t boxCount = 0;
    std::size_t triangleCount = 0;
    bool trigger = false;
    bool detectCollisions = true;
    int layer = 0;
    bool refused = false;  // no shape could be made of its values (reported once when bad)
    bool awaitingBody = false;  // left unbound for a Rigidbody that was about to join
    bool badPoseReported = false;
    std::uint64_t heardAt = 0;  // the contact update that last looked for its listeners
    bool heard = false;

    // A solid the last sync left as it stood, of a collider that tells each change of its
    // values: until it moves or a value is written, a sync would change nothing and is skipped.
    // The others are listed among the world's unquiet records.
    bool quiet = false;
    bool listed = false;
    // Where it was at the last sync. Until its transform moves again these are what it would
    // read, so an unmoved collider reads nothing.
    bool stale = true;
    Vector3 lossyScale{1.0f};
    Pose transformPose;  // the collider's transform
    Pose local;          // Child, Follower, Wheel: the solid (or wheel) in the body's transform's frame
    Pose inBody;         // Child: the solid in the frame Bullet moves the body by (its centre of mass)
    Pose placed;         // its own object's pose in the world, kept beside Bullet's for queries
    std::vector<const Transform*> chain;  // ancestors, to notice a new parent

    // Wheels: what the last step made of them.
    int wheelIndex = -1;
    float rpm = 0.0f;
    bool grounded = false;
    Pose wheelPose;
};

struct BodyRecord {
    Rigidbody* rigidbody = nullptr;
    ObjectId id;
    std::size_t slot = 0;

    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btCollisionShape> placeholder;  // stands in while there is no solid
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderRecord*> solids;
    std::vector<ColliderRecord*> followers;
    std::vector<ColliderRecord*> wheels;
    std::unique_ptr<Vehicle> vehicle;
    bool dirty = true;    // the compound, mass or vehicle must be built again
    bool direct = false;  // its one solid stands as the body's shape, without a compound

    Pose transformPose;          // the body's transform at the last sync
    bool stale = true;           // the transform may stand elsewhere than `transformPose`
    bool poseChanged = false;    // `transformPose` changed in this sync, so its solids' places did
    Vector3 centerOfMass{0.0f};  // in the transform's frame, unscaled
    bool inWorld = false;

    // Values last given to Bullet.
    float mass = 1.0f;
    float drag = -1.0f;
    float angularDrag = -1.0f;
    float dampingStep = 0.0f;
    bool kinematic = false;
    int constraints = -1;
    bool refused = false;
    bool badPoseReported = false;
    // The settings as bits at the last full look, taken only when they were valid: while they
    // hold, looking again would give Bullet nothing but the gravity.
    struct Settings {
        std::array<std::uint32_t, 4> bits{};  // mass, drag, angular drag, step
        int constraints = 0;
        bool useGravity = false;
        bool kinematic = false;
        friend bool operator==(const Settings&, const Settings&) = default;
    } settings;
    bool settingsHeld = false;
    // The gravity last given, as bits. Giving it again changes nothing until the body is made
    // anew or its mass is set, which works out Bullet's gravity force in other bits.
    bool gravityGiven = false;
    std::array<std::uint32_t, 3> gravity{};

    Vector3 velocityBeforeStep{0.0f};
    Vector3 pendingAngularAcceleration{0.0f};
    std::optional<Vector3> targetPosition;
    std::optional<Quaternion> targetRotation;
    bool moved = false;  // a kinematic move reached Bullet this step
};

inline btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform ToBt(const Pose& p) { return btTransform(ToBt(p.rotation), ToBt(p.position)); }
inline Pose FromBt(const btTransform& t) { return {FromBt(t.getOrigin()), FromBt(t.getRotation())}; }

}  // namespace engine::physics_detail
