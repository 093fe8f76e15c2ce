// Transform animation of frames: three independent channels of timed keys
// (rotation, translation, uniform scale) and a table of timed texts, the
// information keys. Linear keys hold a value; spline keys add tangents and
// ease fractions. An animation is built once from a database record and
// then evaluated at any time, with no state of its own.
//
// Channel flags of the play and merge operations: 1 rotation,
// 2 translation, 4 scale; none of the three means all three. Higher bits
// belong to the animation sets and pass through.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/frame.h"
#include "engine/core/quaternion.h"
#include "engine/core/scale.h"
#include "engine/core/tdatabase.h"
#include "engine/core/vector.h"

namespace Vezaziz {

struct CDBAnimation;

struct CTranslationKey {
    using ReturnType = CT3DVector<float>;
    CT3DVector<float> v;
};

struct CRotationKey {
    using ReturnType = CQuaternion;
    CQuaternion q;
};

struct CScaleKey {
    using ReturnType = C3DScale;
    C3DScale s;
};

// The ease fractions start at 0: no easing.
struct CSplineTranslationKey {
    using ReturnType = CT3DVector<float>;
    CT3DVector<float> v, vIn, vOut;
    float easeTo = 0.0f;
    float easeFrom = 0.0f;
};

struct CSplineRotationKey {
    using ReturnType = CQuaternion;
    CQuaternion q, qIn, qOut;
    float easeTo = 0.0f;
    float easeFrom = 0.0f;
};

struct CSplineScaleKey {
    using ReturnType = C3DScale;
    C3DScale s, sIn, sOut;
    float easeTo = 0.0f;
    float easeFrom = 0.0f;
};

template <class Time, class K>
class CTAnimationKey {
public:
    CTAnimationKey() : key(Time()) {}
    explicit CTAnimationKey(Time time) : key(time) {}
    CTAnimationKey(Time time, const K& keyValue) : key(time), value(keyValue) {}

    // By time only.
    bool operator<(const CTAnimationKey& k) const { return key < k.key; }
    bool operator<=(const CTAnimationKey& k) const { return key <= k.key; }

    Time key;
    K value;
};

template <class T, class R, class S>
class CTAnimation {
public:
    using TranslationKeyType = T;
    using RotationKeyType = R;
    using ScaleKeyType = S;
    using TranslationDatabaseType = std::vector<CTAnimationKey<float, T>>;
    using RotationDatabaseType = std::vector<CTAnimationKey<float, R>>;
    using ScaleDatabaseType = std::vector<CTAnimationKey<float, S>>;
    // Several texts may share a time; the newest comes first.
    using InformationDatabaseType = CTDatabase<float, std::string, std::less_equal<float>>;

    const std::string& Name() const { return iName; }
    void Name(const std::string& name) { iName = name; }
    std::uint32_t Length() const { return iLength; }
    void Length(std::uint32_t length) { iLength = length; }
    TranslationDatabaseType& TranslationDatabase() { return iTranslations; }
    const TranslationDatabaseType& TranslationDatabase() const { return iTranslations; }
    RotationDatabaseType& RotationDatabase() { return iRotations; }
    const RotationDatabaseType& RotationDatabase() const { return iRotations; }
    ScaleDatabaseType& ScaleDatabase() { return iScales; }
    const ScaleDatabaseType& ScaleDatabase() const { return iScales; }
    InformationDatabaseType& InformationDatabase() { return iInformations; }
    const InformationDatabaseType& InformationDatabase() const { return iInformations; }

    std::string iName;
    std::uint32_t iLength = 0;  // in the record's time units, for the callers
    TranslationDatabaseType iTranslations;
    RotationDatabaseType iRotations;
    ScaleDatabaseType iScales;
    InformationDatabaseType iInformations;
};

using CAnimation = CTAnimation<CTranslationKey, CRotationKey, CScaleKey>;
using CSplineAnimation = CTAnimation<CSplineTranslationKey, CSplineRotationKey, CSplineScaleKey>;

// One animation per element of a skeleton set, in element order; null
// leaves the element alone. The animations are not owned.
template <class Pointer>
class CTAnimationSet {
public:
    using PointerType = Pointer;
    using ListType = std::vector<Pointer>;
    using IteratorType = typename ListType::iterator;
    using ConstIteratorType = typename ListType::const_iterator;
    using ReverseIteratorType = typename ListType::reverse_iterator;
    using ConstReverseIteratorType = typename ListType::const_reverse_iterator;

    Pointer& operator[](std::size_t position) { return iAnimations[position]; }
    const Pointer& operator[](std::size_t position) const { return iAnimations[position]; }
    IteratorType Begin() { return iAnimations.begin(); }
    IteratorType End() { return iAnimations.end(); }
    ConstIteratorType Begin() const { return iAnimations.begin(); }
    ConstIteratorType End() const { return iAnimations.end(); }
    ReverseIteratorType ReverseBegin() { return iAnimations.rbegin(); }
    ReverseIteratorType ReverseEnd() { return iAnimations.rend(); }
    ConstReverseIteratorType ReverseBegin() const { return iAnimations.rbegin(); }
    ConstReverseIteratorType ReverseEnd() const { return iAnimations.rend(); }
    Pointer& Front() { return iAnimations.front(); }
    const Pointer& Front() const { return iAnimations.front(); }
    Pointer& Back() { return iAnimations.back(); }
    const Pointer& Back() const { return iAnimations.back(); }
    bool IsEmpty() const { return iAnimations.empty(); }
    std::size_t Size() const { return iAnimations.size(); }
    void PushBack(Pointer p) { iAnimations.push_back(p); }
    void PushFront(Pointer p) { iAnimations.insert(iAnimations.begin(), p); }
    IteratorType Insert(IteratorType before, Pointer p) { return iAnimations.insert(before, p); }
    IteratorType Erase(IteratorType position) { return iAnimations.erase(position); }
    void Clear() { iAnimations.clear(); }

    ListType iAnimations;
};

// From the record's spline keys when it has any, else from its packed
// keys; keys are ordered by time.
void BuildAnimation(const CDBAnimation& record, CAnimation& animation);
// From the spline keys only; the scale channel stays empty.
void BuildSplineAnimation(const CDBAnimation& record, CSplineAnimation& animation);

// The frame's local transform from the animation at time t.
void PlayAnimation(const CAnimation& animation, float t, C3DFrame& frame, unsigned flags);
void PlayAnimation(const CSplineAnimation& animation, float t, C3DFrame& frame, unsigned flags);
void PlaySplineAnimation(const CSplineAnimation& animation, float t, C3DFrame& frame, unsigned flags);
// Blends the animated transform into the frame's by weight (0 keeps the
// frame, 1 plays).
void MergeAnimation(const CAnimation& animation, float t, float weight, C3DFrame& frame, unsigned flags);
void MergeAnimation(const CSplineAnimation& animation, float t, float weight, C3DFrame& frame, unsigned flags);
void MergeSplineAnimation(const CSplineAnimation& animation, float t, float weight, C3DFrame& frame, unsigned flags);

// The information text in force at time t: the one at t, else the one
// before it; empty before the first.
const std::string& AnimationInformation(const CAnimation& animation, float t);
const std::string& AnimationInformation(const CSplineAnimation& animation, float t);

CT3DVector<float> InterpolateTranslation(const CTAnimationKey<float, CTranslationKey>& k0, float t,
                                         const CTAnimationKey<float, CTranslationKey>& k1);
CQuaternion InterpolateRotation(const CTAnimationKey<float, CRotationKey>& k0, float t,
                                const CTAnimationKey<float, CRotationKey>& k1);
C3DScale InterpolateScale(const CTAnimationKey<float, CScaleKey>& k0, float t,
                          const CTAnimationKey<float, CScaleKey>& k1);
CT3DVector<float> InterpolateLinearSplineTranslation(const CTAnimationKey<float, CSplineTranslationKey>& k0, float t,
                                                     const CTAnimationKey<float, CSplineTranslationKey>& k1);
CQuaternion InterpolateLinearSplineRotation(const CTAnimationKey<float, CSplineRotationKey>& k0, float t,
                                            const CTAnimationKey<float, CSplineRotationKey>& k1);
C3DScale InterpolateLinearSplineScale(const CTAnimationKey<float, CSplineScaleKey>& k0, float t,
                                      const CTAnimationKey<float, CSplineScaleKey>& k1);
CT3DVector<float> InterpolateSplineTranslation(const CTAnimationKey<float, CSplineTranslationKey>& k0, float t,
                                               const CTAnimationKey<float, CSplineTranslationKey>& k1);
CQuaternion InterpolateSplineRotation(const CTAnimationKey<float, CSplineRotationKey>& k0, float t,
                                      const CTAnimationKey<float, CSplineRotationKey>& k1);
C3DScale InterpolateSplineScale(const CTAnimationKey<float, CSplineScaleKey>& k0, float t,
                                const CTAnimationKey<float, CSplineScaleKey>& k1);

// Accelerates over the first easeIn of the interval, runs at constant
// speed, decelerates over the last easeOut.
float Ease(float u, float easeOut, float easeIn);
// a·(1 − w) + b·w.
CT3DVector<float> Interpolation(const CT3DVector<float>& a, const CT3DVector<float>& b, float w);

} // namespace Vezaziz
