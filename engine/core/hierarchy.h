// The second stage from a scene database to live objects: the instance
// hierarchy becomes element sets whose frames mirror it, skinned meshes
// are bound to a skeleton set, and animations are gathered into animation
// sets aligned element by element with a skeleton set and played on it.
//
// The walks visit the instances under a parent name depth first, parents
// before children, siblings in name order; a filter (true = take it)
// chooses which instances become elements. An instance whose parent was
// not taken hangs under the set's own frame. Every instance is visited at
// most once, so a cycle of parent names, or an instance naming itself as
// its parent, ends the walk there.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/animation.h"
#include "engine/core/db_records.h"
#include "engine/core/element_set.h"
#include "engine/core/mesh.h"
#include "engine/core/rotation.h"
#include "engine/core/tdatabase.h"

namespace Vezaziz {

using CAnimationDatabase = CTDatabase<std::string, CAnimation>;
using CAnimationPointerSet = CTAnimationSet<const CAnimation*>;

namespace detail {

// visit(record) for every instance under parent, in walk order.
template <class Filter, class Visit>
void WalkInstances(const CDBDatabase& database, const std::string& parent, Filter&& filter, Visit&& visit)
{
    std::multimap<std::string, const CDBInstance*> children;  // siblings stay in name order
    for (const auto& [name, record] : database.instances)
        children.emplace(record.parent, &record);
    std::set<std::string> visited;
    // Pending names, the next child on top.
    std::vector<const CDBInstance*> stack;
    auto push = [&](const std::string& name) {
        const auto [first, last] = children.equal_range(name);
        std::vector<const CDBInstance*> found;
        for (auto it = first; it != last; ++it)
            found.push_back(it->second);
        stack.insert(stack.end(), found.rbegin(), found.rend());
    };
    push(parent);
    while (!stack.empty()) {
        const CDBInstance* record = stack.back();
        stack.pop_back();
        if (!visited.insert(record->name).second)
            continue;
        if (filter(*record))
            visit(*record);
        push(record->name);
    }
}

} // namespace detail

// Elements point to the objects stored under their instance's mesh name
// (null when there is none).
template <class ObjectDatabase, class Element, class Filter>
void BuildElementSet(const CDBDatabase& database, const std::string& parent, const ObjectDatabase& objects,
                     CTElementSet<Element>& set, Filter&& filter)
{
    detail::WalkInstances(database, parent, filter, [&](const CDBInstance& r) {
        C3DFrame* frame = &set.Frame();
        if (!r.parent.empty())
            for (auto e = set.Begin(); e != set.End(); ++e)
                if (e->Name() == r.parent) {
                    frame = &e->Frame();
                    break;
                }
        const auto object = objects.Find(r.mesh);
        set.PushBack(Element(object == objects.End() ? nullptr : &object->second, *frame, r.name,
                             C3DRotation(r.rotation), r.translation, r.scale, r.flag));
    });
}

// Binds each element's mesh to the skeleton from the element's frame. The
// meshes are the shared ones of the mesh database, changed in place; a
// mesh used by several elements is bound from the first of them only.
template <class Element>
void BindElementSetToSkeleton(CTElementSet<Element>& set, const CTElementSet<CTElement<CMesh>>& skeleton)
{
    for (auto e = set.Begin(); e != set.End(); ++e)
        if (e->Pointer() != nullptr)
            // The element only reads its mesh; the mesh itself lives, not
            // const, in the database the set was built from.
            BindMeshToSkeleton(const_cast<CMesh&>(static_cast<const CMesh&>(*e->Pointer())), e->Frame(), skeleton);
}

// One animation per record, by name; one already there is kept.
void BuildAnimationDatabase(const CDBDatabase& database, CAnimationDatabase& animations);

// One entry per instance the filter takes, the animation stored under the
// instance's name or null: built with the same database, parent and filter
// as an element set, it runs in step with it.
template <class Filter>
void BuildAnimationSet(const CDBDatabase& database, const std::string& parent, const CAnimationDatabase& animations,
                       CAnimationPointerSet& set, Filter&& filter)
{
    detail::WalkInstances(database, parent, filter, [&](const CDBInstance& r) {
        const auto animation = animations.Find(r.name);
        set.PushBack(animation == animations.End() ? nullptr : &animation->second);
    });
}

namespace detail {

// flags 8: elements right under the set's frame; 16: elements under
// another element.
template <class Element, class Apply>
void ForEachAnimated(const CAnimationPointerSet& animations, CTElementSet<Element>& set, unsigned flags, Apply&& apply)
{
    auto a = animations.Begin();
    for (auto e = set.Begin(); e != set.End() && a != animations.End(); ++e, ++a) {
        if (*a == nullptr)
            continue;
        const bool root = &e->Frame().Parent() == &set.Frame();
        if ((root && (flags & 8) != 0) || (!root && (flags & 16) != 0))
            apply(**a, e->Frame());
    }
}

} // namespace detail

template <class Element>
void PlayAnimationSet(const CAnimationPointerSet& animations, float t, CTElementSet<Element>& set, unsigned flags)
{
    detail::ForEachAnimated(animations, set, flags, [t, flags](const CAnimation& animation, C3DFrame& frame) {
        PlayAnimation(animation, t, frame, flags);
    });
}

template <class Element>
void MergeAnimationSet(const CAnimationPointerSet& animations, float t, float weight, CTElementSet<Element>& set,
                       unsigned flags)
{
    detail::ForEachAnimated(animations, set, flags, [t, weight, flags](const CAnimation& animation, C3DFrame& frame) {
        MergeAnimation(animation, t, weight, frame, flags);
    });
}

} // namespace Vezaziz
