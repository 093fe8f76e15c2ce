#include "platform/host/freetype_face.h"

namespace host {

// Never freed: faces held by static objects may be closed at exit after
// any destructor of ours would have run.
FT_Library FreeTypeLibrary()
{
    static FT_Library library = [] {
        FT_Library l = nullptr;
        return FT_Init_FreeType(&l) == 0 ? l : nullptr;
    }();
    return library;
}
FacePtr OpenFace(const std::filesystem::path& path, FT_Long index)
{
    FT_Library library = FreeTypeLibrary();
    FT_Face face = nullptr;
    if (!library || FT_New_Face(library, path.c_str(), index, &face) != 0)
        return nullptr;
    if (!FT_IS_SCALABLE(face)) {
        FT_Done_Face(face);
        return nullptr;
    }
    return FacePtr(face);
}

} // namespace host
