/*
 * Reads font files into a caller's buffer and installs a font, with its sizes, into shared state.
 */
#include "engine/render/bitmap_font.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/host/data_path.h"

namespace Vezaziz {

int sizeFontX = 10;
int sizeFontY = 16;

void LoadFNT(std::string fileName, unsigned char* font)
{
    host::FilePtr file = host::OpenDataFile(fileName, "rb");
    if (!file)
        return;
    std::size_t n = std::fread(font, 1, kFontBytes, file.get());
    if (n == 0)
        return;
    // n is at least 1 here, so font[n - 1] exists; a full file gives a fill of zero bytes.
    std::memset(font + n, font[n - 1], kFontBytes - n);
}

void Font(const unsigned char* font, int sizeX, int sizeY)
{
    std::memcpy(fontTable.data(), font, kFontBytes);
    sizeFontX = sizeX;
    sizeFontY = std::clamp(sizeY, 0, 16);
}

} // namespace Vezaziz
