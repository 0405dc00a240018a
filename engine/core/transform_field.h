/*
 * Lets a transform's local values be used like plain vectors and quaternions while each write is
 * reported to the owning transform. TransformField holds the value and a pointer to its owner; its
 * x, y, z and w members are TransformAxis proxies that point back at the field. Writes store into
 * value_ and then call Changed, while the arithmetic operators return plain values and report
 * nothing.
 */
#pragma once
#include <concepts>
#include <type_traits>

#include "engine/math/types.h"

namespace engine {

class Transform;

namespace transform_detail {
// Transform is only declared in this header, so fields report through this free function instead
// of calling a member of it.
void Changed(Transform& owner);
}  // namespace transform_detail

template <class T> class TransformField;

// One component of a transform field: reads as a float; writing it counts as a change.
template <class T, int I>
class TransformAxis {
public:
    explicit TransformAxis(TransformField<T>* field) : field_(field) {}
    // A copied axis would still point at the first field, so writing the copy would move the wrong
    // transform.
    TransformAxis(const TransformAxis&) = delete;
    // Copies the number, not the pointer: a.x = b.x writes into a's field and leaves this axis
    // bound to it.
    TransformAxis& operator=(const TransformAxis& other) { return *this = static_cast<float>(other); }

    operator float() const { return field_->value_[I]; }
    TransformAxis& operator=(float value) {
        field_->value_[I] = value;
        field_->Changed();
        return *this;
    }
    // This and the operators below read through the float conversion and write through
    // operator=(float), so each use reports one change.
    TransformAxis& operator+=(float value) { return *this = *this + value; }
    TransformAxis& operator-=(float value) { return *this = *this - value; }
    TransformAxis& operator*=(float value) { return *this = *this * value; }
    TransformAxis& operator/=(float value) { return *this = *this / value; }

private:
    friend class TransformField<T>;
    TransformField<T>* field_;
};

// Takes the place of w where the value is not a quaternion. Its constructor accepts any pointer,
// so the one initializer w{this} fits both cases.
struct NoAxis {
    template <class F> explicit NoAxis(F*) {}
};

template <class T> struct IsTransformField : std::false_type {};
template <class T> struct IsTransformField<TransformField<T>> : std::true_type {};
// Keeps fields out of the operand templates below. Without it, field + field would match both the
// field-on-the-left and the field-on-the-right overload and be ambiguous; the free operators at
// the end take such pairs.
template <class U> concept PlainOperand = !IsTransformField<std::remove_cvref_t<U>>::value;

// A local position, rotation or scale of a transform. It reads and assigns like the plain
// value (whole or by component); every write counts as a change of its transform, which is
// how physics, navigation and the combat grid visit only what moved. A copy is a plain value
// that belongs to no transform.
template <class T>
class TransformField {
    static constexpr bool kQuaternion = std::is_same_v<T, Quaternion>;

public:
    TransformField(Transform* owner, const T& value) : value_(value), owner_(owner) {}
    // Leaves owner_ null, and the axes bind to the new field through their own initializers, so
    // writing copy.x changes the copy alone.
    TransformField(const TransformField& other) : value_(other.value_) {}
    // Takes only the value. The owner stays as it was, so the change is reported for the transform
    // written to, not for the one read.
    TransformField& operator=(const TransformField& other) { return *this = other.value_; }
    TransformField& operator=(const T& value) {
        value_ = value;
        Changed();
        return *this;
    }

    // The reference is to the live value: one that is held on to shows later writes, while a T
    // made from it does not.
    operator const T&() const { return value_; }
    const T& value() const { return value_; }
    float operator[](int index) const { return value_[index]; }

    // The right side must be a plain value; pass value() when it comes from another field. For *=
    // the operand goes on the right, which matters for quaternions: q *= r stores q * r.
    template <PlainOperand U> TransformField& operator+=(const U& other) { return *this = value_ + other; }
    template <PlainOperand U> TransformField& operator-=(const U& other) { return *this = value_ - other; }
    template <PlainOperand U> TransformField& operator*=(const U& other) { return *this = value_ * other; }
    template <PlainOperand U> TransformField& operator/=(const U& other) { return *this = value_ / other; }

    T operator-() const { return -value_; }

    // The trailing return type removes an overload when T has no such operation with U, so a field
    // supports just the mixed operations its plain value does.
    template <PlainOperand U>
    friend auto operator+(const TransformField& a, const U& b) -> decltype(std::declval<const T&>() + b) {
        return a.value_ + b;
    }
    template <PlainOperand U>
    friend auto operator+(const U& a, const TransformField& b) -> decltype(a + std::declval<const T&>()) {
        return a + b.value_;
    }
    template <PlainOperand U>
    friend auto operator-(const TransformField& a, const U& b) -> decltype(std::declval<const T&>() - b) {
        return a.value_ - b;
    }
    template <PlainOperand U>
    friend auto operator-(const U& a, const TransformField& b) -> decltype(a - std::declval<const T&>()) {
        return a - b.value_;
    }
    template <PlainOperand U>
    friend auto operator*(const TransformField& a, const U& b) -> decltype(std::declval<const T&>() * b) {
        return a.value_ * b;
    }
    template <PlainOperand U>
    friend auto operator*(const U& a, const TransformField& b) -> decltype(a * std::declval<const T&>()) {
        return a * b.value_;
    }
    template <PlainOperand U>
    friend auto operator/(const TransformField& a, const U& b) -> decltype(std::declval<const T&>() / b) {
        return a.value_ / b;
    }
    template <PlainOperand U>
    friend auto operator==(const TransformField& a, const U& b) -> decltype(std::declval<const T&>() == b) {
        return a.value_ == b;
    }
    // Needed because PlainOperand keeps a field from being the other operand of the template
    // above.
    friend bool operator==(const TransformField& a, const TransformField& b) { return a.value_ == b.value_; }

    // The axes are constructed before value_, so they may only store the pointer at that point and
    // read the value later, on use.
    TransformAxis<T, 0> x{this};
    TransformAxis<T, 1> y{this};
    TransformAxis<T, 2> z{this};
    // An empty NoAxis need not take up space in a vector field.
    [[no_unique_address]] std::conditional_t<kQuaternion, TransformAxis<T, 3>, NoAxis> w{this};

private:
    template <class, int> friend class TransformAxis;
    friend class Transform;

    void Changed() {
        // A copy has no owner and so reports to nobody.
        if (owner_) transform_detail::Changed(*owner_);
    }

    T value_;
    Transform* owner_ = nullptr;
};

// A and B may differ, so a rotation field times a position field gives the rotated vector.
template <class A, class B>
auto operator*(const TransformField<A>& a, const TransformField<B>& b) -> decltype(a.value() * b.value()) {
    return a.value() * b.value();
}
template <class A, class B>
auto operator+(const TransformField<A>& a, const TransformField<B>& b) -> decltype(a.value() + b.value()) {
    return a.value() + b.value();
}
template <class A, class B>
auto operator-(const TransformField<A>& a, const TransformField<B>& b) -> decltype(a.value() - b.value()) {
    return a.value() - b.value();
}

}  // namespace engine
