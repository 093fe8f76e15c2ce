// What the 3-D menu asks of the frame loop below its pages: one frame of
// the game's keys, panorama, entities and objects, drawn behind the menu
// and prepared for the next. The shell fills it as the program starts;
// until then an entry reports that it is missing.
#pragma once

struct SFrameServices {
    void (*GereTouche)();
    void (*RenderWarp)();
    void (*Render3D)();
    void (*GereObjet)();
    void (*PreRender3D)();
};

SFrameServices& FrameServices();
