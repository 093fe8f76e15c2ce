/*
 * Keeps the running time of an elementary effect and turns it into a frame number. Start resets
 * the time, PasDeTemps adds to it at each step, and FrameEffet reads it; TempsObjet supplies a
 * scripted object's time instead.
 */
#include "game/entities/effects_elementary.h"

#include <climits>

#include "game/entities/objet.h"

CEffetsspeciaux::CEffetsspeciaux(const CEffetsspeciaux& other)
    : Actif(other.Actif), fini(other.fini), cible(other.cible), iFrameRate(other.iFrameRate),
      iDureeMax(other.iDureeMax), currentFrame(other.currentFrame), LastFrame(other.LastFrame), obj(other.obj),
      pers(other.pers), stoptime(other.stoptime)
{
}

void CEffetsspeciaux::Stop()
{
    Actif = false;
    fini = true;
    time.Stop();
}

void CEffetsspeciaux::FrameRate(int n)
{
    iFrameRate = n;
    if (obj != nullptr)
        obj->SetTimeInterval(n);
}

void CEffetsspeciaux::Start()
{
    currentTime = 0.0;
    Actif = true;
    fini = false;
    time.Start();
}

void CEffetsspeciaux::PasDeTemps()
{
    if (stoptime) {
        stoptime = false;
        return;
    }
    currentTime += time.Time();
    // Restarted after each reading so that no interval counts twice. After a Wait the clock is
    // left running: two steps 0.1 s apart add 0, then 0.2.
    time.Start();
}

int CEffetsspeciaux::FrameEffet() const
{
    // At 30 frames per second, 0.55 s gives 16.5, so frame 16. The limit is tested before the
    // cast, as converting an out-of-range double is undefined.
    const double frame = iFrameRate * currentTime;
    return frame >= INT_MAX ? INT_MAX : static_cast<int>(frame);
}

bool CEffetsspeciaux::TempsObjet(int& frame) const
{
    if (cible != effet_objet || obj == nullptr || obj->GetType() == nullptr || !obj->GetType()->IsScript())
        return false;
    const double tim = obj->GetLastFrame();
    frame = tim >= INT_MAX ? INT_MAX : tim < 0.0 ? 0 : static_cast<int>(tim);
    return true;
}
