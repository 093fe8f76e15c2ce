/*
 * Keeps a tree of frames under one world frame; a frame stores its placement relative to its
 * parent and caches the world placement derived from it. Changes rewrite the local values, then
 * invalidate the frame and its subtree; reads that need the cache validate it first, ancestors
 * before descendants. This rests on one rule: a valid frame has valid ancestors, so nothing below
 * an invalid frame is valid. The world must exist before other frames are made, since they link to
 * it or below it.
 */
#include "engine/core/frame.h"

namespace Vezaziz {

using V3 = CT3DVector<float>;

C3DFrame* C3DFrame::cWorld = nullptr;
int C3DFrameInitializer::cCount = 0;

C3DFrameInitializer::C3DFrameInitializer()
{
    // The first initializer creates the world and the last destroys it. Both statics start from
    // constants, so the count is right even during static construction.
    if (cCount++ == 0)
        C3DFrame::cWorld = new C3DFrame(0);
}

C3DFrameInitializer::~C3DFrameInitializer()
{
    if (--cCount == 0) {
        delete C3DFrame::cWorld;
        C3DFrame::cWorld = nullptr;
    }
}

namespace {

C3DScale Product(float a, float b) { return C3DScale(a * b); }

// A point of the world in ref's space, and back; ref must be valid.
V3 ToSpace(const C3DFrame& ref, const V3& world)
{
    // Undoes FromSpace in reverse order. With ref unrotated at (10, 0, 0) and scale 2, world (14,
    // 0, 0) becomes (4, 0, 0), then (2, 0, 0). The scale must be nonzero.
    return InverseTransform(ref.GlobalRotation(), world - ref.GlobalTranslation()) * (1.0f / ref.GlobalScale());
}

V3 FromSpace(const C3DFrame& ref, const V3& local)
{
    return Transform(ref.GlobalRotation(), local * float(ref.GlobalScale())) + ref.GlobalTranslation();
}

} // namespace

// Builds the world itself: it links to nothing and starts valid, so validation never follows its
// null parent.
C3DFrame::C3DFrame(int) : iValid(1) {}

C3DFrame::C3DFrame() { LinkToFrame(cWorld); }

C3DFrame::C3DFrame(C3DFrame& parent, const V3& translation, const CQuaternion& rotation, const C3DScale& scale)
    : iLocalRotation(rotation), iLocalTranslation(translation), iLocalScale(scale)
{
    LinkToFrame(&parent);
}

C3DFrame::C3DFrame(const C3DFrame& other) { Copy(other); }

C3DFrame& C3DFrame::operator=(const C3DFrame& other)
{
    Copy(other);
    return *this;
}

C3DFrame::~C3DFrame()
{
    if (iParent == nullptr)
        return;
    // The children move up at their present world placement, so none keeps pointing to a destroyed
    // frame.
    LinkChildsToFrame(iParent);
    UnlinkFromParent();
}

// Takes the source's local placement and parent, not its children. This frame's own children stay
// attached and move with it. Copying the world gives an identity placement directly under the
// world.
void C3DFrame::Copy(const C3DFrame& other)
{
    if (IsWorld() || &other == this)
        return;
    C3DFrame* parent = other.IsWorld() ? cWorld : other.iParent;
    // Under a frame of its own subtree the hierarchy would become a loop.
    if (!parent->IsWorld() && (parent == this || DetectCycle(*parent, false)))
        return;
    UnlinkFromParent();
    if (other.IsWorld()) {
        iLocalRotation = CQuaternion();
        iLocalTranslation = V3();
        iLocalScale = C3DScale();
    } else {
        iLocalRotation = other.iLocalRotation;
        iLocalTranslation = other.iLocalTranslation;
        iLocalScale = other.iLocalScale;
    }
    LinkToFrame(parent);
    Invalidate();
}

// Puts the frame at the head of the parent's child list. It must already be out of any other list,
// because its sibling links are overwritten.
void C3DFrame::LinkToFrame(C3DFrame* parent)
{
    iParent = parent;
    iLeft = nullptr;
    iRight = parent->iChild;
    if (iRight != nullptr)
        iRight->iLeft = this;
    parent->iChild = this;
}

void C3DFrame::UnlinkFromParent()
{
    if (iParent == nullptr)
        return;
    if (iLeft != nullptr)
        iLeft->iRight = iRight;
    else if (iParent->iChild == this)
        iParent->iChild = iRight;
    if (iRight != nullptr)
        iRight->iLeft = iLeft;
    iLeft = nullptr;
    iRight = nullptr;
}

void C3DFrame::LinkChildsToFrame(C3DFrame* parent)
{
    for (C3DFrame* child = iChild; child != nullptr;) {
        // Link rewrites the child's iRight, so the next child is fetched first.
        C3DFrame* next = child->iRight;
        child->Link(*parent, true);
        child = next;
    }
}

// Rewrites the local placement for the new parent so that the world placement stays the same;
// iParent must still be the old parent. With old parent scale 2, local 3 and new parent scale 4,
// the local scale becomes 2 × 3 / 4 = 1.5.
void C3DFrame::Convert(C3DFrame& parent)
{
    const C3DFrame& q = *iParent;
    q.Validate();
    parent.Validate();
    iLocalScale = Product(Product(q.iGlobalScale, iLocalScale), 1.0f / parent.iGlobalScale);
    iLocalTranslation = ToSpace(parent, FromSpace(q, iLocalTranslation));
    // Here a / b applies the inverse of a to b, bringing a world rotation into a's space.
    iLocalRotation = parent.iGlobalRotation / (q.iGlobalRotation * iLocalRotation);
}

// Tells whether the given frame lies below this one or, with siblings set, among the right
// siblings and their subtrees. This frame itself is not compared, so callers test that case
// separately.
bool C3DFrame::DetectCycle(const C3DFrame& frame, bool siblings) const
{
    if (siblings)
        for (const C3DFrame* right = iRight; right != nullptr; right = right->iRight)
            if (right == &frame || right->DetectCycle(frame, false))
                return true;
    for (const C3DFrame* child = iChild; child != nullptr; child = child->iRight)
        if (child == &frame || child->DetectCycle(frame, false))
            return true;
    return false;
}

void C3DFrame::ValidateHierarchy() const
{
    if (iValid)
        return;
    const C3DFrame& p = *iParent;
    if (p.IsWorld()) {
        iGlobalRotation = iLocalRotation;
        iGlobalTranslation = iLocalTranslation;
        iGlobalScale = iLocalScale;
    } else {
        p.Validate();
        iGlobalRotation = p.iGlobalRotation * iLocalRotation;
        iGlobalTranslation = FromSpace(p, iLocalTranslation);
        iGlobalScale = Product(p.iGlobalScale, iLocalScale);
    }
    iValid = 1;
}

void C3DFrame::InvalidateHierarchy()
{
    for (C3DFrame* frame = this; frame != nullptr; frame = frame->iRight) {
        // The subtree of an invalid frame is invalid already, but the siblings to its right still
        // need the walk.
        if (!frame->iValid)
            continue;
        if (frame->iChild != nullptr)
            frame->iChild->InvalidateHierarchy();
        frame->iValid = 0;
    }
}

void C3DFrame::Invalidate()
{
    if (!iValid)
        return;
    // InvalidateHierarchy also walks right siblings, so it starts at the first child; started here
    // it would reach unrelated frames.
    if (iChild != nullptr)
        iChild->InvalidateHierarchy();
    iValid = 0;
}

V3 C3DFrame::Translation(const C3DFrame& ref) const
{
    if (IsWorld()) {
        if (ref.IsWorld())
            return V3();
        ref.Validate();
        return ToSpace(ref, V3());
    }
    if (&ref == this)
        return V3();
    if (&ref == iParent)
        return iLocalTranslation;
    if (ref.IsWorld()) {
        Validate();
        return iGlobalTranslation;
    }
    ref.Validate();
    iParent->Validate();
    return ToSpace(ref, FromSpace(*iParent, iLocalTranslation));
}

CQuaternion C3DFrame::Rotation(const C3DFrame& ref) const
{
    if (IsWorld()) {
        if (ref.IsWorld())
            return CQuaternion();
        ref.Validate();
        return ref.iGlobalRotation / CQuaternion();
    }
    if (&ref == this)
        return CQuaternion();
    if (&ref == iParent)
        return iLocalRotation;
    if (ref.IsWorld()) {
        Validate();
        return iGlobalRotation;
    }
    ref.Validate();
    iParent->Validate();
    return ref.iGlobalRotation / (iParent->iGlobalRotation * iLocalRotation);
}

C3DScale C3DFrame::Scale(const C3DFrame& ref) const
{
    if (IsWorld()) {
        if (ref.IsWorld())
            return C3DScale();
        ref.Validate();
        return Product(1.0f, 1.0f / ref.iGlobalScale);
    }
    if (&ref == this)
        return C3DScale();
    if (&ref == iParent)
        return iLocalScale;
    if (ref.IsWorld()) {
        Validate();
        return iGlobalScale;
    }
    ref.Validate();
    iParent->Validate();
    return Product(Product(iParent->iGlobalScale, iLocalScale), 1.0f / ref.iGlobalScale);
}

void C3DFrame::Translation(const C3DFrame& ref, const V3& v)
{
    if (IsWorld())
        return;
    if (&ref == iParent) {
        iLocalTranslation = v;
    } else {
        iParent->Validate();
        V3 world = v;
        if (!ref.IsWorld()) {
            ref.Validate();
            world = FromSpace(ref, v);
        }
        // Only parent-relative values are stored, so the position passes through the world into
        // the parent's space.
        iLocalTranslation = ToSpace(*iParent, world);
    }
    Invalidate();
}

void C3DFrame::Rotation(const C3DFrame& ref, const CQuaternion& q)
{
    if (IsWorld())
        return;
    if (&ref == iParent) {
        iLocalRotation = q;
    } else {
        iParent->Validate();
        CQuaternion world = q;
        if (!ref.IsWorld()) {
            ref.Validate();
            world = ref.iGlobalRotation * q;
        }
        iLocalRotation = iParent->iGlobalRotation / world;
    }
    Invalidate();
}

void C3DFrame::Scale(const C3DFrame& ref, const C3DScale& s)
{
    if (IsWorld())
        return;
    if (&ref == iParent) {
        iLocalScale = s;
    } else {
        iParent->Validate();
        C3DScale world = s;
        if (!ref.IsWorld()) {
            ref.Validate();
            world = Product(ref.iGlobalScale, s);
        }
        iLocalScale = Product(world, 1.0f / iParent->iGlobalScale);
    }
    Invalidate();
}

void C3DFrame::Translate(const C3DFrame& ref, const V3& d)
{
    if (IsWorld())
        return;
    if (&ref == iParent) {
        iLocalTranslation += d;
    } else if (&ref == this) {
        Validate();
        // The step is in the frame's own axes and scale; the difference of the two points is the
        // world displacement. At scale 2 without rotation, (1, 0, 0) moves the frame by (2, 0, 0).
        // The nested call invalidates.
        const V3 origin = FromSpace(*this, V3());
        const V3 moved = FromSpace(*this, d);
        Translate(World(), moved - origin);
        return;
    } else {
        iParent->Validate();
        ref.Validate();
        const V3 seen = ToSpace(ref, FromSpace(*iParent, iLocalTranslation)) + d;
        iLocalTranslation = ToSpace(*iParent, FromSpace(ref, seen));
    }
    Invalidate();
}

void C3DFrame::Rotate(const C3DFrame& ref, const CQuaternion& q)
{
    if (IsWorld())
        return;
    if (&ref == iParent) {
        iLocalRotation = q * iLocalRotation;
    } else if (&ref == this) {
        iLocalRotation = iLocalRotation * q;
    } else {
        iParent->Validate();
        ref.Validate();
        const CQuaternion global = iParent->iGlobalRotation * iLocalRotation;
        const CQuaternion seen = ref.iGlobalRotation / global;
        // The turn applies to the orientation as seen from ref, then goes back through the world.
        // The translation is untouched, so the frame turns in place.
        iLocalRotation = iParent->iGlobalRotation / (ref.iGlobalRotation * (q * seen));
    }
    Invalidate();
}

void C3DFrame::Rescale(const C3DFrame& ref, const C3DScale& s)
{
    if (IsWorld())
        return;
    if (&ref == iParent || &ref == this) {
        // A uniform scale reads the same from every frame, so the frame's own
        // view multiplies like the parent's.
        iLocalScale = Product(iLocalScale, s);
    } else {
        iParent->Validate();
        ref.Validate();
        // The scale of ref cancels out. With parent 2, local 3, ref 4 and s 5: global 6, seen 1.5,
        // changed 30, new local 15, which is 3 × 5.
        const C3DScale global = Product(iParent->iGlobalScale, iLocalScale);
        const C3DScale seen = Product(global, 1.0f / ref.iGlobalScale);
        const C3DScale changed = Product(Product(seen, s), ref.iGlobalScale);
        iLocalScale = Product(changed, 1.0f / iParent->iGlobalScale);
    }
    Invalidate();
}

void C3DFrame::Link(C3DFrame& parent, bool keepGlobal)
{
    if (IsWorld() || &parent == this || &parent == iParent)
        return;
    if (!parent.IsWorld() && DetectCycle(parent, false))
        return;
    // Must precede the unlinking and relinking, as it reads the old parent. Without keepGlobal the
    // local values stay and the world placement follows the new parent.
    if (keepGlobal)
        Convert(parent);
    UnlinkFromParent();
    LinkToFrame(&parent);
    Invalidate();
}

void C3DFrame::Unlink(bool keepGlobal)
{
    if (IsWorld() || iParent->IsWorld())
        return;
    // The children stay behind with the old parent, so the frame goes to the world alone. A frame
    // already under the world has returned above and keeps its children.
    LinkChildsToFrame(iParent);
    Link(World(), keepGlobal);
}

V3 Convert(const C3DFrame& a, const C3DFrame& b, const V3& point)
{
    a.Validate();
    b.Validate();
    return ToSpace(a, FromSpace(b, point));
}

C3DScale Convert(const C3DFrame& a, const C3DFrame& b, const C3DScale& scale)
{
    a.Validate();
    b.Validate();
    return Product(Product(b.GlobalScale(), scale), 1.0f / a.GlobalScale());
}

V3 ConvertDirection(const C3DFrame& a, const C3DFrame& b, const V3& direction)
{
    a.Validate();
    b.Validate();
    // Only the rotations take part: a direction has no position, and the frames' scales do not
    // change its length.
    return InverseTransform(a.GlobalRotation(), Transform(b.GlobalRotation(), direction));
}

V3 ConvertOrigin(const C3DFrame& a, const C3DFrame& b)
{
    a.Validate();
    b.Validate();
    return ToSpace(a, b.GlobalTranslation());
}

} // namespace Vezaziz
