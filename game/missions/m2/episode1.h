// Episode 1 of mission 2: what its level code shares. The lotus machine
// "x_mtl" and its four recipients, each an empty and a full object with its
// content in a story variable; the content codes; the shorthands of the
// level code; and the pieces of the sequences, each in a file of its own.
//
// All its state lives in the story variables of the game-state object
// (game/state/story_variable_lists.h, group M2E1), saved with the game.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/entities/script_actions.h"
#include "game/scenario/shared_episode_functions.h"
#include "game/state/interface_moteur.h"

class CPerso;

namespace mission2 {

// ---- Content codes of the recipients, of the machine's product and of its
// basin ----
enum Contenu : int32_t {
    kVide = 0,
    kEauSalee = 1,     // drawn in the salt water
    kEauFontaine = 2,  // drawn in the fountain
    kDrogue = 3,       // the machine's product
    kGate = 4,         // a spoiled mixture
};

// A recipient of the machine: its slot on the holder (the value of
// coupe_dans_mtl), its two objects, its pick-up codes (type_tissus) and the
// story variable that holds its content.
struct Recipient {
    int32_t slot;
    const char* vide;
    const char* plein;
    int32_t codeVide;
    int32_t codePlein;
    int32_t CInterfaceMoteur::*contenu;
};

inline constexpr std::array<Recipient, 4> kRecipients = {{
    {1, "x_pot", "x_potp", 5, 6, &CInterfaceMoteur::pot_plein},
    {2, "x_stc", "x_stcp", 7, 8, &CInterfaceMoteur::coupe_sainte_pleine},
    {3, "x_ucp", "x_ucpp", 9, 10, &CInterfaceMoteur::coupe_pleine},
    {4, "x_ucp2", "x_ucp2p", 11, 12, &CInterfaceMoteur::coupe2_pleine},
}};

// The recipient of that slot, or null.
const Recipient* RecipientDuSlot(int32_t slot);
// The first recipient whose empty (then, with pleins, full) object the
// hero holds, in the fixed order; null when he holds none.
const Recipient* RecipientVideEnMain();
const Recipient* RecipientPleinEnMain();

// The cloths, by pick-up code 1 to 4.
inline constexpr std::array<const char*, 4> kTissus = {"x_tis", "x_tis2", "x_tis03", "x_fbe"};

// The names of the pick-up codes 1 to 12 (cloths, then each recipient's
// empty and full object); null outside.
const char* ObjetDuCode(int32_t code);

// The texture of the water, and the drug's in its place.
inline const std::string kMapEau = "m_eau.TGA";
inline const std::string kMapDrogue = "m_ea2.TGA";

// ---- The machine's rules ----

// What pouring a recipient of content c gives: the product waiting in the
// machine, whether the seeds are used up, and the colour of the water
// effect. `change` is false for a code outside 1 to 4 (nothing changes).
struct Versement {
    bool change;
    int32_t resultat;
    bool grainesConsommees;
    int32_t couleur;
};
Versement RegleDeResultat(int32_t c, bool tissuEtGraines, int32_t typeEauMtl);
// What a full recipient of content p holds after collecting the product r
// (not 0).
int32_t RegleDeMelange(int32_t r, int32_t p);

// ---- Shorthands of the level code ----

using ::Bascule;
using ::BasculeGameOver;

// The command queued n times: no accumulation, no callback, nothing to face
// or slide to.
inline bool File(const std::string& ent, const std::string& commande, int n = 1, bool cumul = false)
{
    return SendPersoObjetCommande(ent, commande, n, cumul);
}

// The game time in seconds.
float Maintenant(const CInterfaceMoteur* Interf);
// The hero's animation; whether he holds that object.
std::string AnimHeros();
bool HerosTient(const std::string& objet);
// The hero faces T: in front of him (within 60 degrees and reach) and
// turned to it within 30 degrees.
bool HerosFace(const std::string& trigger);
// The character has nothing queued (false for a name of no character).
bool FileVide(const std::string& perso);
// A camera number kept in a story variable, fit to name a panorama: the
// current camera's when it is out of the two-digit range.
std::uint8_t CameraDeVue(std::uint8_t numero);
// The end of the fade-in (fade-out) the level code waits for; also true
// once none is pending at all: a saved game does not keep fades running,
// and a step that waits for one after a load would wait for good.
bool FinFonduEntree();
bool FinFonduSortie();

// The music of a sequence kept playing: after 40 seconds of silence it
// starts again.
void EntretientMusique(CInterfaceMoteur* Interf, short musique);
// The footstep sounds of the hero by the water, the sand and the stairs.
void BruitsDePas(CInterfaceMoteur* Interf);
// The dead of the village follow the hero to the palace with clean models,
// in their death poses.
void LesMortsSuivent(CInterfaceMoteur* Interf);

// ---- Pieces of the sequences ----

// Sequence 0.
void Episode1Setup(CInterfaceMoteur* Interf);
// Sequence 20, the developers' chapter menu (its step runs before the
// village's).
void Episode1ChapterMenu(CInterfaceMoteur* Interf);
// Sequences 6, 10, 11 and 13.
void Episode1End(CInterfaceMoteur* Interf);
void Mort(CInterfaceMoteur* Interf);

// Sequence 1, the village "LOR": the whole pass.
void Village(CInterfaceMoteur* Interf);
// Its steps; true when the step ends the pass.
// The hero's own list; eating the seeds ends the village's pass, not the
// other village's.
bool ListeDuHeros(CInterfaceMoteur* Interf, bool repasFinitLePassage = true);
void RamassageEnAttente(CInterfaceMoteur* Interf);
void PoseApresReception(CInterfaceMoteur* Interf);
void SonDesGraines(CInterfaceMoteur* Interf);
bool ChuteDeLaFalaise(CInterfaceMoteur* Interf);
void FlashsDeLOI(CInterfaceMoteur* Interf);
bool PassageVersLOI(CInterfaceMoteur* Interf);
// The swap of the recipient in hand when a filling or a drinking ends; the
// village also shows the drug's colour on the full one, which the other
// village leaves as it is.
void EchangeDesRecipients(CInterfaceMoteur* Interf, bool teinteLEau = true);
bool FemmeDuTemple(CInterfaceMoteur* Interf);
void RencontresDesLotophages(CInterfaceMoteur* Interf);
void EchangeAvecL1S(CInterfaceMoteur* Interf);
bool CommandeAction(CInterfaceMoteur* Interf);
bool CommandeUtiliser(CInterfaceMoteur* Interf);

// ---- Sequence 4, the forest ----

// An apparition of the forest: its decor, its state, the trigger that calls
// it, the point the hero turns to, the place of the light "anc", its
// object, its appearing and vanishing effects, the evenement of its
// dialogue (2.1.4.n.1) and its first-meeting flag.
struct Apparition {
    const char* decor;
    int32_t CInterfaceMoteur::*etat;
    const char* declencheur;
    const char* point;
    const char* lumiere;
    const char* objet;
    const char* apparition;
    const char* disparition;
    uint8_t dialogue;
    uint8_t CInterfaceMoteur::*premiere;
};
// The apparition of that decor (Mikis, Ali or Gai), or null.
const Apparition* ApparitionDuDecor(const std::string& decor);
// One step of its machine (0, 11, 12, 1, 2, 21, 22, then 3 or 30).
void Apparait(CInterfaceMoteur* Interf, const Apparition& a);
// An apparition met once (state 3) can come again once the hero has left
// its decor.
void OublieApparitions(CInterfaceMoteur* Interf);
// One step of Athena's gift of the shield in "FOC" (athena_apparait 0 to
// 10).
void DonDAthena(CInterfaceMoteur* Interf);
// The effect started on the entity (its instance, -1 when the data lacks
// it); whether that instance has ended (at once for a missing effect); and
// whether more than a second has passed since time_anc was taken.
int32_t LanceEffet(const std::string& effet, const std::string& sur);
bool EffetFini(const std::string& effet, int32_t instance);
bool PlusDUneSeconde(CInterfaceMoteur* Interf);

// ---- Sequence 5, the gorgon's palace "PAG" ----

// The camera shows the hall (3, 4 or 5).
bool DansLaSalle();
// The character stands in "pause" with nothing queued.
bool AuRepos(const std::string& perso);
// Nothing but walking or a pause turn: "pause", "pause - tourne gauche" or
// "pause - tourne droite", and neither "Petrifier" nor "Tire" queued.
bool GorgoneImmobile();
// Neither "Petrifier" nor "Se petrifie" queued on the gorgon.
bool GorgoneLibre();
// The search for the first stand (with shield, 1 to 7; else 1 to 6) or
// column that faces the hero within d; counters left as the search leaves
// them; "" when none.
std::string SupportFaceAuHeros(CInterfaceMoteur* Interf, int dernierSupport, float dSupport, bool colonnes,
                               float dColonne);
// The stand and column names.
std::string NomSupport(int n);
std::string NomColonne(int n);

// Steps of evenement 1; true when the step ends the pass.
void TeteSoulevee();
bool CommandeUtiliserPalais(CInterfaceMoteur* Interf);
void BouclierTenuLeve(CInterfaceMoteur* Interf);
void CaillouHorsDeLaSalle(CInterfaceMoteur* Interf);
bool CameraDeLaSalle(CInterfaceMoteur* Interf);
void PiegeAFleches(CInterfaceMoteur* Interf);
void FinDeLaPromenade(CInterfaceMoteur* Interf);
void DecapitationAchevee(CInterfaceMoteur* Interf);
void RegardDeLaGorgone(CInterfaceMoteur* Interf);
void ArcDeLaGorgone(CInterfaceMoteur* Interf);
void FlecheEnVol(CInterfaceMoteur* Interf);
void DecisionDAttaque(CInterfaceMoteur* Interf);
void SortieDuPalais(CInterfaceMoteur* Interf);
void MarcheVersLeRemplissage();
void LaGorgoneEntend(CInterfaceMoteur* Interf);
void CaillouEnVol(CInterfaceMoteur* Interf);
void CaillouLache(CInterfaceMoteur* Interf);
void CommandeActionPalais(CInterfaceMoteur* Interf);
// The sub-steps.
void GorgoneMontree(CInterfaceMoteur* Interf);
void BalanceDescend(CInterfaceMoteur* Interf);
void BalanceMonte(CInterfaceMoteur* Interf);
void ObjetSurUnPlateau(CInterfaceMoteur* Interf);
// The pans: laying the object in hand (kPose when it is laid, which ends
// the pass; kRien before a pan with nothing to lay; kLoin before none) and
// taking one back.
bool BalanceAuRepos();
enum class Plateau { kLoin, kPose, kRien };
Plateau PoseSurUnPlateau(CInterfaceMoteur* Interf);
void ReprendSurUnPlateau(CInterfaceMoteur* Interf);
// ---- Sequences 2 and 3 ----

// The hero's own subject list (sequence 2 only), the seeds' sound and the
// swaps of his recipients, run before the sequence's function; true when
// the frame ends there.
bool ActionsDesPots(CInterfaceMoteur* Interf, bool listeDuHeros);
// Sequence 2, "LOI": the return to "LOR" once the hero has spent his
// tries (true when it ran in this pass, in place of the free play), the
// free play and its sub-steps, and the chase after Krisis.
bool RetourVersLOR(CInterfaceMoteur* Interf);
void JeuLibre(CInterfaceMoteur* Interf);
void ParanoiaqueRentre(CInterfaceMoteur* Interf);
void BoitAuPot(CInterfaceMoteur* Interf);
void ApresAvoirBu(CInterfaceMoteur* Interf);
void Poursuite(CInterfaceMoteur* Interf);

} // namespace mission2
