/*
 * Keeps a process-wide list of font faces and picks one for a requested family and style.
 * Registration opens a file with FreeType and stores one entry per usable face; FindFont searches
 * those entries first and then looks for DejaVu files on disk. The list has no lock, so callers
 * must not use it from several threads at once.
 */
#include "platform/host/font_registry.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/host/data_path.h"
#include "platform/host/freetype_face.h"

namespace host {
namespace {

struct Registered {
    std::filesystem::path path;
    long index;
    std::string family;
    bool bold;
    bool italic;
};

std::vector<Registered>& Fonts()
{
    static std::vector<Registered> fonts;
    return fonts;
}

// Changes ASCII letters alone, independent of the locale; other bytes, such as those of UTF-8
// names, pass through unchanged.
std::string Lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool Contains(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

// The DejaVu family of the kind of face asked for.
std::string FallbackFile(std::string_view family, bool bold, bool italic)
{
    const std::string f = Lower(family);
    std::string base = "DejaVuSans";
    // Selects the file suffix: DejaVu Serif has Italic files, while Sans and Sans Mono call theirs
    // Oblique.
    bool serif = false;
    // Tested before the serif words, so a name matching both, such as "Roman Mono", gets the
    // monospaced face.
    if (Contains(f, "mono") || Contains(f, "courier") || Contains(f, "console") || Contains(f, "fixed"))
        base = "DejaVuSansMono";
    else if (Contains(f, "times") || Contains(f, "serif") || Contains(f, "georgia") || Contains(f, "roman") ||
             Contains(f, "garamond") || Contains(f, "book"))
        serif = (base = "DejaVuSerif", true);
    if (bold && italic)
        return base + (serif ? "-BoldItalic.ttf" : "-BoldOblique.ttf");
    if (bold)
        return base + "-Bold.ttf";
    if (italic)
        return base + (serif ? "-Italic.ttf" : "-Oblique.ttf");
    return base + ".ttf";
}

} // namespace

std::filesystem::path FallbackFontFolder() { return "/usr/share/fonts/truetype/dejavu"; }

int RegisterFontFile(const std::filesystem::path& path)
{
    FacePtr first = OpenFace(path, 0);
    if (!first)
        return 0;
    // A collection holds several faces; the clamp tries at least one and at most 64, whatever
    // count the file states.
    const long count = std::clamp<long>(first->num_faces, 1, 64);
    int added = 0;
    for (long i = 0; i < count; ++i) {
        FacePtr face = i == 0 ? std::move(first) : OpenFace(path, i);
        if (!face || !face->family_name)
            continue;
        // Stored in lower case because FindFont compares it with a lowered name. Registering a
        // file twice adds its faces twice.
        Fonts().push_back({path, i, Lower(face->family_name), (face->style_flags & FT_STYLE_FLAG_BOLD) != 0,
                           (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0});
        ++added;
    }
    return added;
}

bool UnregisterFontFile(const std::filesystem::path& path)
{
    auto& fonts = Fonts();
    const auto before = fonts.size();
    // Removes every face of the file, including repeated registrations, so adds and removes are
    // not counted against each other.
    std::erase_if(fonts, [&](const Registered& r) { return r.path == path; });
    return fonts.size() != before;
}

std::optional<FontChoice> FindFont(std::string_view family, int weight, bool italic)
{
    const std::string wanted = Lower(family);
    const bool bold = weight >= 600;
    const Registered* best = nullptr;
    int bestScore = -1;
    for (const Registered& r : Fonts()) {
        if (r.family != wanted)
            continue;
        // Weight outranks slant: for bold italic, a bold upright face scores 2 and a regular
        // italic one 1, so the bold face wins.
        const int score = (r.bold == bold ? 2 : 0) + (r.italic == italic ? 1 : 0);
        // Starting from -1 lets a face that matches neither style win with 0; on a tie the face
        // registered first stays.
        if (score > bestScore) {
            best = &r;
            bestScore = score;
        }
    }
    if (best)
        return FontChoice{best->path, best->index, best->bold, best->italic};
    std::error_code error;
    const std::filesystem::path styled = FallbackFontFolder() / FallbackFile(family, bold, italic);
    // The error_code overload reports a missing folder as false instead of throwing.
    if (std::filesystem::is_regular_file(styled, error))
        return FontChoice{styled, 0, bold, italic};
    const std::filesystem::path plain = FallbackFontFolder() / "DejaVuSans.ttf";
    // Returns false for both styles even if they were requested, because the flags describe the
    // face itself.
    if (std::filesystem::is_regular_file(plain, error))
        return FontChoice{plain, 0, false, false};
    return std::nullopt;
}

} // namespace host

int AddFontResourceA(LPCSTR name)
{
    if (!name)
        return 0;
    const std::optional<std::filesystem::path> path = host::ResolveDataPath(name);
    return path ? host::RegisterFontFile(*path) : 0;
}

BOOL RemoveFontResourceA(LPCSTR name)
{
    if (!name)
        return FALSE;
    const std::optional<std::filesystem::path> path = host::ResolveDataPath(name);
    return path && host::UnregisterFontFile(*path) ? TRUE : FALSE;
}
