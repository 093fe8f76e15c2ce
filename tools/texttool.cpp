// texttool: lays out and draws a paragraph with the text manager.
//   texttool [--font FILE] [--size N] [--width W] [--justify] TEXT OUT.tga
// The font file is made known to this process only; without one the face
// "Arial" is asked for and its stand-in is used. The picture is W pixels
// wide (default 320) and as tall as the text, white on black.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/system_memory_surface.h"
#include "engine/render/tga.h"
#include "media/text/surface_dc.h"
#include "media/text/text_manager.h"
#include "platform/host/font_registry.h"
#include "platform/host/freetype_face.h"
#include "platform/host/gdi_font.h"

using namespace Vezaziz;

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: texttool [--font FILE] [--size N] [--width W] [--justify] TEXT OUT.tga\n");
    return 2;
}

bool Number(const char* text, int low, int high, int& value)
{
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (*end != '\0' || v < low || v > high)
        return false;
    value = static_cast<int>(v);
    return true;
}

// Lays out (and, with drawing on, draws) the text; the bottom of the last
// line.
int Layout(CTextManager& manager, CSurface& surface, HFONT font, VTDFormatInfos* infos)
{
    CSurfaceDC dc(surface);
    manager.Font().Use(dc.Get(), font);
    if (!manager.DrawTextA(dc.Get(), infos))
        return -1;
    RECT last{};
    return infos && infos->GetRect(infos->GetLineNumber() - 1, &last) ? last.bottom : 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::string fontFile, text, output;
    int size = 20, width = 320;
    bool justify = false;
    std::vector<std::string> rest;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--font" && i + 1 < argc)
            fontFile = argv[++i];
        else if (a == "--size" && i + 1 < argc) {
            if (!Number(argv[++i], 4, 400, size))
                return Usage();
        } else if (a == "--width" && i + 1 < argc) {
            if (!Number(argv[++i], 8, 8192, width))
                return Usage();
        } else if (a == "--justify")
            justify = true;
        else
            rest.push_back(a);
    }
    if (rest.size() != 2)
        return Usage();
    text = rest[0];
    output = rest[1];

    std::string face = "Arial";
    if (!fontFile.empty()) {
        host::FacePtr probe = host::OpenFace(fontFile);
        if (!probe || !probe->family_name || host::RegisterFontFile(fontFile) == 0) {
            std::fprintf(stderr, "texttool: %s: not a font\n", fontFile.c_str());
            return 1;
        }
        face = probe->family_name;
    }

    CTextManager manager;
    manager.Initialize(VORNTD_VERSION);
    manager.Font().Height() = size;
    manager.Font().Width() = 0;
    manager.Font().Face() = face;
    manager.Font().Quality() = ANTIALIASED_QUALITY;
    HFONT font = manager.Font().Create();
    if (!font) {
        std::fprintf(stderr, "texttool: no font for \"%s\"\n", face.c_str());
        return 1;
    }
    manager.Text().text = text.c_str();
    manager.Text().textlen = static_cast<int>(text.size());
    manager.Text().fcolor = RGB(255, 255, 255);
    manager.Format().hformat = justify ? VTD_hjustify : VTD_left;
    manager.Page().area = RECT{0, 0, width, 1 << 20};

    // First the height, without drawing.
    CSystemMemorySurface probe(1, 1, CPixelFormat(CPixelFormat::r5g5b5));
    manager.DisplayOn() = false;
    VTDFormatInfos infos;
    const int height = Layout(manager, probe, font, &infos);
    if (height < 0) {
        std::fprintf(stderr, "texttool: %s\n", manager.GetLastErrorString());
        return 1;
    }
    CSystemMemorySurface picture(static_cast<unsigned>(width), static_cast<unsigned>(std::max(height, 1)),
                                 CPixelFormat(CPixelFormat::r5g5b5));
    manager.DisplayOn() = true;
    manager.Page().area.bottom = std::max(height, 1);
    Layout(manager, picture, font, nullptr);
    DeleteObject(font);

    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    SaveTGA(out, picture);
    out.close();
    if (!out) {
        std::fprintf(stderr, "texttool: %s: write failed\n", output.c_str());
        return 1;
    }
    std::printf("%s: %u lines, %d x %d -> %s\n", face.c_str(), infos.GetLineNumber(), width, height, output.c_str());
    return 0;
}
