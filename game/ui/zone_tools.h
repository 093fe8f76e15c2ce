// Tools of the click-zone editor: the zones drawn with their corners,
// centres, numbers and angles over the picture through the current camera,
// a short list of text lines at the top left of the screen, and the name of
// a panorama's picture made from its movie's name. The game itself does not
// call them.
#pragma once

#include <array>
#include <string>

#include "engine/core/color.h"
#include "engine/core/vector.h"
#include "engine/render/surface.h"
#include "game/ui/menu_zones.h"

// draw_zones_edit display flags.
inline constexpr long kZoneShowNumber = 0x01;   // the current zone's number at the selected corner
inline constexpr long kZoneShowCorners = 0x02;  // a square at every corner, red at the selected one
inline constexpr long kZoneShowCentre = 0x08;   // a square and the two angles at the centre
inline constexpr long kZoneShowText = 0x10;     // the text name when the first corner is selected
inline constexpr long kZoneOnlyCurrent = 0x20;  // the current zone alone

// alpha = atan2(z, x), beta = atan2(y, |(x, z)|), radians.
void C3DVector_to_angles(Vezaziz::CT3DVector<float> vect, float* alpha, float* beta);
// The sum of the zone's corners: a direction towards its middle; zero for a
// null zone.
Vezaziz::CT3DVector<float> calc_centre_zone(ST_zone3d* zone);
void draw_zones_edit(ST_zone3d* premiere_zone, Vezaziz::CSurface& surface, long display_flags,
                     ST_pts* selected_point);
// A small square, 0.6 degree across, round a direction taken as a point of
// the world.
void Draw3D_carre(Vezaziz::CSurface& surface, const Vezaziz::CT3DVector<float>& vect, Vezaziz::CRGBAColor color);

// The text lines; an empty line ends the list.
inline constexpr std::size_t kTxtInfoLines = 64;
inline constexpr std::size_t kTxtInfoLength = 256;
extern std::array<std::string, kTxtInfoLines> txt_info;
void clr_txt3D_info();
// Appends a printf-formatted line; dropped when the list is full or the
// line has kTxtInfoLength - 1 characters or more.
void add_txt3D_info(const char* txt, ...);
// Line i at (5, 5 + 20 i), white.
void aff_txt3D_info(Vezaziz::CSurface& ma_surface);

// The movie's name without its last eight characters (a four-digit number
// and ".kvf"), then the two-letter view prefix, the number and ".tga":
// "wint0001.kvf" with "in" gives "wintin0001.tga". Empty for a name of
// fewer than eight characters.
std::string t3d_kvf_to_tga(const std::string& kvf_name, const std::string& view_prefixe);
