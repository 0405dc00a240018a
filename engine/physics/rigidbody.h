#pragma once
#include <optional>
#include <type_traits>

#include "engine/core/behaviour.h"
#include "engine/physics/field_checks.h"

namespace engine {

namespace physics_detail {
class BulletWorld;
struct BodyRecord;
}  // namespace physics_detail

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Stored for the game to read; poses are written once per physics step.
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };

// Axes a body may not move along or turn about, in world space.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

inline RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
inline RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}

// Data gives constraints as a number or as a list of names, like ["FreezeRotation"].
template <> struct FieldCodec<RigidbodyConstraints> {
    static void Read(const json& v, RigidbodyConstraints& out, FieldReader& r, std::string_view f);
    static json Write(RigidbodyConstraints v);
};

// A body moved by the physics world, carrying the colliders on its object and below it
// (down to the next Rigidbody). Forces wait for the next physics step; impulses and
// velocity changes act at once.
class Rigidbody final : public Behaviour {
public:
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;

    // The settings the world gives Bullet. Set through these, so that a body at rest is
    // looked at again only once one changes.
    float mass() const { return mass_; }
    void SetMass(float mass) { Change(mass_, mass); }
    float drag() const { return drag_; }
    void SetDrag(float drag) { Change(drag_, drag); }
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float angularDrag) { Change(angularDrag_, angularDrag); }
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity) { Change(useGravity_, useGravity); }
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool isKinematic) { Change(isKinematic_, isKinematic); }
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints) { Change(constraints_, constraints); }

    template <class F> void Fields(F& f) {
        f("mass", mass_);
        f("drag", drag_);
        f("angularDrag", angularDrag_);
        f("useGravity", useGravity_);
        f("isKinematic", isKinematic_);
        f("interpolation", interpolation);
        f("constraints", constraints_);
        // Data may be read into a body already in the world (a copy of a live record).
        if constexpr (std::is_same_v<F, FieldReader>) Touch();
        physics_detail::RefuseInvalid(f, *this);
    }

    ~Rigidbody() override;
    void OnEnable() override;
    void OnDisable() override;

    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    // Radians per second.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& velocity);
    // In the transform's frame; found from the colliders until set.
    Vector3 centerOfMass() const;
    void SetCenterOfMass(const Vector3& local);
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    // Pushes away from `position`, weaker with distance to the nearest point of the body's
    // colliders and nothing beyond `radius` (a radius of 0 reaches everywhere at full force).
    // `upwardsModifier` lowers the centre of the push, lifting the body.
    void AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);
    // At the next physics step: a kinematic body travels there, pushing what it meets; a
    // dynamic one is placed there.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    const char* InvalidReason() const;

private:
    friend class physics_detail::BulletWorld;
    template <class V> void Change(V& field, V value) {
        field = value;
        Touch();
    }
    // Has the world look at the body again at the next step.
    void Touch() const;
    bool Refuse(const char* call, bool finite) const;
    // Its record, once the world has taken it in; a body switched on joins at the next step
    // or at the first call that needs it.
    physics_detail::BodyRecord* joined() const;

    physics_detail::BulletWorld* world_ = nullptr;
    physics_detail::BodyRecord* record_ = nullptr;
    // Its body while switched off; `world_` stays set meanwhile so the world can free it.
    physics_detail::BodyRecord* parked_ = nullptr;
    bool coming_ = false;  // switched on, not yet taken in
    // Kept while the body is out of the world.
    Vector3 velocity_{0.0f};
    Vector3 angularVelocity_{0.0f};
    std::optional<Vector3> centerOfMass_;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::RigidbodyInterpolation, "None", "Interpolate", "Extrapolate");
