/*
 * Collects candidate faces into the shared listeCollisionFacesEdges, picks from it the face a
 * vertical probe meets first, and pushes a frame off a contact. Gathering only appends: whatever
 * the list already holds stays a candidate for NearestCrossing. Its entries point to the element
 * and the frame, so both must outlive the use of the list.
 */
#include "game/entities/collision_step.h"

#include <cfloat>

#include "engine/core/geometry_bounding_box.h"
#include "engine/core/geometry_intersection.h"

using namespace Vezaziz;
using V3 = CT3DVector<float>;

namespace collision_step {

void Gather(const CCollisionElement& element, C3DFrame& frame, const CAABBox& worldBox)
{
    const CCollisionMesh* const mesh = element.Pointer();
    if (mesh == nullptr || mesh->tree.node == nullptr)
        return;
    // The tree is walked in the mesh's own axes, so the world box is first brought into them.
    treeTraverser.Traverse(mesh->tree, Convert(frame, C3DFrame::World(), worldBox));
    for (auto f = treeTraverser.Begin(); f != treeTraverser.End(); ++f)
        listeCollisionFacesEdges.push_back({&element, &frame, *f});
}

void GatherDecor(const std::string& decor, const CAABBox& worldBox)
{
    const auto entry = theCollDecorDatabase.find(decor);
    if (entry == theCollDecorDatabase.end())
        return;
    CCollisionElementSet& set = entry->second.elementSetMeshCollision;
    for (auto e = set.Begin(); e != set.End(); ++e)
        Gather(*e, e->Frame(), worldBox);
}

const SLSTCollisionFacesEdges* NearestCrossing(const V3& start, const V3& end, V3& crossing)
{
    float best = -FLT_MAX;
    const SLSTCollisionFacesEdges* kept = nullptr;
    for (const SLSTCollisionFacesEdges& c : listeCollisionFacesEdges) {
        const auto [h, code] =
            IntersectionSegmentFace(Local(*c.frame, start), Local(*c.frame, end), c.it->Pointer()->mesh, c.n, 9);
        if (code == 0)
            continue;
        // Along the probe's +y: the crossing nearest the start has the
        // largest negative difference.
        const float d = start[1] - World(*c.frame, h)[1];
        // Heights are compared in world axes because each candidate has its own frame. From a
        // start at y 10, crossings at 12 and 15 give -2 and -5, and -2 is kept; one at 9 gives 1
        // and is passed over.
        if (d < 0.0f && d > best) {
            best = d;
            kept = &c;
            crossing = h;
        }
    }
    return kept;
}

void PushOut(C3DFrame& frame, const C3DFrame& in, const V3& point, const V3& contact, float distance)
{
    const V3 away = point - contact;
    const float length = away.Length();
    if (length == 0.0f)
        return;
    // With the point 2 from the contact and a distance of 5, the factor is 1.5: a move of 3 brings
    // it to 5. A point farther than distance is drawn back.
    frame.Translate(in, away * ((distance - length) / length));
}

} // namespace collision_step
