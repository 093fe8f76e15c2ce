#include "game/entities/type_binding.h"

#include "engine/core/hierarchy.h"

using namespace Vezaziz;

CType* FindOrBuildType(CType** list, const std::string& name, int kind, bool meshCollision)
{
    if (*list != nullptr)
        if (CType* const found = (*list)->GetTypeName(name.c_str(), kind))
            return found;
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

bool NamePieceIs(const std::string& name, std::size_t first, std::size_t count,
                 std::initializer_list<const char*> words)
{
    if (name.size() < first)
        return false;
    const std::string_view piece = std::string_view(name).substr(first, count);
    for (const char* word : words)
        if (piece == word)
            return true;
    return false;
}
