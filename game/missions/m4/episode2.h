// Episode 2 of mission 4, the Elysian Fields "CEL": what its level code
// shares. Every scene works on the game-state object the frame was given
// (none keeps it); all their state lives in its story variables (the M4E2
// group and the mission's common members), saved with the game.
#pragma once

#include <string>

#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/state/interface_moteur.h"

namespace m4e2 {

// ---- The frame ----

// Sequence 0, in one frame: the mission's cast, the decor "CEL", the
// second cast block, the hero at his origin, steering and followed; then
// sequence 1, or the chapter menu (123) on a direct entry.
void Sequence0(CInterfaceMoteur* Interf);
// Sequence 123, the developers' chapter menu (100, 100, 4, 2, 1 to 6).
void Sequence123(CInterfaceMoteur* Interf);
// One frame of sequence 1: every scene in turn, then the action and use
// commands shared out among them, then the souls' follow-up lists.
void Sequence1(CInterfaceMoteur* Interf);
// The two command chains: the first case that applies takes the press.
void ChaineAction(CInterfaceMoteur* Interf);
void ChaineUtiliser(CInterfaceMoteur* Interf);

// ---- Charon's boat and the flute ----

// The call (the flute at the landing, or the action command by the
// waiting boat), the flute's progress and one step of etat_charon.
void BarqueDeCharon(CInterfaceMoteur* Interf);

// ---- The vineyard servants ----

// A new chore, the escort flags, then the four routines and watches.
void Serviteurs(CInterfaceMoteur* Interf);
// The action command: a servant close and in sight talks to the hero
// (false when none is); inside the vineyard, the wine skin.
bool ActionServiteurs(CInterfaceMoteur* Interf);
void ActionDansLaVigne(CInterfaceMoteur* Interf);

// ---- The bread girl, the loaves and the flour ----

// While the hero carries one loaf under camera 16, the other lies ready.
void EchangeDesPains(CInterfaceMoteur* Interf);
// One step of etat_fille_pain, then the 50-second bread timer.
void FilleAuPain(CInterfaceMoteur* Interf);
// The girl within 200 and in sight; false when she is not.
bool ActionFilleAuPain(CInterfaceMoteur* Interf);
bool UtiliserFilleAuPain(CInterfaceMoteur* Interf);
// The loaves and the flour picked up; false when none could be.
bool ActionRamassage(CInterfaceMoteur* Interf);

// ---- The walking soul and the pond souls ----

// One step of etat_amemorte39.
void AmeQuiSePromene(CInterfaceMoteur* Interf);
// The walking soul close while it walks, or in front: false when not.
bool ActionAmeQuiSePromene(CInterfaceMoteur* Interf);
// A pond soul in front of the hero: false when none is.
bool ActionAmesEtang(CInterfaceMoteur* Interf);
bool UtiliserAmesEtang(CInterfaceMoteur* Interf);

// ---- The cedar and cliff souls, the view from the cliff ----

// The look-down at the cliff's edge "t_falaise".
void VueDeLaFalaise(CInterfaceMoteur* Interf);
// A cedar soul, else a cliff soul, in front of the hero: false when none.
bool ActionAmesCedreFalaise(CInterfaceMoteur* Interf);
bool UtiliserAmesCedreFalaise(CInterfaceMoteur* Interf);
// The groups' second lists, by evenement 30 to 33.
void SuiteDesSujets(CInterfaceMoteur* Interf);

// ---- Shorthands ----

// The game time in seconds, as the story variables keep it.
inline float Temps(const CInterfaceMoteur* Interf) { return static_cast<float>(Interf->time_game.Time()); }

// Nothing queued, nothing playing (false for a name of no character).
inline bool FileVide(const std::string& perso)
{
    const CPerso* p = IsPerso(perso);
    return p != nullptr && p->liste_action.empty();
}

// The command queued with no callback and no target.
inline void Envoie(const std::string& ent, const std::string& commande, int fois = 1, bool cumul = false)
{
    SendPersoObjetCommande(ent, commande, fois, cumul);
}

// The hero carries one of the girl's loaves in his bag.
bool PorteUnPain();
// The name of what the hero holds begins with "x_pai" (either loaf).
bool TientUnPain();
// The loaf run is lost: the girl has the bread talk to give, unless she
// already has the cold loaf's.
void CoursePerdue(CInterfaceMoteur* Interf);

} // namespace m4e2
