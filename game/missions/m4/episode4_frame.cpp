// One frame of sequence 1 in the Asphodel meadows. The journal's press is
// read and dropped; the footsteps, the flute, Charon's call, the use
// command, the souls' fright, Charon's boat and the music run in both
// decors; then "ASP" has the libation and the crystal holes, "AS2" the
// wandering souls and the fourth crystal, whose hand-over ends the frame.
#include "game/entities/script_positions.h"
#include "game/missions/m4/episode4.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_music.h"

namespace m4e4 {

namespace {

constexpr short kMusiqueDesAsphodeles = 43;
// Seconds of silence before the meadows' music comes back.
constexpr float kSilence = 40.0f;

} // namespace

void BruitDePasDansLEau(CInterfaceMoteur* I)
{
    const bool dansLEau = DansTrigger("t_dans_leau", razadori);
    if (I->bruitpasrazadori == 0 && dansLEau) {
        RemplaceBruitage("pas", "paseau", razadori);
        I->bruitpasrazadori = 1;
    } else if (I->bruitpasrazadori == 1 && !dansLEau) {
        SuprimeRemplacementBruitage("pas", razadori);
        I->bruitpasrazadori = 0;
    }
}

void MusiqueDAmbiance(CInterfaceMoteur* I)
{
    if (IsChannelPlaying(1))
        return;
    if (I->time_musique_game == 0.0f) {
        I->time_musique_game = Temps(I);
    } else if (Temps(I) - I->time_musique_game > kSilence) {
        JouerMusique(kMusiqueDesAsphodeles, 1, 1, 100, false, false);
        I->time_musique_game = 0.0f;
    }
}

void Sequence1(CInterfaceMoteur* I)
{
    // Marks a press of the journal as read: it opens nothing here.
    (void)I->GetCommandeR(CInterfaceMoteur::journal);
    BruitDePasDansLEau(I);
    SuiviDeLaFlute(I);
    AppelALAction(I);
    if (I->GetCommandeR(CInterfaceMoteur::utiliser) && !JoueDeLaFlute(I) && IsObjetMain(razadori, trident))
        MontreLeTrident(I);
    if (I->effetTrident != 0)
        ReactionDesAmes(I);
    EtatsDeCharon(I);
    MusiqueDAmbiance(I);
    if (I->decors == "ASP") {
        DeposeOffrande(I);
        EtatsDeLaLibation(I);
        CristauxASP(I);
    } else if (I->decors == "AS2") {
        DeplacementAmesAleatoire();
        CristalAS2(I);
    }
}

} // namespace m4e4
