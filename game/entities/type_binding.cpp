/*
 * Connects an entity to its type: finds or builds the type, then poses, searches or measures the
 * entity's model. IsSquelette decides which set is used: a skinned type moves its skeleton, any
 * other its display set. The sets are the caller's, so the type itself is only read when posing.
 */
#include "game/entities/type_binding.h"

#include "engine/core/geometry_bounding_box.h"
#include "engine/core/hierarchy.h"

using namespace Vezaziz;

CType* FindOrBuildType(CType** list, const std::string& name, int kind, bool meshCollision)
{
    // Any member of the list will do as a start, since GetTypeName goes back to the first.
    if (*list != nullptr)
        if (CType* const found = (*list)->GetTypeName(name.c_str(), kind))
            return found;
    // The constructor links the new type and makes *list designate it.
    return new CType(list, name.c_str(), kind, meshCollision);
}

void PlayState(const CType& type, const std::string& state, float t, CSkeletonElementSet& squelette,
               CMeshElementSet& anim)
{
    const CAnimationPointerSet* const set = type.GetAnimSet(state);
    if (set == nullptr)
        return;
    if (type.IsSquelette())
        PlayAnimationSet(*set, t, squelette, 31);
    else
        PlayAnimationSet(*set, t, anim, 31);
}

C3DFrame* FindModelFrame(const CType* type, CSkeletonElementSet& squelette, CMeshElementSet& anim,
                         const std::string& name)
{
    if (type == nullptr)
        return nullptr;
    return type->IsSquelette() ? FindElementFrame(squelette, name) : FindElementFrame(anim, name);
}

COBBox ModelBox(const CType& type, CSkeletonElementSet& squelette, CMeshElementSet& anim)
{
    if (!type.IsSquelette())
        return OrientedBoundingBox(C3DFrame::World(), anim);
    // Walking backwards, the first element that has a mesh is the last mesh; elements without one
    // are passed over.
    for (auto e = anim.ReverseBegin(); e != anim.ReverseEnd(); ++e)
        if (e->Pointer() != nullptr)
            return OrientedBoundingBox(C3DFrame::World(), squelette, *e->Pointer());
    return COBBox();
}

bool NamePieceIs(const std::string& name, std::size_t first, std::size_t count,
                 std::initializer_list<const char*> words)
{
    // substr throws when first lies beyond the end. At first equal to the size the piece is empty;
    // for "abcde", first 3 and count 4 give "de".
    if (name.size() < first)
        return false;
    const std::string_view piece = std::string_view(name).substr(first, count);
    for (const char* word : words)
        if (piece == word)
            return true;
    return false;
}
