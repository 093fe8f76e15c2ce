/*
 * Turns database records into time-sorted channels of keys, then samples those channels at a given
 * time and writes the result into a frame. Playing and merging follow one path: resolve the
 * channel flags, find the keys around the time, interpolate with the rule handed in by the public
 * function, then set or blend the frame's part relative to its parent. Sampling searches by
 * bisection, so it depends on the order the builders leave behind. Playback only reads the
 * animation; the frame carries the changing state, so successive merges into one frame depend on
 * their order.
 */
#include "engine/core/animation.h"

#include <algorithm>

#include "engine/core/db_records.h"

namespace Vezaziz {

using V3 = CT3DVector<float>;

namespace {

enum : unsigned { kRotation = 1, kTranslation = 2, kScale = 4 };

// Flags 10 select translation alone, since the bit worth 8 is masked off; flags 8 leave nothing
// after the mask and so select all three channels.
unsigned Channels(unsigned flags)
{
    const unsigned channels = flags & (kRotation | kTranslation | kScale);
    return channels == 0 ? (kRotation | kTranslation | kScale) : channels;
}

// Needs k0 < k1. Sample ensures this by interpolating only when t lies strictly between two keys;
// direct callers of the public interpolators must ensure it themselves.
float Fraction(float k0, float t, float k1) { return (t - k0) / (k1 - k0); }

V3 ValueOf(const CTranslationKey& k) { return k.v; }
CQuaternion ValueOf(const CRotationKey& k) { return k.q; }
C3DScale ValueOf(const CScaleKey& k) { return k.s; }
V3 ValueOf(const CSplineTranslationKey& k) { return k.v; }
CQuaternion ValueOf(const CSplineRotationKey& k) { return k.q; }
C3DScale ValueOf(const CSplineScaleKey& k) { return k.s; }

// The channel's value at t: the first key at or after t, the key itself
// when it is exactly at t or the first, the last key after the end, else
// interpolated from the key before it. False for a channel without keys.
template <class K, class Interpolate>
bool Sample(const std::vector<CTAnimationKey<float, K>>& keys, float t, Interpolate interpolate,
            typename K::ReturnType& out)
{
    if (keys.empty())
        return false;
    // Requires keys in ascending time, so code that edits a channel directly must keep it sorted.
    // With keys at 0, 10, 10 and 20, t = 10 finds the first key at 10, while t = 15 interpolates
    // from the second one: equal times make a jump, never a zero-length interval.
    const auto it = std::lower_bound(keys.begin(), keys.end(), t,
                                     [](const CTAnimationKey<float, K>& k, float time) { return k.key < time; });
    // The end test comes first because the later branches dereference the iterator, and the begin
    // test keeps the last branch from stepping before the first key.
    if (it == keys.end())
        out = ValueOf(keys.back().value);
    else if (it->key == t || it == keys.begin())
        out = ValueOf(it->value);
    else
        out = interpolate(*(it - 1), t, *it);
    return true;
}

template <class Animation, class R, class T, class S>
void Play(const Animation& a, float t, C3DFrame& frame, unsigned flags, R rotate, T translate, S scale)
{
    // The world frame is left as it is, before its parent is asked for.
    if (frame.IsWorld())
        return;
    const unsigned channels = Channels(flags);
    const C3DFrame& parent = frame.Parent();
    CQuaternion q;
    V3 v;
    C3DScale s;
    // A channel that is not selected or has no keys leaves that part of the frame unchanged; it is
    // not reset to identity.
    if ((channels & kRotation) != 0 && Sample(a.iRotations, t, rotate, q))
        frame.Rotation(parent, q);
    if ((channels & kTranslation) != 0 && Sample(a.iTranslations, t, translate, v))
        frame.Translation(parent, v);
    if ((channels & kScale) != 0 && Sample(a.iScales, t, scale, s))
        frame.Scale(parent, s);
}

template <class Animation, class R, class T, class S>
void Merge(const Animation& a, float t, float w, C3DFrame& frame, unsigned flags, R rotate, T translate, S scale)
{
    if (frame.IsWorld())
        return;
    const unsigned channels = Channels(flags);
    const C3DFrame& parent = frame.Parent();
    CQuaternion q;
    V3 v;
    C3DScale s;
    // Reads the frame's current rotation as the start of the blend, so a second merge at weight
    // 0.5 halves the influence of the first.
    if ((channels & kRotation) != 0 && Sample(a.iRotations, t, rotate, q))
        frame.Rotation(parent, Slerp(frame.Rotation(parent), q, w));
    if ((channels & kTranslation) != 0 && Sample(a.iTranslations, t, translate, v)) {
        const V3 c = frame.Translation(parent);
        frame.Translation(parent, c + (v - c) * w);
    }
    if ((channels & kScale) != 0 && Sample(a.iScales, t, scale, s)) {
        const float c = frame.Scale(parent);
        // A current scale of 1, a sampled scale of 3 and a weight of 0.25 give 1.5. The weight is
        // not clamped here, so values outside 0 to 1 extrapolate.
        frame.Scale(parent, C3DScale(c + (float(s) - c) * w));
    }
}

template <class Keys>
void SortByTime(Keys& keys)
{
    // Stability keeps keys of equal time in record order, which decides the values on either side
    // of a jump in Sample.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
}

template <class Animation>
void BuildCommon(const CDBAnimation& r, Animation& a)
{
    a.iName = r.name;
    a.iLength = static_cast<std::uint32_t>(r.length);
    // Clearing first lets an animation object be built again without keeping keys from the earlier
    // record.
    a.iTranslations.clear();
    a.iRotations.clear();
    a.iScales.clear();
    a.iInformations.Clear();
    for (const CDBInformationKey& k : r.informationKeys)
        a.iInformations.Insert(static_cast<float>(k.key), k.info);
}

template <class Animation>
const std::string& Information(const Animation& a, float t)
{
    // Static, so that the reference returned when no text applies stays valid after the call.
    // Other results refer into the animation's own table and last only as long as their entry.
    static const std::string empty;
    const auto& db = a.iInformations;
    if (db.IsEmpty())
        return empty;
    // The table orders by less_equal, which makes the upper bound the first entry at or after t,
    // not strictly after it. Hence the test for equality that follows.
    const auto it = db.UpperBound(t);
    if (it != db.End() && it->first == t)
        return it->second;
    if (it == db.Begin())
        return empty;
    return std::prev(it)->second;
}

} // namespace

void BuildAnimation(const CDBAnimation& r, CAnimation& a)
{
    BuildCommon(r, a);
    // One choice for the whole record: a single spline key in one channel means the packed keys of
    // all three are ignored. A record with spline rotations and only packed positions gets an
    // empty translation channel.
    const bool spline = !r.rotationKeys.empty() || !r.positionKeys.empty() || !r.scaleKeys.empty();
    // Floats hold integers exactly up to 16777216; beyond that, neighbouring times may round to
    // the same key.
    auto time = [](std::int32_t key) { return static_cast<float>(key); };
    if (spline) {
        for (const CDBRotationKey& k : r.rotationKeys)
            a.iRotations.push_back({time(k.key), CRotationKey{k.absoluteRotation}});
        for (const CDBPositionKey& k : r.positionKeys)
            a.iTranslations.push_back({time(k.key), CTranslationKey{k.absolutePosition}});
        // Scale is uniform, so only the first component of the record's scale is used.
        for (const CDBScaleKey& k : r.scaleKeys)
            a.iScales.push_back({time(k.key), CScaleKey{C3DScale(k.absoluteScale[0])}});
    } else {
        for (const CDBRotationKey2& k : r.rotationKeys2)
            a.iRotations.push_back({time(k.key), CRotationKey{k.absoluteRotation}});
        for (const CDBPositionKey2& k : r.positionKeys2)
            a.iTranslations.push_back({time(k.key), CTranslationKey{k.absolutePosition}});
        for (const CDBScaleKey2& k : r.scaleKeys2)
            a.iScales.push_back({time(k.key), CScaleKey{C3DScale(k.absoluteScale[0])}});
    }
    SortByTime(a.iRotations);
    SortByTime(a.iTranslations);
    SortByTime(a.iScales);
}

void BuildSplineAnimation(const CDBAnimation& r, CSplineAnimation& a)
{
    BuildCommon(r, a);
    auto time = [](std::int32_t key) { return static_cast<float>(key); };
    // There is no fallback to packed keys: a record holding only those yields empty channels, and
    // playing it leaves the frame alone.
    for (const CDBRotationKey& k : r.rotationKeys)
        a.iRotations.push_back(
            {time(k.key), CSplineRotationKey{k.absoluteRotation, k.qIn, k.qOut, k.parameters.easeTo, k.parameters.easeFrom}});
    for (const CDBPositionKey& k : r.positionKeys)
        a.iTranslations.push_back(
            {time(k.key), CSplineTranslationKey{k.absolutePosition, k.vIn, k.vOut, k.parameters.easeTo, k.parameters.easeFrom}});
    SortByTime(a.iRotations);
    SortByTime(a.iTranslations);
}

V3 Interpolation(const V3& a, const V3& b, float w) { return a * (1.0f - w) + b * w; }

float Ease(float u, float b, float c)
{
    // Here b is the decelerating fraction at the end and c the accelerating one at the start. When
    // they overlap they are shrunk in proportion, so 1 and 1 become 0.5 and 0.5.
    const float sum = b + c;
    if (sum == 0.0f)
        return u;
    if (sum > 1.0f) {
        b /= sum;
        c /= sum;
    }
    // Chosen so that the three pieces join and end at 1. With b = c = 0.25, k is 2/3: both the
    // first and second formula give 1/6 at u = 0.25, and u = 0.5 gives 0.5.
    const float k = 1.0f / (2.0f - c - b);
    if (u < c)
        return (k / c) * u * u;
    // The test for b == 0 catches u = 1 without deceleration, which would otherwise reach the
    // division by b below.
    if (u < 1.0f - b || b == 0.0f)
        return k * (2.0f * u - c);
    return 1.0f - (k / b) * (1.0f - u) * (1.0f - u);
}

namespace {

// The linear rules, on the value of linear and spline keys alike.
template <class K>
V3 LinearTranslation(const CTAnimationKey<float, K>& k0, float t, const CTAnimationKey<float, K>& k1)
{
    // Only the key's position is read, so tangents and ease fractions of spline keys have no
    // effect here.
    const V3& a = k0.value.v;
    return a + (k1.value.v - a) * (t - k0.key) * (1.0f / (k1.key - k0.key));
}

template <class K>
CQuaternion LinearRotation(const CTAnimationKey<float, K>& k0, float t, const CTAnimationKey<float, K>& k1)
{
    return Slerp(k0.value.q, k1.value.q, Fraction(k0.key, t, k1.key));
}

// Exactly 0 becomes 1.
template <class K>
C3DScale LinearScale(const CTAnimationKey<float, K>& k0, float t, const CTAnimationKey<float, K>& k1)
{
    const float a = k0.value.s, b = k1.value.s;
    // Scales 1 and 3 at times 10 and 20 give 2 at time 15.
    return C3DScale(a + (b - a) * (t - k0.key) / (k1.key - k0.key));
}

} // namespace

V3 InterpolateTranslation(const CTAnimationKey<float, CTranslationKey>& k0, float t,
                          const CTAnimationKey<float, CTranslationKey>& k1)
{
    return LinearTranslation(k0, t, k1);
}

CQuaternion InterpolateRotation(const CTAnimationKey<float, CRotationKey>& k0, float t,
                                const CTAnimationKey<float, CRotationKey>& k1)
{
    return LinearRotation(k0, t, k1);
}

C3DScale InterpolateScale(const CTAnimationKey<float, CScaleKey>& k0, float t, const CTAnimationKey<float, CScaleKey>& k1)
{
    return LinearScale(k0, t, k1);
}

V3 InterpolateLinearSplineTranslation(const CTAnimationKey<float, CSplineTranslationKey>& k0, float t,
                                      const CTAnimationKey<float, CSplineTranslationKey>& k1)
{
    return LinearTranslation(k0, t, k1);
}

CQuaternion InterpolateLinearSplineRotation(const CTAnimationKey<float, CSplineRotationKey>& k0, float t,
                                            const CTAnimationKey<float, CSplineRotationKey>& k1)
{
    return LinearRotation(k0, t, k1);
}

C3DScale InterpolateLinearSplineScale(const CTAnimationKey<float, CSplineScaleKey>& k0, float t,
                                      const CTAnimationKey<float, CSplineScaleKey>& k1)
{
    return LinearScale(k0, t, k1);
}

V3 InterpolateSplineTranslation(const CTAnimationKey<float, CSplineTranslationKey>& k0, float t,
                                const CTAnimationKey<float, CSplineTranslationKey>& k1)
{
    // The interval starts with the ease of the key being left and ends with that of the key being
    // reached.
    const float e = Ease(Fraction(k0.key, t, k1.key), k1.value.easeTo, k0.value.easeFrom);
    const float e2 = e * e, e3 = e2 * e;
    // Cubic Hermite weights: the positions' weights sum to 1, and the tangents' weights vanish at
    // both ends, so the curve passes through its keys. At e = 0.5 they are 0.5, 0.5, 0.125 and
    // -0.125. Tangents are not scaled by the interval's duration.
    const float h00 = 2.0f * e3 - 3.0f * e2 + 1.0f, h01 = -2.0f * e3 + 3.0f * e2;
    const float h10 = e3 - 2.0f * e2 + e, h11 = e3 - e2;
    return k0.value.v * h00 + k1.value.v * h01 + k0.value.vOut * h10 + k1.value.vIn * h11;
}

CQuaternion InterpolateSplineRotation(const CTAnimationKey<float, CSplineRotationKey>& k0, float t,
                                      const CTAnimationKey<float, CSplineRotationKey>& k1)
{
    const float e = Ease(Fraction(k0.key, t, k1.key), k1.value.easeTo, k0.value.easeFrom);
    const CQuaternion a = Slerp(k0.value.q, k1.value.q, e);
    const CQuaternion b = Slerp(k0.value.qOut, k1.value.qIn, e);
    // The weight is 0 at both ends, so the keys' own rotations are met exactly, and peaks at 0.5
    // midway, where the control rotations qOut and qIn pull hardest.
    return Slerp(a, b, 2.0f * e * (1.0f - e));
}

C3DScale InterpolateSplineScale(const CTAnimationKey<float, CSplineScaleKey>& k0, float t,
                                const CTAnimationKey<float, CSplineScaleKey>& k1)
{
    // Scale stays linear even under the spline rules; sIn, sOut and the ease fractions are not
    // used.
    return LinearScale(k0, t, k1);
}

void PlayAnimation(const CAnimation& a, float t, C3DFrame& frame, unsigned flags)
{
    Play(a, t, frame, flags, InterpolateRotation, InterpolateTranslation, InterpolateScale);
}

void PlayAnimation(const CSplineAnimation& a, float t, C3DFrame& frame, unsigned flags)
{
    // Plays spline keys by the linear rules. It agrees with PlaySplineAnimation at key times and
    // differs only between them.
    Play(a, t, frame, flags, InterpolateLinearSplineRotation, InterpolateLinearSplineTranslation,
         InterpolateLinearSplineScale);
}

void PlaySplineAnimation(const CSplineAnimation& a, float t, C3DFrame& frame, unsigned flags)
{
    Play(a, t, frame, flags, InterpolateSplineRotation, InterpolateSplineTranslation, InterpolateSplineScale);
}

void MergeAnimation(const CAnimation& a, float t, float w, C3DFrame& frame, unsigned flags)
{
    Merge(a, t, w, frame, flags, InterpolateRotation, InterpolateTranslation, InterpolateScale);
}

void MergeAnimation(const CSplineAnimation& a, float t, float w, C3DFrame& frame, unsigned flags)
{
    Merge(a, t, w, frame, flags, InterpolateLinearSplineRotation, InterpolateLinearSplineTranslation,
          InterpolateLinearSplineScale);
}

void MergeSplineAnimation(const CSplineAnimation& a, float t, float w, C3DFrame& frame, unsigned flags)
{
    Merge(a, t, w, frame, flags, InterpolateSplineRotation, InterpolateSplineTranslation, InterpolateSplineScale);
}

const std::string& AnimationInformation(const CAnimation& a, float t) { return Information(a, t); }
const std::string& AnimationInformation(const CSplineAnimation& a, float t) { return Information(a, t); }

} // namespace Vezaziz
