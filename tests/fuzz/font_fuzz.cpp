// Font files from the data folder: added as the game adds its fonts, then
// chosen by the family they name, measured and drawn as GDI text. Whatever
// the file holds, it is refused or it measures and draws inside the target.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/host/data_path.h"
#include "platform/host/font_registry.h"
#include "platform/host/freetype_face.h"
#include "platform/host/gdi_dc.h"
#include "platform/host/gdi_font.h"
#include "platform/host/gdi_text.h"
#include "tests/fuzz/scratch_folder.h"

namespace {

// Writes the input as a font file in a scratch folder, registers it, reads its family name and
// uses that name to create GDI fonts, which are measured and drawn into a small 16-bit picture in
// memory. An input that the registration refuses ends there. The font is removed at the end, so
// that its registration does not carry over to the next input.
const std::string& Folder()
{
    static const fuzz::ScratchFolder folder("font");
    return folder.path();
}

void Exercise(HDC dc, const std::string& family, int height, int width, int weight, DWORD italic, DWORD quality)
{
    HFONT font = CreateFontA(height, width, 0, 0, weight, italic, 1, 1, DEFAULT_CHARSET, 0, 0, quality, 0,
                             family.c_str());
    if (!font)
        return;
    SelectObject(dc, font);
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    std::string text;
    for (int c = 1; c < 256; ++c)
        text.push_back(static_cast<char>(c));
    SIZE size{};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    ABC widths[256];
    GetCharABCWidthsA(dc, 0, 255, widths);
    // The negative x here and the negative y below start the text outside the target. The second
    // call draws 40 bytes from index 60, which are codes 61 to 100.
    TextOutA(dc, -7, 3, "Ag\xE9W", 4);
    TextOutA(dc, 5, -2, text.c_str() + 60, 40);
    // GDI does not allow a font to be deleted while a DC has it selected, so the default one goes
    // in first.
    SelectObject(dc, host::DefaultFont());
    DeleteObject(font);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = Folder() + "/Fonts/f.ttf";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    if (AddFontResourceA("Fonts\\F.TTF") <= 0)
        return 0;
    std::string family;
    if (host::FacePtr face = host::OpenFace(path, 0); face && face->family_name)
        family = face->family_name;
    std::vector<std::uint16_t> pixels(64 * 24, 0x7FFF);
    host::DCTarget target;
    target.pixels = reinterpret_cast<std::uint8_t*>(pixels.data());
    target.width = 64;
    target.height = 24;
    target.pitch = 64 * 2;
    HDC dc = host::CreateMemoryDC(target);
    Exercise(dc, family, 16, 0, FW_NORMAL, 0, ANTIALIASED_QUALITY);
    // A negative height asks for a character height, a positive one for a cell height; 30 is more
    // than the target's 24 rows.
    Exercise(dc, family, -30, 9, FW_BOLD, 1, NONANTIALIASED_QUALITY);
    DeleteDC(dc);
    RemoveFontResourceA("Fonts\\F.TTF");
    return 0;
}
