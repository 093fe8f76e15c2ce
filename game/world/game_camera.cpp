/*
 * Keeps the game cameras in one doubly linked list and sets up the engine camera inside each. A
 * new camera links itself behind the handle and becomes the handle; Supprime moves the handle away
 * before the object deletes itself. Searches start from the head, whichever camera they are called
 * on.
 */
#include "game/world/game_camera.h"

#include <cstring>

#include "game/common/shell_globals.h"
#include "game/world/intrusive_list.h"

CGCamera* cam_select = nullptr;
Vezaziz::CCamera* pCamera_courante = &Camera_Deplacement;

CGCamera::CGCamera(CGCamera*& liste)
{
    intrusive::LinkBehind(this, liste);
    const int w = static_cast<int>(xSize);
    const int h = static_cast<int>(ySize);
    Cam_moteur.Center(Vezaziz::CT2DVector<float>(float(xSize) * 0.5f, float(ySize) * 0.5f));
    // The last two values are the last pixel, not the size: a 640 by 480 screen gives 0, 0, 639,
    // 479.
    Cam_moteur.Viewport(Vezaziz::CViewport(0, 0, w - 1, h - 1));
    Cam_moteur.FieldOfView(3.14159265358979f * 0.4222f, w, h, w, h);
    Cam_moteur.Front(1.5f);
    Cam_moteur.Back(100000.0f);
}

void CGCamera::Supprime(CGCamera*& liste)
{
    // Read before Unlink, which clears both links. Removing the only camera leaves the handle
    // null.
    liste = previous != nullptr ? previous : next;
    intrusive::Unlink(this);
    delete this;
}

CGCamera* CGCamera::GetFirst() { return intrusive::First(this); }

CGCamera* CGCamera::GetLast() { return intrusive::Last(this); }

CGCamera* CGCamera::GetCamNum(int n)
{
    for (CGCamera* c = GetFirst(); c != nullptr; c = c->next)
        if (c->NumCamera == n)
            return c;
    return nullptr;
}

CGCamera* CGCamera::GetCameraName(const char* name)
{
    for (CGCamera* c = GetFirst(); c != nullptr; c = c->next)
        if (std::strcmp(c->NomCamera, name) == 0)
            return c;
    return nullptr;
}

void CGCamera::SetFixe(int value) { FlagsCamera = value != 0 ? FlagsCamera | fixed : FlagsCamera & ~fixed; }

void CGCamera::SetActive(int value) { FlagsCamera = value != 0 ? FlagsCamera | active : FlagsCamera & ~active; }

void CGCamera::SetName(const char* name)
{
    std::strncpy(NomCamera, name, kNameSize - 1);
    // strncpy writes no terminator when the name has 8 characters or more.
    NomCamera[kNameSize - 1] = '\0';
}
