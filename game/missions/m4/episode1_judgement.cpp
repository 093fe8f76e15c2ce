// Sequence 3 in the judges' hall "SAJ". Until the hero steps into
// "t_declanche_jugement" he may walk back to the Styx; then the hearing
// (the hero out of play, the camera locked on the judges), the verdict
// over his answer, his three earlier choices and his gratuitous murders,
// the platform of the judge who passed it coming down, and the way out it
// opens: to the Elysian Fields (episode 2), to the Asphodel meadows
// (episode 4), or to Tartarus through Mikis (sequence 4). The journal
// command skips to the verdict.
#include <cstdint>
#include <string>

#include "engine/core/vector.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/missions/m4/episode1.h"
#include "game/missions/m4/episode1_passage.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_place.h"

namespace m4e1 {

namespace {

using namespace passage;

// The far bank, where the hero stands after the crossing.
constexpr std::int32_t kRiveDesEnfers = 10;

const Vezaziz::CT3DVector<float> kSansDecalage(0.0f, 0.0f, 0.0f);

// A verdict: its dialogue, the judge who passes it, his platform, the box
// taken from the way it opens, the sub-steps that follow, and the way out.
struct Verdict {
    std::uint8_t dialogue;
    const char* juge;
    const char* plateforme;
    const char* boite;
    std::uint8_t descente;
    const char* sortie;
};

constexpr Verdict kVerdicts[] = {
    {1, "t_mino", "x_eju01", "x_box03_saj", 10, "t_eju_cel"},
    {2, "t_rama", "x_eju02", "x_box02_saj", 11, "t_eju_asp"},
    {3, "t_eaqe", "x_eju03", "x_box01_saj", 12, "t_eju_tar"},
};

void Entree()
{
    CInterfaceMoteur* I = Interf;
    if (I->evolution_dialogue == 0) {
        if (DansTrigger("t_sajsty01", razadori)) {
            LoadDecor("STY", I);
            TrackDirect(razadori);
            I->sequence = 2;
            Place("t_stysaj02", razadori, "", kSansDecalage);
            // Cerberus keeps the far bank, and his door back here, only
            // after the crossing: a hero brought here by the chapter menu
            // has not made it, and would find no way back.
            if (I->etat_charon != kRiveDesEnfers)
                I->etat_charon = kRiveDesEnfers;
        } else if (DansTrigger("t_declanche_jugement", razadori)) {
            I->evolution_dialogue = 1;
            Lock();
            FadeIn(0);
        }
    } else if (I->evolution_dialogue == 1 && FinFonduEntree()) {
        I->etat_charon = 0;
        GoCamera(2);
        TrackDirect("t_rama");
        StopIa(razadori);
        Desactive(razadori);
        Active("x_box04_saj");
        I->evolution_dialogue = 0;
        I->evenement = 1;
    }
}

const Verdict& LeVerdict()
{
    const CInterfaceMoteur* I = Interf;
    const bool bonsChoix = I->bon_choix_marchand != 0 && I->bon_choix_pute != 0 && I->bon_choix_esclave != 0;
    if (bonsChoix && I->meurtres_gratuits < 1 && I->avis_razadori == 2)
        return kVerdicts[0];
    if (I->meurtres_gratuits < 2 && I->avis_razadori != 1)
        return kVerdicts[1];
    return kVerdicts[2];
}

void Jugement()
{
    const Verdict& v = LeVerdict();
    AfficheDialogue(4, 1, 3, 9, v.dialogue, true);
    TrackDirect(v.juge);
    Ordonne(v.plateforme, "Descend", 1, true);
    Desactive(v.boite);
    Interf->evenement = v.descente;
}

// Events 10 to 12: the verdict's platform comes down, once it is said.
void Descente(const Verdict& v)
{
    if (!IsModeDialogue() && GetObjetAnim(v.plateforme) == "eju descend stop") {
        FadeIn(0);
        Interf->evenement = static_cast<std::uint8_t>(v.descente + 3);
    }
}

// Events 13 to 15: behind the fade, the hero stands before the way out.
void DevantLaSortie(const Verdict& v)
{
    if (!FinFonduEntree())
        return;
    CInterfaceMoteur* I = Interf;
    I->evenement = static_cast<std::uint8_t>(v.descente + 6);
    Place("t_jugement", razadori, "", kSansDecalage);
    Active(razadori);
    TrackDirect(razadori);
    UnLock();
    StopIa(razadori);
    StopCollision(v.plateforme);
    FadeOut(0);
    Desactive(charon);
}

void VersUnAutreEpisode(std::uint8_t episode, short musique)
{
    CInterfaceMoteur* I = Interf;
    I->episode = episode;
    I->sequence = 0;
    I->evenement = 0;
    I->etat_charon = 0;
    I->missionComplete = 41;
    JouerMusique(musique, 1, 1, 100, false, false);
    I->time_musique_game = 0.0f;
}

// Events 16 to 18: the way out taken.
void Sortie(const Verdict& v)
{
    if (!DansTrigger(v.sortie, razadori))
        return;
    CInterfaceMoteur* I = Interf;
    switch (v.dialogue) {
    case 1:
        VersUnAutreEpisode(2, 49);
        break;
    case 2:
        VersUnAutreEpisode(4, 43);
        break;
    default:
        FadeIn(1);
        I->etat_charon = 0;
        I->sequence = 4;
        I->evenement = 0;
        break;
    }
}

void EtapeDuJugement()
{
    const std::uint8_t e = Interf->evenement;
    if (e == 0)
        Entree();
    else if (e >= 1 && e <= 8)
        Audience();
    else if (e == 9)
        Jugement();
    else if (e >= 10 && e <= 12)
        Descente(kVerdicts[e - 10]);
    else if (e >= 13 && e <= 15)
        DevantLaSortie(kVerdicts[e - 13]);
    else if (e >= 16 && e <= 18)
        Sortie(kVerdicts[e - 16]);
}

} // namespace

void sequence3_SAJ()
{
    CInterfaceMoteur* I = Interf;
    if (I->GetCommandeR(CInterfaceMoteur::journal) && I->evenement < 9) {
        StopAffichageDialogue();
        QuitModeDialogue();
        I->evenement = 9;
    }
    EtapeDuJugement();
    if (I->GetCommandeR(CInterfaceMoteur::utiliser)) {
        if (IsObjetMain(razadori, trident))
            Ordonne(razadori, "Combattre", 1, false);
        if (IsObjetMain(razadori, flute))
            JoueDeLaFlute();
    }
    SuiviDeLaFlute();
}

} // namespace m4e1
