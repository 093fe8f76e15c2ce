#include "platform/host/freetype_face.h"

namespace host {
namespace {

struct LibraryOwner {
    FT_Library library = nullptr;
    LibraryOwner()
    {
        if (FT_Init_FreeType(&library) != 0)
            library = nullptr;
    }
    ~LibraryOwner()
    {
        if (library)
            FT_Done_FreeType(library);
    }
};

} // namespace

FT_Library FreeTypeLibrary()
{
    static LibraryOwner owner;
    return owner.library;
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
