// The common base of the 2-D screens drawn over the game picture (the
// overlay, the inventory screen, the dialog box): the resolution the screen
// was made for and the nearest standard layout, a copy of the screen taken
// when it opens (its background), and a small 3-D set-up (a camera over the
// whole screen and a depth buffer of its size) with which it draws 3-D
// objects over its 2-D picture through the software rasterizer, whatever
// the game's own rendering path. Screens derive from it privately.
#pragma once

#include <vector>

#include "engine/core/vector.h"
#include "engine/render/camera.h"
#include "engine/render/surface.h"
#include "engine/render/system_memory_surface.h"

class CInterface {
public:
    // The layouts the screens are drawn for; another width is held as it is.
    enum EResolution : int { unknown = 0, res_640_480 = 640, res_800_600 = 800, res_1024_768 = 1024 };
    // Keys and turns of the derived screens.
    enum EDirection : int {
        none = 0,
        plus = -1,
        minus = 1,
        right = 1,
        left = -1,
        up = 2,
        down = 3,
        monte = 3,
        descend = 2,
        grossit = 4,
        reduit = 5,
    };
    // Fields of view, degrees.
    enum ECamera : int { fovLarge = 76, fovThin = 45 };

    // Made for the window's current surface, whose picture it copies.
    CInterface();
    ~CInterface();
    CInterface(const CInterface&) = delete;
    CInterface& operator=(const CInterface&) = delete;

    void Init3DStuff();
    void Free3DStuff();
    EResolution GetResolution() const { return resolution; }
    // The standard screen size nearest in ratio to a width: 640 by 480, 800
    // by 600 or 1024 by 768; between two, the larger.
    static Vezaziz::CT2DVector<int> ResolutionProche(int width);
    // Begins (begin true) or ends a pass of the software 3-D pipeline into
    // target, over the interface's depth buffer; the transparent faces the
    // draws between collect are drawn, farthest first, at its end.
    void OnAir(Vezaziz::CSurface& target, bool begin);

    // Saved clocks of an interface that stops the game's (the dialog box).
    static double backup_time_game;
    static std::vector<double> backup_time_effet_sorts;

protected:
    EResolution resolution;
    Vezaziz::CT2DVector<int> resolutionProche;
    bool bStretch = false;
    float coefStretch = 1.0f;
    Vezaziz::CSystemMemorySurface surfaceBuffer;
    Vezaziz::CSystemMemorySurface surfaceFond;
    Vezaziz::CCamera camera;
};
