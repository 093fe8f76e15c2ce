// A placed, named use of a shared object (CTElement) and an ordered list
// of them under a root frame of their own (CTElementSet). Elements point
// to their objects without owning them: the objects live in a database
// that outlives every set referring to it.
#pragma once

#include <list>
#include <string>

#include "engine/core/frame.h"
#include "engine/core/quaternion.h"
#include "engine/core/rotation.h"
#include "engine/core/scale.h"
#include "engine/core/vector.h"

namespace Vezaziz {

template <class T>
class CTElement {
public:
    using PointerType = T*;
    using ConstPointerType = const T*;

    // The scene database's instance flags.
    enum FlagType : unsigned { none = 0, skeleton = 1, lightmap = 2, gouraud = 4 };

    CTElement() = default;
    CTElement(ConstPointerType pointer, C3DFrame& parent, const std::string& name, const C3DRotation& rotation,
              const CT3DVector<float>& translation, const C3DScale& scale, unsigned flag)
        : iFrame(parent, translation, CQuaternion(rotation), scale), iName(name), iFlag(flag), iPtr(pointer)
    {
    }
    // The copy's frame is a sibling of the source's, with the same local
    // placement.
    CTElement(const CTElement&) = default;
    CTElement& operator=(const CTElement&) = default;

    // Same name, tag, flag and object; frames are places, not values.
    friend bool operator==(const CTElement& a, const CTElement& b)
    {
        return a.iName == b.iName && a.iTag == b.iTag && a.iFlag == b.iFlag && a.iPtr == b.iPtr;
    }

    C3DFrame& Frame() { return iFrame; }
    const C3DFrame& Frame() const { return iFrame; }
    ConstPointerType Pointer() const { return iPtr; }
    void Pointer(ConstPointerType pointer) { iPtr = pointer; }
    const std::string& Name() const { return iName; }
    void Name(const std::string& name) { iName = name; }
    unsigned Tag() const { return iTag; }
    void Tag(unsigned tag) { iTag = tag; }
    unsigned Flag() const { return iFlag; }
    void Flag(unsigned flag) { iFlag = flag; }

    C3DFrame iFrame;
    std::string iName;
    unsigned iTag = 0;
    unsigned iFlag = none;
    ConstPointerType iPtr = nullptr;
};

template <class E>
class CTElementSet {
public:
    using ElementType = E;
    using ListType = std::list<E>;
    using IteratorType = typename ListType::iterator;
    using ConstIteratorType = typename ListType::const_iterator;
    using ReverseIteratorType = typename ListType::reverse_iterator;
    using ConstReverseIteratorType = typename ListType::const_reverse_iterator;

    CTElementSet() = default;
    CTElementSet(const CTElementSet& other) { Copy(other); }
    CTElementSet& operator=(const CTElementSet& other)
    {
        if (&other != this) {
            Clear();
            Copy(other);
        }
        return *this;
    }
    ~CTElementSet() { Clear(); }

    E& operator[](int position) { return *std::next(iElements.begin(), position); }
    const E& operator[](int position) const { return *std::next(iElements.begin(), position); }

    C3DFrame& Frame() { return iFrame; }
    const C3DFrame& Frame() const { return iFrame; }
    unsigned Tag() const { return iTag; }
    void Tag(unsigned tag) { iTag = tag; }

    IteratorType Begin() { return iElements.begin(); }
    IteratorType End() { return iElements.end(); }
    ConstIteratorType Begin() const { return iElements.begin(); }
    ConstIteratorType End() const { return iElements.end(); }
    ReverseIteratorType ReverseBegin() { return iElements.rbegin(); }
    ReverseIteratorType ReverseEnd() { return iElements.rend(); }
    ConstReverseIteratorType ReverseBegin() const { return iElements.rbegin(); }
    ConstReverseIteratorType ReverseEnd() const { return iElements.rend(); }
    E& Front() { return iElements.front(); }
    const E& Front() const { return iElements.front(); }
    E& Back() { return iElements.back(); }
    const E& Back() const { return iElements.back(); }
    bool IsEmpty() const { return iElements.empty(); }
    unsigned Size() const { return static_cast<unsigned>(iElements.size()); }

    void PushBack(const E& element) { iElements.push_back(element); }
    void PushFront(const E& element) { iElements.push_front(element); }
    IteratorType Insert(IteratorType before, const E& element) { return iElements.insert(before, element); }
    IteratorType Erase(IteratorType position) { return iElements.erase(position); }
    // First to last.
    void Clear()
    {
        while (!iElements.empty())
            iElements.pop_front();
    }

    C3DFrame iFrame;
    ListType iElements;
    unsigned iTag = 0;

private:
    // An independent hierarchy that coincides in space with the source:
    // each copied element hangs under the copy of its source parent, or
    // under the new root.
    void Copy(const CTElementSet& source)
    {
        iTag = source.iTag;
        iFrame = source.iFrame;
        iElements = source.iElements;
        auto target = iElements.begin();
        for (auto from = source.iElements.begin(); from != source.iElements.end(); ++from, ++target) {
            C3DFrame* parent = &iFrame;
            auto candidateTarget = iElements.begin();
            for (auto candidate = source.iElements.begin(); candidate != from; ++candidate, ++candidateTarget)
                if (&from->iFrame.Parent() == &candidate->iFrame) {
                    parent = &candidateTarget->iFrame;
                    break;
                }
            target->iFrame.Link(*parent, true);
        }
    }
};

} // namespace Vezaziz
