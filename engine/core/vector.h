// Small fixed-size vectors: 2-D (float or int), 3-D and 4-D (float; the 4-D
// one doubles as an RGBA colour). Plain values, no padding: the file readers
// and the processor kernels rely on the sizes asserted at the end.
#pragma once

#include <cmath>
#include <cstddef>
#include <ostream>
#include <type_traits>

#include "engine/core/console.h"
#include "engine/core/sqrt_tables.h"

namespace Vezaziz {

namespace detail {

// The operations every vector type shares, over its component array iC.
// Derived is the vector type itself; N its number of components.
template <class Derived, class T, int N>
class CTVectorBase {
public:
    using CoordinateType = T;

    static constexpr int Dimension() { return N; }

    // The index is not checked: i must lie in 0 to N-1. The const form returns a copy, the other a
    // reference that can be assigned through.
    T operator[](int i) const { return self().iC[i]; }
    T& operator[](int i) { return self().iC[i]; }

    Derived operator-() const
    {
        Derived r;
        for (int i = 0; i < N; ++i)
            r.iC[i] = -self().iC[i];
        return r;
    }
    Derived operator+(const Derived& v) const
    {
        Derived r;
        for (int i = 0; i < N; ++i)
            r.iC[i] = self().iC[i] + v.iC[i];
        return r;
    }
    Derived operator-(const Derived& v) const
    {
        Derived r;
        for (int i = 0; i < N; ++i)
            r.iC[i] = self().iC[i] - v.iC[i];
        return r;
    }
    // Multiplies component by component, (1, 2, 3) * (4, 5, 6) giving (4, 10, 18); the scalar
    // product is DotProduct.
    Derived operator*(const Derived& v) const
    {
        Derived r;
        for (int i = 0; i < N; ++i)
            r.iC[i] = self().iC[i] * v.iC[i];
        return r;
    }
    Derived operator/(const Derived& v) const
    {
        Derived r;
        for (int i = 0; i < N; ++i)
            r.iC[i] = self().iC[i] / v.iC[i];
        return r;
    }
    Derived operator*(T s) const
    {
        Derived r;
        for (int i = 0; i < N; ++i)
            r.iC[i] = self().iC[i] * s;
        return r;
    }
    // Multiplies by the reciprocal, as the pipeline expects.
    Derived operator/(T s) const
    {
        // Floating-point types divide once and multiply N times, so the last bit may differ from
        // dividing each component. Integers need real divisions: (7, 9) / 2 gives (3, 4), whereas
        // the integer reciprocal 1 / 2 is 0 and would wipe out the vector.
        if constexpr (std::is_floating_point_v<T>)
            return *this * (T(1) / s);
        else {
            Derived r;
            for (int i = 0; i < N; ++i)
                r.iC[i] = self().iC[i] / s;
            return r;
        }
    }
    // The compound forms build the whole result before assigning it, so the operand may be the
    // vector itself, as in v /= v. The scalar forms take s by value, so v *= v[0] uses the old
    // component throughout.
    Derived& operator+=(const Derived& v) { return self() = *this + v; }
    Derived& operator-=(const Derived& v) { return self() = *this - v; }
    Derived& operator*=(const Derived& v) { return self() = *this * v; }
    Derived& operator/=(const Derived& v) { return self() = *this / v; }
    Derived& operator*=(T s) { return self() = *this * s; }
    Derived& operator/=(T s) { return self() = *this / s; }

    // Exact comparison of every component.
    friend bool operator==(const Derived& a, const Derived& b)
    {
        // Written as a negated equality so that a NaN component makes vectors unequal, even a
        // vector and itself; 0 and -0 compare equal.
        for (int i = 0; i < N; ++i)
            if (!(a.iC[i] == b.iC[i]))
                return false;
        return true;
    }

    // The sum is accumulated in T, so with int components it must stay within int: a single
    // component of 46341 already squares to 2147488281, above the 32-bit maximum of 2147483647.
    T SquareLength() const
    {
        T s = T(0);
        for (int i = 0; i < N; ++i)
            s += self().iC[i] * self().iC[i];
        return s;
    }
    // For int vectors the root is truncated: (1, 1) has length 1.
    T Length() const { return static_cast<T>(std::sqrt(SquareLength())); }
    float LengthApproximation() const { return SquareRootApproximation(static_cast<float>(SquareLength())); }

    Derived Unit() const
    {
        // The first nonzero component is enough to go on to the division by the length. For
        // floats, (3, 0, 4) has length 5 and becomes about (0.6, 0, 0.8).
        for (int i = 0; i < N; ++i)
            if (self().iC[i] != T(0))
                return *this * (T(1) / Length());
        // Only an all-zero vector gets here; it is reported on the console and a zero vector is
        // returned, so callers can't assume the result has length 1.
        console << "Unit sur vecteur null" << std::endl;
        return Derived();
    }
    // A zero vector stays zero: the approximation of 1/√0 is 0.
    Derived UnitApproximation() const
    {
        return *this * static_cast<T>(InverseSquareRootApproximation(static_cast<float>(SquareLength())));
    }
    // The inverse is that of a translation, the opposite vector, not a reciprocal of the
    // components.
    Derived Inverse() const { return -*this; }

protected:
    // Lexicographic: x first.
    bool Less(const Derived& v) const
    {
        // The first differing component decides: (1, 5) is less than (2, 0), and (1, 5) is less
        // than (1, 7). Equal vectors give false, which keeps the order strict, as ordered
        // containers require.
        for (int i = 0; i < N; ++i) {
            if (self().iC[i] < v.iC[i])
                return true;
            if (v.iC[i] < self().iC[i])
                return false;
        }
        return false;
    }

private:
    // These casts are valid only because each vector type passes itself as Derived; a class naming
    // another type there would be read as the wrong object.
    const Derived& self() const { return static_cast<const Derived&>(*this); }
    Derived& self() { return static_cast<Derived&>(*this); }
};

} // namespace detail

template <class T>
class CT2DVector : public detail::CTVectorBase<CT2DVector<T>, T, 2> {
public:
    CT2DVector() : iC{T(0), T(0)} {}
    CT2DVector(T x, T y) : iC{x, y} {}

    bool operator<(const CT2DVector& v) const { return this->Less(v); }
    // Derived from the strict order with the operands swapped, so equal vectors satisfy it. Less
    // needs the this-> prefix because it lives in a base that depends on T.
    bool operator<=(const CT2DVector& v) const { return !v.Less(*this); }

    T iC[2];
};

template <class T>
class CT3DVector : public detail::CTVectorBase<CT3DVector<T>, T, 3> {
public:
    CT3DVector() : iC{T(0), T(0), T(0)} {}
    CT3DVector(T x, T y, T z) : iC{x, y, z} {}

    bool operator<(const CT3DVector& v) const { return this->Less(v); }
    bool operator<=(const CT3DVector& v) const { return !v.Less(*this); }

    T iC[3];
};

// Offers no ordering operators, unlike the 2-D and 3-D types, so it can't be a key under std::less
// as it stands.
template <class T>
class CT4DVector : public detail::CTVectorBase<CT4DVector<T>, T, 4> {
public:
    CT4DVector() : iC{T(0), T(0), T(0), T(0)} {}
    CT4DVector(T x, T y, T z, T w) : iC{x, y, z, w} {}

    T iC[4];
};

// The sizes are N times 4 bytes because the base has no data and no virtual functions; adding
// either to it would break these assertions.
static_assert(sizeof(CT2DVector<float>) == 8 && std::is_trivially_copyable_v<CT2DVector<float>>);
static_assert(sizeof(CT2DVector<int>) == 8 && std::is_trivially_copyable_v<CT2DVector<int>>);
static_assert(sizeof(CT3DVector<float>) == 12 && std::is_trivially_copyable_v<CT3DVector<float>>);
static_assert(sizeof(CT4DVector<float>) == 16 && std::is_trivially_copyable_v<CT4DVector<float>>);
// Standard layout puts iC at offset 0, so a pointer to the vector can be converted to a pointer to
// its component array.
static_assert(std::is_standard_layout_v<CT3DVector<float>>);

template <class T>
inline T DotProduct(const CT3DVector<T>& a, const CT3DVector<T>& b)
{
    return a.iC[0] * b.iC[0] + a.iC[1] * b.iC[1] + a.iC[2] * b.iC[2];
}

// The order of the operands matters: (1, 0, 0) with (0, 1, 0) gives (0, 0, 1), and swapping them
// flips the sign. Parallel vectors give zero, up to rounding.
template <class T>
inline CT3DVector<T> CrossProduct(const CT3DVector<T>& a, const CT3DVector<T>& b)
{
    return CT3DVector<T>(a.iC[1] * b.iC[2] - a.iC[2] * b.iC[1], a.iC[2] * b.iC[0] - a.iC[0] * b.iC[2],
                         a.iC[0] * b.iC[1] - a.iC[1] * b.iC[0]);
}

// The return type is taken from the member call, so this template drops out of overload resolution
// for types that have no Length.
template <class V>
inline auto Length(const V& v) -> decltype(v.Length())
{
    return v.Length();
}

template <class V>
inline auto Unit(const V& v) -> decltype(v.Unit())
{
    return v.Unit();
}

// Saves the square root, which is enough for comparing distances; compare against a squared limit,
// such as 25 for a distance of 5.
template <class V>
inline auto SquareDistance(const V& a, const V& b) -> decltype((b - a).SquareLength())
{
    return (b - a).SquareLength();
}

template <class V>
inline auto Distance(const V& a, const V& b) -> decltype((b - a).Length())
{
    return (b - a).Length();
}

// A negative argument gives NaN.
inline float SquareRoot(float x) { return std::sqrt(x); }

// std::type_identity_t keeps f out of template deduction, so T comes from the vector alone and 2 *
// v works on a float vector, the int being converted. With a plain T, the two arguments would
// deduce different types and the call would not compile.
template <class T>
inline CT2DVector<T> operator*(std::type_identity_t<T> f, const CT2DVector<T>& v)
{
    return v * f;
}
template <class T>
inline CT3DVector<T> operator*(std::type_identity_t<T> f, const CT3DVector<T>& v)
{
    return v * f;
}
template <class T>
inline CT4DVector<T> operator*(std::type_identity_t<T> f, const CT4DVector<T>& v)
{
    return v * f;
}

// Each component followed by one blank.
template <class T>
inline std::ostream& operator<<(std::ostream& out, const CT2DVector<T>& v)
{
    return out << v.iC[0] << " " << v.iC[1] << " ";
}
template <class T>
inline std::ostream& operator<<(std::ostream& out, const CT3DVector<T>& v)
{
    return out << v.iC[0] << " " << v.iC[1] << " " << v.iC[2] << " ";
}
template <class T>
inline std::ostream& operator<<(std::ostream& out, const CT4DVector<T>& v)
{
    return out << v.iC[0] << " " << v.iC[1] << " " << v.iC[2] << " " << v.iC[3] << " ";
}

// A translation moves a point.
template <class T>
inline CT3DVector<T> Transform(const CT3DVector<T>& translation, const CT3DVector<T>& v)
{
    return v + translation;
}
// Undoes Transform with the same translation, up to rounding. The translation comes first and the
// point second; swapping them negates the result.
template <class T>
inline CT3DVector<T> InverseTransform(const CT3DVector<T>& translation, const CT3DVector<T>& v)
{
    return v - translation;
}

} // namespace Vezaziz
