#include "game/scenario/script_fades.h"

#include "engine/core/frame.h"
#include "game/entities/effects.h"

int gcouleur = 0;
int Idfadein = 0;
int Idfadeout = 0;
bool bfadein = false;
bool bfadeout = false;

namespace {

struct Direction {
    const char* blanc;
    const char* noir;
    int& instance;
    bool& enCours;
};

Direction In() { return {"fondu_in_blanc", "fondu_in_noir", Idfadein, bfadein}; }
Direction Out() { return {"fondu_out_blanc", "fondu_out_noir", Idfadeout, bfadeout}; }

// The fade effect of that direction and colour; null (reported by the
// effects) when it was not loaded and has no script.
CEffets* Effet(const Direction& d, int couleur) { return CEffets::GetEffectName(couleur == 0 ? d.blanc : d.noir); }

bool EnCours(const Direction& d)
{
    const CEffets* effet = Effet(d, gcouleur);
    return effet != nullptr && effet->IsActif(d.instance);
}

// A fade whose effect is missing (the effects have said so) counts as one
// that has run its course: whoever waits for its end is not held for good.
bool Fade(const Direction& d, int couleur)
{
    if (EnCours(d))
        return false;
    CEffets* effet = Effet(d, couleur);
    gcouleur = couleur;
    d.instance = effet != nullptr ? effet->Start(Vezaziz::C3DFrame::World()) : -1;
    d.enCours = true;
    return true;
}

bool EndFade(const Direction& d)
{
    if (!d.enCours || EnCours(d))
        return false;
    d.enCours = false;
    return true;
}

} // namespace

bool FadeIn(int couleur) { return Fade(In(), couleur); }
bool FadeOut(int couleur) { return Fade(Out(), couleur); }
bool EndFadeIn() { return EndFade(In()); }
bool EndFadeOut() { return EndFade(Out()); }
