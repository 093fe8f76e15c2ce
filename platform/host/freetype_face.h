// FreeType faces with owners. The library is made on first use and lives
// until the process ends; text is measured and drawn on the main thread only.
#pragma once

#include <filesystem>
#include <memory>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace host {

struct FaceCloser {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using FacePtr = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceCloser>;

// Null when FreeType cannot start.
FT_Library FreeTypeLibrary();

// Face index of the file, or null when it is not a font FreeType reads.
FacePtr OpenFace(const std::filesystem::path& path, FT_Long index = 0);

} // namespace host
