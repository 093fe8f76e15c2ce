// The node of the engine's one scene hierarchy. Each frame holds a placement
// (rotation, translation, uniform scale) relative to its parent and caches its
// placement relative to the world; a change invalidates the frame and its
// subtree, and the next reader revalidates lazily from the root down.
// Getters and setters take a reference frame to read or write a placement as
// seen from any other frame. One caller at a time works on the hierarchy.
#pragma once

#include "engine/core/quaternion.h"
#include "engine/core/scale.h"
#include "engine/core/vector.h"

namespace Vezaziz {

class C3DFrame;

template <class Frame>
class CT3DFrameIteratorBase {
public:
    CT3DFrameIteratorBase(Frame* frame = nullptr) : iIterator(frame) {}

    CT3DFrameIteratorBase& operator++()
    {
        iIterator = iIterator->iRight;
        return *this;
    }
    CT3DFrameIteratorBase operator++(int)
    {
        CT3DFrameIteratorBase old = *this;
        ++*this;
        return old;
    }
    CT3DFrameIteratorBase& operator--()
    {
        iIterator = iIterator->iLeft;
        return *this;
    }
    CT3DFrameIteratorBase operator--(int)
    {
        CT3DFrameIteratorBase old = *this;
        --*this;
        return old;
    }
    Frame& operator*() const { return *iIterator; }
    Frame* operator->() const { return iIterator; }
    friend bool operator==(const CT3DFrameIteratorBase& a, const CT3DFrameIteratorBase& b)
    {
        return a.iIterator == b.iIterator;
    }

    Frame* iIterator;
};

// A walk over the children of a frame, newest first.
using C3DFrameIterator = CT3DFrameIteratorBase<C3DFrame>;
using C3DFrameConstIterator = CT3DFrameIteratorBase<const C3DFrame>;

class C3DFrame {
public:
    using IteratorType = C3DFrameIterator;
    using ConstIteratorType = C3DFrameConstIterator;

    // Identity placement, first child of the world frame.
    C3DFrame();
    C3DFrame(C3DFrame& parent, const CT3DVector<float>& translation, const CQuaternion& rotation,
             const C3DScale& scale);
    // A sibling of other with other's local placement (under the world with
    // the identity when other is the world); children are not copied.
    C3DFrame(const C3DFrame& other);
    C3DFrame& operator=(const C3DFrame& other);
    // The children move to the parent, keeping their global placement.
    ~C3DFrame();

    static C3DFrame& World() { return *cWorld; }
    bool IsWorld() const { return this == cWorld; }
    friend bool operator==(const C3DFrame& a, const C3DFrame& b) { return &a == &b; }

    C3DFrame& Parent() { return *iParent; }
    const C3DFrame& Parent() const { return *iParent; }
    C3DFrame& Frame() { return *this; }
    const C3DFrame& Frame() const { return *this; }
    unsigned Tag() const { return iTag; }
    void Tag(unsigned tag) { iTag = tag; }

    IteratorType Begin() { return IteratorType(iChild); }
    IteratorType End() { return IteratorType(); }
    ConstIteratorType Begin() const { return ConstIteratorType(iChild); }
    ConstIteratorType End() const { return ConstIteratorType(); }

    // The cached global values as they stand: Validate first.
    const CQuaternion& GlobalRotation() const { return iGlobalRotation; }
    const CT3DVector<float>& GlobalTranslation() const { return iGlobalTranslation; }
    const C3DScale& GlobalScale() const { return iGlobalScale; }

    bool IsValid() const { return iValid != 0; }
    void Validate() const
    {
        if (!iValid)
            ValidateHierarchy();
    }

    // This frame's origin, orientation and scale seen from ref.
    CT3DVector<float> Translation(const C3DFrame& ref) const;
    CQuaternion Rotation(const C3DFrame& ref) const;
    C3DScale Scale(const C3DFrame& ref) const;

    // Each change is ignored on the world frame.
    void Translation(const C3DFrame& ref, const CT3DVector<float>& v);
    void Rotation(const C3DFrame& ref, const CQuaternion& q);
    void Scale(const C3DFrame& ref, const C3DScale& s);
    void Translate(const C3DFrame& ref, const CT3DVector<float>& d);
    void Rotate(const C3DFrame& ref, const CQuaternion& q);
    void Rescale(const C3DFrame& ref, const C3DScale& s);

    // Re-parent; with keepGlobal the frame stays where it is in the world,
    // without it the local placement is kept and the frame moves with its new
    // parent. Linking under one of the frame's own descendants is refused.
    void Link(C3DFrame& parent, bool keepGlobal);
    // Under the world, leaving the children to the old parent. Nothing for
    // a frame already directly under the world.
    void Unlink(bool keepGlobal);
    // Renormalises the local rotation; the cached values stay as they are.
    void Normalize() { iLocalRotation = Vezaziz::Unit(iLocalRotation); }

private:
    friend C3DFrameIterator;
    friend C3DFrameConstIterator;
    friend struct C3DFrameInitializer;

    explicit C3DFrame(int);

    void Copy(const C3DFrame& other);
    void LinkToFrame(C3DFrame* parent);
    void UnlinkFromParent();
    void LinkChildsToFrame(C3DFrame* parent);
    void Convert(C3DFrame& parent);
    bool DetectCycle(const C3DFrame& frame, bool siblings) const;
    void ValidateHierarchy() const;
    void InvalidateHierarchy();
    // Ends every change: a valid frame and its subtree become invalid.
    void Invalidate();

    CQuaternion iLocalRotation;
    CT3DVector<float> iLocalTranslation;
    C3DScale iLocalScale;
    mutable CQuaternion iGlobalRotation;
    mutable CT3DVector<float> iGlobalTranslation;
    mutable C3DScale iGlobalScale;
    C3DFrame* iParent = nullptr;
    mutable unsigned char iValid = 0;
    unsigned int iTag = 0;
    C3DFrame* iLeft = nullptr;
    C3DFrame* iRight = nullptr;
    C3DFrame* iChild = nullptr;

    static C3DFrame* cWorld;
};

// Creates the world frame before any static initialiser of a module that
// includes this header and destroys it after the last such destructor.
struct C3DFrameInitializer {
    C3DFrameInitializer();
    ~C3DFrameInitializer();
    C3DFrameInitializer(const C3DFrameInitializer&) = delete;
    C3DFrameInitializer& operator=(const C3DFrameInitializer&) = delete;
    static int cCount;
};

static C3DFrameInitializer s3DFrameInitializer;

// Values given in frame b, expressed in frame a; both are validated first.
CT3DVector<float> Convert(const C3DFrame& a, const C3DFrame& b, const CT3DVector<float>& point);
C3DScale Convert(const C3DFrame& a, const C3DFrame& b, const C3DScale& scale);
// Rotation only.
CT3DVector<float> ConvertDirection(const C3DFrame& a, const C3DFrame& b, const CT3DVector<float>& direction);
// b's origin in a's space.
CT3DVector<float> ConvertOrigin(const C3DFrame& a, const C3DFrame& b);

} // namespace Vezaziz
