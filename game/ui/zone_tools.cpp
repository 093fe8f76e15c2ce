/*
 * Draws click zones as closed outlines seen from the current camera, keeps a short list of text
 * lines to print over the picture, and derives a picture's file name from a movie's name.
 * draw_zones_edit picks the zones and DrawZone renders each one, with the display flags choosing
 * the extra marks. The text lines live in the shared array txt_info: clr_txt3D_info empties it,
 * add_txt3D_info fills it from the front and aff_txt3D_info prints it up to the first empty slot.
 */
#include "game/ui/zone_tools.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "engine/core/frame.h"
#include "engine/core/rotation.h"
#include "engine/core/viewport.h"
#include "engine/render/debug3d.h"
#include "engine/render/draw2d.h"
#include "game/common/shell_globals.h"
#include "game/world/game_camera.h"

using Vezaziz::C3DFrame;
using Vezaziz::CRGBAColor;
using Vezaziz::CT3DVector;

std::array<std::string, kTxtInfoLines> txt_info;

namespace {

constexpr float kPi = 3.14159265358979f;

const CRGBAColor kCentreColour(255, 200, 100, 255);
const CRGBAColor kSelectedColour(255, 0, 0, 255);

CT3DVector<float> Corner(const ST_pts& p) { return CT3DVector<float>(p.x, p.y, p.z); }

Vezaziz::CViewport Screen()
{
    // The right and bottom edges are inclusive: a 640 by 480 screen gives 0 to 639 and 0 to 479.
    return Vezaziz::CViewport(0, 0, static_cast<int>(xSize) - 1, static_cast<int>(ySize) - 1);
}

CRGBAColor OutlineColour(ST_zone3d* zone)
{
    // Concavity shows in both colour pairs: white against yellow for the current zone, cyan
    // against orange for the others.
    const bool concave = is_concave(zone) != 0;
    if (zone == current_zone)
        return concave ? CRGBAColor(255, 255, 255, 255) : CRGBAColor(255, 200, 50, 255);
    return concave ? CRGBAColor(0, 255, 255, 255) : CRGBAColor(255, 90, 40, 255);
}

void Text(Vezaziz::CSurface& surface, const CT3DVector<float>& at, const char* text, const CRGBAColor& colour)
{
    Vezaziz::Draw3DText(surface, *pCamera_courante, C3DFrame::World(), at, text, Screen(), colour);
}

void DrawZone(ST_zone3d* zone, Vezaziz::CSurface& surface, long flags, ST_pts* selected)
{
    const CT3DVector<float> centre = calc_centre_zone(zone);
    if (flags & kZoneShowCentre) {
        Draw3D_carre(surface, centre, kCentreColour);
        float alpha = 0.0f, beta = 0.0f;
        C3DVector_to_angles(centre, &alpha, &beta);
        char angles[64];
        std::snprintf(angles, sizeof angles, "a=%0.2f b=%0.2f", alpha * 180.0f / kPi, beta * 180.0f / kPi);
        Text(surface, centre, angles, kCentreColour);
    }
    if ((flags & kZoneShowText) && selected != nullptr && selected == zone->points)
        Text(surface, centre, zone->id_texte, kCentreColour);

    const CRGBAColor outline = OutlineColour(zone);
    // Corners are stored as offsets from the viewer, so the camera's world position is added
    // before they are drawn as world points.
    const CT3DVector<float> eye = pCamera_courante->Frame().Translation(C3DFrame::World());
    for (ST_pts* p = zone->points; p != nullptr; p = p->next_point) {
        // The last corner joins back to the first, which closes the outline.
        ST_pts* n = p->next_point != nullptr ? p->next_point : zone->points;
        const CT3DVector<float> at = eye + Corner(*n);
        Vezaziz::Draw3DLine(surface, *pCamera_courante, C3DFrame::World(), eye + Corner(*p), at, Screen(), outline);
        // Marks go on the end of each edge, so every corner is marked once: corners A, B, C are
        // marked in the order B, C, A. The selected corner is recognised by address, not by
        // position.
        if (n == selected) {
            if (flags & kZoneShowCorners)
                Draw3D_carre(surface, at, kSelectedColour);
            if ((flags & kZoneShowNumber) && current_zone != nullptr) {
                char number[16];
                std::snprintf(number, sizeof number, "%d", static_cast<int>(current_zone->numero));
                Text(surface, at, number, kSelectedColour);
            }
        } else if (flags & kZoneShowCorners) {
            Draw3D_carre(surface, at, outline);
        }
    }
}

} // namespace

void C3DVector_to_angles(CT3DVector<float> vect, float* alpha, float* beta)
{
    // For (0, 1, 1), alpha is 90 degrees and beta 45 once converted from radians.
    const float x = vect.iC[0], y = vect.iC[1], z = vect.iC[2];
    *alpha = std::atan2(z, x);
    *beta = std::atan2(y, std::sqrt(x * x + z * z));
}

CT3DVector<float> calc_centre_zone(ST_zone3d* zone)
{
    // The sum is not divided by the number of corners, so only its direction is meaningful: (1, 0,
    // 1) and (1, 0, -1) give (2, 0, 0).
    CT3DVector<float> sum(0.0f, 0.0f, 0.0f);
    if (zone != nullptr)
        for (ST_pts* p = zone->points; p != nullptr; p = p->next_point)
            sum += Corner(*p);
    return sum;
}

void draw_zones_edit(ST_zone3d* premiere_zone, Vezaziz::CSurface& surface, long display_flags,
                     ST_pts* selected_point)
{
    if (pCamera_courante == nullptr)
        return;
    // In this mode premiere_zone is ignored, and nothing is drawn when no zone is current.
    if (display_flags & kZoneOnlyCurrent) {
        if (current_zone != nullptr)
            DrawZone(current_zone, surface, display_flags, selected_point);
        return;
    }
    for (ST_zone3d* zone = premiere_zone; zone != nullptr; zone = zone->next_zone)
        DrawZone(zone, surface, display_flags, selected_point);
}

void Draw3D_carre(Vezaziz::CSurface& surface, const CT3DVector<float>& vect, CRGBAColor color)
{
    if (pCamera_courante == nullptr)
        return;
    // h is horizontal and perpendicular to vect; for (0, 0, 5) it is (-5, 0, 0). It vanishes when
    // vect has neither x nor z.
    CT3DVector<float> h(-vect.iC[2], 0.0f, vect.iC[0]);
    if (h.SquareLength() == 0.0f)  // straight up or down: any horizontal axis
        h = CT3DVector<float>(1.0f, 0.0f, 0.0f);
    // v is perpendicular to both vect and h. As h is not zero by now, v is zero only for a zero
    // vect, which has no direction to draw round.
    const CT3DVector<float> v = Vezaziz::CrossProduct(vect, h);
    if (v.SquareLength() == 0.0f)
        return;
    constexpr float kTurn = kPi / 300.0f;
    const auto corner = [&](float a, float b) {
        return Vezaziz::C3DRotation(v, b) * (Vezaziz::C3DRotation(h, a) * vect);
    };
    // The corners follow the perimeter, so joining each to the next, and the fourth to the first,
    // draws four sides and no diagonal.
    const CT3DVector<float> corners[4] = {corner(kTurn, kTurn), corner(kTurn, -kTurn), corner(-kTurn, -kTurn),
                                          corner(-kTurn, kTurn)};
    for (int i = 0; i < 4; ++i)
        Vezaziz::Draw3DLine(surface, *pCamera_courante, C3DFrame::World(), corners[i], corners[(i + 1) % 4],
                            Screen(), color);
}

void clr_txt3D_info()
{
    for (std::string& line : txt_info)
        line.clear();
}

void add_txt3D_info(const char* txt, ...)
{
    char line[kTxtInfoLength];
    std::va_list args;
    va_start(args, txt);
    const int length = std::vsnprintf(line, sizeof line, txt, args);
    va_end(args);
    // vsnprintf returns the length the whole text needs, even when it was cut, or a negative value
    // on error. The longest line kept has 254 characters.
    if (length < 0 || static_cast<std::size_t>(length) >= kTxtInfoLength - 1)
        return;
    // Takes the first empty slot. A text that formats to nothing leaves that slot empty, so the
    // next call uses it again.
    for (std::string& slot : txt_info)
        if (slot.empty()) {
            slot = line;
            return;
        }
}

void aff_txt3D_info(Vezaziz::CSurface& ma_surface)
{
    for (std::size_t i = 0; i < txt_info.size() && !txt_info[i].empty(); ++i)
        Vezaziz::Draw2DText(ma_surface, Vezaziz::CT2DVector<int>(5, 5 + 20 * static_cast<int>(i)), txt_info[i].c_str(),
                            CRGBAColor(255, 255, 255, 255));
}

std::string t3d_kvf_to_tga(const std::string& kvf_name, const std::string& view_prefixe)
{
    // Guards the unsigned subtraction below, which would wrap round for a shorter name.
    if (kvf_name.size() < 8)
        return {};
    // Exactly eight characters give base 0, so "0001.kvf" with "in" becomes "in0001.tga". The
    // extension itself is not checked.
    const std::size_t base = kvf_name.size() - 8;
    return kvf_name.substr(0, base) + view_prefixe + kvf_name.substr(base, 4) + ".tga";
}
