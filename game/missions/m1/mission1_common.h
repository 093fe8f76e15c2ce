// What the level code of mission 1 shares: the key tests, the completion
// flags handed to queued actions, and the address of a dialogue.
#pragma once

#include <cstdint>
#include <string>

#include "game/entities/script_actions.h"
#include "game/scenario/shared_episode_functions.h"
#include "game/state/interface_moteur.h"

namespace mission1 {

// True once per press.
inline bool ActionPressee(CInterfaceMoteur* Interf) { return Interf->GetCommandeR(CInterfaceMoteur::action); }
inline bool UtiliserPresse(CInterfaceMoteur* Interf) { return Interf->GetCommandeR(CInterfaceMoteur::utiliser); }

using ::Bascule;
using ::BasculeGameOver;

// A queued action with at most two callback parameters, a completion flag
// and an entity to face.
inline bool File(const std::string& ent, const std::string& commande, int repetitions, bool cumul,
                 const std::string& callback = "", const std::string& p1 = "", const std::string& p2 = "",
                 bool* bascule = nullptr, const std::string& cible = "")
{
    return SendPersoObjetCommande(ent, commande, repetitions, cumul, callback, p1, p2, "", "", "", bascule, cible);
}

// Walks (or runs) to the entity with the defaults of a plain move.
bool VaVers(const std::string& perso, const std::string& destination, const char* commande = "Marcher",
            float tolerance = -1.0f, const std::string& orientation = "", bool precis = false);

// The console line of a fight the hero cannot win.
extern const char* const kLigneGameOver;

// No dialogue plays (the dialogue mode bit is clear).
inline bool SansDialogue(const CInterfaceMoteur* Interf) { return (Interf->mode & CInterfaceMoteur::kModeDialogue) == 0; }

// The two face each other (in front of each other within 60 degrees).
bool FaceAFace(const std::string& a, const std::string& b);

// Sequence 1 in the camp and in the headquarters.
void Camp(CInterfaceMoteur* Interf);
void QuartierGeneral(CInterfaceMoteur* Interf);
// The scenes of the market place's characters, after its rules.
void PersonnagesDuMarche(CInterfaceMoteur* Interf);
// Sequence 123: the chapter menu.
void MenuChapitres(CInterfaceMoteur* Interf);
// Sequences 3 and 5: the ruins and the arrest.
void Sequence3(CInterfaceMoteur* Interf);
void Sequence5(CInterfaceMoteur* Interf);

} // namespace mission1
