// The tile floor of "EPR": each of its 36 tiles speaks its line when the
// hero comes near it, and the tile under a wrong answer sinks. The tile
// whose line was triggered last is kept in etat_hero (0 for none), so that
// each approach plays once; values of 100 and above belong to the game-over
// sequence, which silences the floor for good.
#include <cstdio>

#include "game/common/dialogue.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_positions.h"
#include "game/missions/m2/episode3.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_music.h"
#include "game/state/interface_moteur.h"

namespace mission2 {

std::string NomDalle(int numero)
{
    char nom[8];
    std::snprintf(nom, sizeof nom, "x_d%02d", numero);
    return nom;
}

int DalleProche()
{
    for (int n = 1; n <= kNombreDeDalles; ++n)
        if (Distance(razadori, NomDalle(n)) < kRayonDalle)
            return n;
    return 0;
}

} // namespace mission2

bool AfficheRepliqueNB(uint8_t mission, uint8_t episode, uint8_t sequence, uint8_t evenement, uint8_t dialogue,
                       uint8_t replique)
{
    if (pClassDialogue == nullptr)
        return false;
    CInterfaceMoteur& I = InterfaceMoteur;
    if (I.Mode() & CInterfaceMoteur::kModeDialogue)
        return false;
    I.Mode(static_cast<uint8_t>(I.Mode() | CInterfaceMoteur::kModeDialogueNB));
    if (pClassDialogue->PlayReplique(mission, episode, sequence, evenement, dialogue, replique))
        return true;
    // No line started: nothing will end it and clear the bit, which would
    // leave the subject keys cutting no line and every later line without
    // its commands given back.
    I.Mode(static_cast<uint8_t>(I.Mode() & ~CInterfaceMoteur::kModeDialogueNB));
    return false;
}

void GereAffichageDalles(CInterfaceMoteur* Interf)
{
    using namespace mission2;
    const int32_t retenue = Interf->etat_hero;
    if (retenue >= 1 && retenue <= kNombreDeDalles && Distance(razadori, NomDalle(retenue)) > kRayonDalle &&
        !IsModeDialogue())
        Interf->etat_hero = 0;
    if (Interf->etat_hero != 0)
        return;
    if (const int n = DalleProche(); n != 0) {
        AfficheRepliqueNB(2, 3, 3, 13, 1, kRepliqueDesDalles[static_cast<std::size_t>(n - 1)]);
        Interf->etat_hero = n;
    }
}

void GereChuteDalles(CInterfaceMoteur* Interf)
{
    const int n = mission2::DalleProche();
    if (n == 0)
        return;
    JouerBruitage("disp_plateau", razadori, 100, 300.0f, 4000.0f, false);
    SendPersoObjetCommande(razadori, "Marcher", 1, true);
    SendPersoObjetCommande(mission2::NomDalle(n), "Descend", 1, true);
    Interf->GameOver = 1;
}
