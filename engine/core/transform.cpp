/*
 * Works out world poses from local values and the parent chain, and maintains the child lists
 * behind that chain. World rotation, scale, matrix and inverse are computed on demand and
 * remembered under bits in kept_, until Moved clears them for the whole subtree. World setters
 * convert to local values through the parent. A child list may contain null holes after a Detach,
 * and place_ is an index into that raw list, so code that needs a true sibling index calls
 * CloseHoles first.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform_changes.h"
#include "engine/debug.h"
#include "engine/math/quat.h"

namespace engine {

namespace {

// Scales first, then rotates, then moves. With scale 2, a quarter turn about z and position
// (5,0,0), the point (1,0,0) becomes (2,0,0), then (0,2,0), then (5,2,0).
Matrix4x4 Trs(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Matrix4x4 m = glm::translate(Matrix4x4(1.0f), position) * glm::mat4_cast(rotation);
    return glm::scale(m, scale);
}

// A zero divisor gives 0 instead of infinity or NaN, so a parent flattened on one axis leaves
// usable numbers: (6,4,1) by (2,0,1) is (3,0,1).
Vector3 SafeDivide(const Vector3& a, const Vector3& b) {
    auto part = [](float x, float y) { return y == 0.0f ? 0.0f : x / y; };
    return {part(a.x, b.x), part(a.y, b.y), part(a.z, b.z)};
}

}  // namespace

namespace transform_detail {
void Changed(Transform& owner) { owner.Moved(); }
}  // namespace transform_detail

Transform::~Transform() { TransformChanges::Gone(*this); }

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition; }

void Transform::SetPosition(const Vector3& world) {
    // The parent's inverse matrix takes out its position, rotation and scale; a root's local and
    // world positions are the same.
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    if (kept_ & kRotation) return rotation_;
    // Asking the parent also fills the parent's own kept value, and so on up to the root. Forget
    // relies on this.
    rotation_ = parent_ ? parent_->rotation() * localRotation : localRotation;
    kept_ |= kRotation;
    return rotation_;
}

void Transform::SetRotation(const Quaternion& world) {
    // Solves parent * local = world for local, and normalizes so that rounding does not build up
    // over repeated turns.
    localRotation = Quat::Normalize(parent_ ? Quat::Inverse(parent_->rotation()) * world : world);
}

Vector3 Transform::eulerAngles() const { return Quat::EulerAngles(rotation()); }
void Transform::SetEulerAngles(const Vector3& degrees) { SetRotation(Quat::Euler(degrees)); }
Vector3 Transform::localEulerAngles() const { return Quat::EulerAngles(localRotation); }
void Transform::SetLocalEulerAngles(const Vector3& degrees) { localRotation = Quat::Euler(degrees); }

Vector3 Transform::lossyScale() const {
    if (kept_ & kScale) return scale_;
    // Multiplies axis by axis and ignores rotation between the levels, so it is exact only where
    // the axes line up; the matrix carries the full result.
    scale_ = parent_ ? parent_->lossyScale() * localScale : localScale;
    kept_ |= kScale;
    return scale_;
}

Vector3 Transform::forward() const { return rotation() * Vector3(0, 0, 1); }
Vector3 Transform::right() const { return rotation() * Vector3(1, 0, 0); }
Vector3 Transform::up() const { return rotation() * Vector3(0, 1, 0); }
void Transform::SetForward(const Vector3& direction) { SetRotation(Quat::LookRotation(direction)); }

Matrix4x4 Transform::localToWorldMatrix() const {
    if (kept_ & kMatrix) return matrix_;
    const Matrix4x4 local = Trs(localPosition, localRotation, localScale);
    matrix_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    kept_ |= kMatrix;
    return matrix_;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    if (kept_ & kInverse) return inverse_;
    inverse_ = glm::inverse(localToWorldMatrix());
    kept_ |= kInverse;
    return inverse_;
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    // A fourth component of 1 lets the matrix's translation apply; TransformVector passes 0, which
    // leaves it out but keeps the scale.
    return Vector3(localToWorldMatrix() * Vector4(point, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return Vector3(worldToLocalMatrix() * Vector4(point, 1.0f));
}

Vector3 Transform::TransformDirection(const Vector3& direction) const { return rotation() * direction; }

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quat::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    return Vector3(localToWorldMatrix() * Vector4(vector, 0.0f));
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    return Vector3(worldToLocalMatrix() * Vector4(vector, 0.0f));
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    // Turns the step but does not scale it: moving by 1 along an object's own axis covers one
    // world unit whatever its scale.
    const Vector3 step = relativeTo == Space::Self ? TransformDirection(translation) : translation;
    SetPosition(position() + step);
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    const Quaternion turn = Quat::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes, on the left about the
        // world's. The own-axis case needs no parent, so it works on the local value directly.
        localRotation = Quat::Normalize(localRotation * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float angleDegrees, Space relativeTo) {
    const Quaternion turn = Quat::AngleAxis(angleDegrees, axis);
    SetRotation(relativeTo == Space::Self ? rotation() * turn : turn * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angleDegrees) {
    const Quaternion turn = Quat::AngleAxis(angleDegrees, axis);
    // Swings the offset from the pivot: from (2,0,0), half a turn about y around (1,0,0) takes the
    // offset (1,0,0) to (-1,0,0) and ends at the origin.
    SetPosition(point + turn * (position() - point));
    SetRotation(turn * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 direction = worldPosition - position();
    // A target closer than about 0.00001 units gives no usable direction, so the rotation stays as
    // it is.
    if (glm::dot(direction, direction) < 1e-10f) return;
    SetRotation(Quat::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) { LookAt(target.position(), worldUp); }

void Transform::SetPositionAndRotation(const Vector3& worldPosition, const Quaternion& worldRotation) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
}

Transform* Transform::root() {
    Transform* at = this;
    while (at->parent_) at = at->parent_;
    return at;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        throw std::out_of_range(
            fmt::format("Transform child out of bounds: {} of {} on '{}'", index, childCount(), gameObject()->name));
    }
    return children()[static_cast<std::size_t>(index)];
}

// Walks one name per level, so "Arm/Hand" looks for Arm among the children and then for Hand under
// it. An empty path returns this transform. Only the first child of a given name is followed; a
// later namesake is not tried if the rest of the path fails.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : at->children())
            if (child->gameObject()->name == part) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    // With holes the raw place is too high: in [A, null, C], C has place 2 but is sibling 1.
    if (parent_->holes_) parent_->CloseHoles();
    return static_cast<int>(place_);
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    if (parent_->holes_) parent_->CloseHoles();
    auto& siblings = parent_->children_;
    const std::size_t from = place_;
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    // Clamped after the erase, so the largest index puts it last. That is why SetAsLastSibling may
    // pass the full child count.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    // Entries before the lower of the two positions have not shifted. Moving D to 1 in A B C D
    // gives A D B C, renumbered from 1.
    parent_->Number(std::min(from, static_cast<std::size_t>(index)));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ ? parent_->childCount() : 0); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* at = this; at; at = at->parent_)
        if (at == ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (gameObject()->destroying_ || (parent && parent->gameObject()->destroying_)) {
        Debug::LogError(fmt::format("Cannot move '{}' while its hierarchy is being destroyed", gameObject()->name));
        return;
    }
    // IsChildOf counts a transform as its own child, so this also refuses parenting to itself. A
    // cycle would make root() and the pose queries run forever.
    if (parent && parent->IsChildOf(this)) {
        Debug::LogError(fmt::format("Cannot make '{}' a child of its own descendant '{}'", gameObject()->name,
                                    parent->gameObject()->name));
        return;
    }
    // Read before detaching, while the old parent chain still defines the world pose.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    Detach();
    Attach(parent, parent ? parent->childCount() : 0);
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // Local scale is the world scale divided by the new parent's: 6 under a parent of 2
        // becomes 3.
        localScale = parent ? SafeDivide(worldScale, parent->lossyScale()) : worldScale;
    }
    // A transform without a parent stays in its current scene, and its activity no longer depends
    // on anything above it.
    gameObject()->AdoptScene(parent ? parent->gameObject()->scene() : gameObject()->scene());
    gameObject()->RefreshActive(parent ? parent->gameObject()->activeInHierarchy() : true);
}

void Transform::DetachChildren() {
    // Works on a copy, because each SetParent changes the child list being walked.
    const std::vector<Transform*> children = this->children();
    for (Transform* child : children) child->SetParent(nullptr, true);
}

void Transform::Attach(Transform* parent, int index) {
    parent_ = parent;
    if (parent && index == parent->childCount()) {
        // The raw list size, not the index, is the place here, since holes may lie before the new
        // entry.
        place_ = static_cast<std::uint32_t>(parent->children_.size());
        parent->children_.push_back(this);
    } else if (parent) {
        // The index counts real children, so it fits the raw list only once the holes are gone.
        if (parent->holes_) parent->CloseHoles();
        parent->children_.insert(parent->children_.begin() + index, this);
        parent->Number(static_cast<std::size_t>(index));
    }
    Moved();
}

void Transform::Detach() {
    if (parent_) {
        std::vector<Transform*>& siblings = parent_->children_;
        // Leaving a hole spares shifting and renumbering the later siblings on each removal. Holes
        // at the end are dropped at once.
        siblings[place_] = nullptr;
        ++parent_->holes_;
        while (!siblings.empty() && !siblings.back()) {
            siblings.pop_back();
            --parent_->holes_;
        }
        // Holes never outnumber the children, so the list stays within twice its count.
        if (parent_->holes_ * 2 > siblings.size()) parent_->CloseHoles();
    }
    parent_ = nullptr;
    Moved();
}

// Keeps the children's order. Those before the first hole already have the right place, so
// numbering starts there.
void Transform::CloseHoles() const {
    const auto first = std::find(children_.begin(), children_.end(), nullptr);
    const auto kept = std::remove(first, children_.end(), nullptr);
    children_.erase(kept, children_.end());
    holes_ = 0;
    Number(static_cast<std::size_t>(first - children_.begin()));
}

// Needs a list without holes from the given index on, as it writes through each entry.
void Transform::Number(std::size_t from) const {
    for (std::size_t at = from; at < children_.size(); ++at) children_[at]->place_ = static_cast<std::uint32_t>(at);
}

void Transform::Moved() {
    Forget();
    TransformChanges::Moved(*this);
}

void Transform::Forget() {
    // Stopping here is sound because a descendant that keeps a value has made its ancestors keep
    // one too. If this transform keeps nothing, neither does anything below it.
    if (!kept_) return;
    kept_ = 0;
    for (Transform* child : children_)
        if (child) child->Forget();
}

}  // namespace engine
