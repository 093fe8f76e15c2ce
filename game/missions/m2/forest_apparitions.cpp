// The three apparitions of the forest, Mikis in "FO3", Ali in "FO7" and Gai
// in "FO9": one machine on a story variable each. The hero stepping into
// the apparition's trigger turns to it; a light comes, the apparition shows
// and speaks, then goes in the same light. An apparition met with its
// first-meeting flag clear comes once more on a later visit.
#include <array>
#include <cstdint>
#include <string>

#include "game/entities/effects.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/missions/m2/episode1.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_music.h"

namespace mission2 {

namespace {

constexpr std::array<Apparition, 3> kApparitions = {{
    {"FO3", &CInterfaceMoteur::mik_est_mort, "t_declanche_mikis", "t_mik_fo3", "t_anc_fo3", "x_mik", "tlp2_mik",
     "tlp1_mik", 1, &CInterfaceMoteur::graines_dans_mtl},
    {"FO7", &CInterfaceMoteur::ali_est_mort, "t_declanche_alimir", "t_ali_fo7", "t_anc_fo7", "x_ali", "tlp2_ali",
     "tlp1_ali", 3, &CInterfaceMoteur::krisis_est_la},
    {"FO9", &CInterfaceMoteur::gai_est_mort, "t_declanche_gai", "t_gai_fo9", "t_anc_fo9", "x_gai", "tlp2_gai",
     "tlp1_gai", 2, &CInterfaceMoteur::pot_a_chauffe},
}};

} // namespace

int32_t LanceEffet(const std::string& effet, const std::string& sur)
{
    CEffets* e = CEffets::GetEffectName(effet);
    return e != nullptr ? e->Start(sur, "", false) : -1;
}

// An effect the data lacks has ended at once: a meeting never waits for a
// light that cannot come.
bool EffetFini(const std::string& effet, int32_t instance)
{
    const CEffets* e = CEffets::GetEffectName(effet);
    return e == nullptr || !e->IsActif(instance);
}

// The game clock is not kept in a saved game: after a load it may stand
// behind the time taken before, and the wait would last as long as the play
// before the save, the hero held all the while. The second is then timed
// again from the load.
bool PlusDUneSeconde(CInterfaceMoteur* Interf)
{
    if (Interf->time_anc == 0.0f)
        return false;
    const float maintenant = Maintenant(Interf);
    if (maintenant < Interf->time_anc)
        Interf->time_anc = maintenant;
    return maintenant - Interf->time_anc > 1.0f;
}

const Apparition* ApparitionDuDecor(const std::string& decor)
{
    for (const Apparition& a : kApparitions)
        if (decor == a.decor)
            return &a;
    return nullptr;
}

void Apparait(CInterfaceMoteur* Interf, const Apparition& a)
{
    int32_t& etat = Interf->*a.etat;
    switch (etat) {
    case 0:
        if (!DansTrigger(a.declencheur, razadori))
            return;
        RunIa(razadori);
        Track(a.point);
        SendPersoObjetCommande(razadori, "Defaut", 1, false, "", "", "", "", "", "", nullptr, a.point);
        etat = 11;
        return;
    case 11:
        if (!FileVide(razadori))
            return;
        Interf->num_anc = LanceEffet("anc", a.lumiere);
        Interf->time_anc = Maintenant(Interf);
        Active(a.objet);
        LanceEffet(a.apparition, a.objet);
        JouerBruitage("jing2", a.objet, 100, 300.0f, 4000.0f, false);
        etat = 12;
        return;
    case 12:
        if (!PlusDUneSeconde(Interf))
            return;
        Interf->time_anc = 0.0f;
        etat = 1;
        return;
    case 1:
        if (!EffetFini("anc", Interf->num_anc))
            return;
        Active(a.objet);
        AfficheDialogueNB(2, 1, 4, a.dialogue, 1);
        etat = 2;
        return;
    case 2:
        if (IsModeDialogue())
            return;
        Interf->num_anc = LanceEffet("anc", a.lumiere);
        Interf->time_anc = Maintenant(Interf);
        LanceEffet(a.disparition, a.objet);
        JouerBruitage("jing1", a.objet, 100, 300.0f, 4000.0f, false);
        etat = 21;
        return;
    case 21:
        if (!PlusDUneSeconde(Interf))
            return;
        Desactive(a.objet);
        Interf->time_anc = 0.0f;
        etat = 22;
        return;
    case 22:
        if (!EffetFini("anc", Interf->num_anc))
            return;
        Track(razadori);
        if (!(Interf->*a.premiere)) {
            Interf->*a.premiere = true;
            etat = 3;
        } else {
            etat = 30;
        }
        StopIa(razadori);
        return;
    default:
        return;
    }
}

void OublieApparitions(CInterfaceMoteur* Interf)
{
    for (const Apparition& a : kApparitions)
        if (Interf->*a.etat == 3 && Interf->decors != a.decor)
            Interf->*a.etat = 0;
}

} // namespace mission2
