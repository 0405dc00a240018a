#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform_field.h"
#include "engine/math/types.h"

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale in a parent hierarchy. Local values are stored; world
// values are derived on read and kept until this transform or an ancestor moves, so a
// moved parent moves its children at once. Every write that changes a local value counts
// as a move (see TransformChanges).
class Transform final : public Component {
public:
    Transform() = default;
    ~Transform() override;

    TransformField<Vector3> localPosition{this, Vector3(0.0f)};
    TransformField<Quaternion> localRotation{this, Quaternion(1.0f, 0.0f, 0.0f, 0.0f)};
    TransformField<Vector3> localScale{this, Vector3(1.0f)};

    Vector3 position() const;
    void SetPosition(const Vector3& world);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);
    Vector3 lossyScale() const;

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;
    void SetForward(const Vector3& direction);

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angleDegrees, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angleDegrees);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3(0, 1, 0));
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3(0, 1, 0));
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size() - holes_); }
    Transform* GetChild(int index) const;
    // Finds a descendant by a slash-separated path of child names, like "Arm/Hand".
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Transform* ancestor) const;
    const std::vector<Transform*>& children() const {
        if (holes_) CloseHoles();
        return children_;
    }
    void DetachChildren();

private:
    friend class GameObject;
    friend class Engine;
    friend class SceneBuilder;
    friend class TransformChanges;
    friend void transform_detail::Changed(Transform& owner);
    void Attach(Transform* parent, int index);
    void Detach();
    void Moved();
    void CloseHoles() const;
    void Number(std::size_t from) const;

    // Which world values below are kept. A kept value on a transform implies the same kept
    // on its parent, so forgetting stops at a transform that keeps none.
    enum Kept : std::uint8_t { kMatrix = 1, kInverse = 2, kRotation = 4, kScale = 8 };
    void Forget();

    Transform* parent_ = nullptr;
    // A leaving child leaves a null in its place and the list closes up when it is next read,
    // so taking one of a pool root's thousand children neither searches nor shifts the rest.
    // Each child knows its place in the list.
    mutable std::vector<Transform*> children_;
    mutable std::uint32_t holes_ = 0;
    std::uint32_t place_ = 0;
    std::uint32_t listedFor_ = 0;  // the change listeners this transform is listed for
    mutable std::uint8_t kept_ = 0;
    mutable Matrix4x4 matrix_{1.0f};
    mutable Matrix4x4 inverse_{1.0f};
    mutable Quaternion rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable Vector3 scale_{1.0f};
};

}  // namespace engine
