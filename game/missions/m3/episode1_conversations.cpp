// The conversations of the port with the three merchants and Boros, one
// machine of the same shape each: the first line, a first list of
// subjects 2 to 5, a second list of subjects 6 and 7 after subject 5, and
// the answers that close the talk or start the speaker's scene. Each
// speaker's state is his conversation variable; his machine runs while his
// scene variable is 0.
#include <initializer_list>

#include "game/missions/m3/episode1.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"

namespace mission3 {

namespace {

// Speaker k's subject d of the port (3, 1, 1, k, d).
bool SujetOff(std::uint8_t k, std::uint8_t d) { return IsSujetOff(3, 1, 1, k, d); }
bool SujetOn(std::uint8_t k, std::uint8_t d) { return IsSujetOn(3, 1, 1, k, d); }

struct Orateur {
    std::uint8_t k;
    int32_t CInterfaceMoteur::*etat;
    // Merchant 3 has no second list: subject 5 is his answer.
    bool deuxiemeListe;
};

constexpr Orateur kMarchand1{2, &CInterfaceMoteur::conversation_marchand1, true};
constexpr Orateur kMarchand2{8, &CInterfaceMoteur::conversation_marchand2, true};
constexpr Orateur kMarchand3{11, &CInterfaceMoteur::conversation_marchand3, false};
constexpr Orateur kBoros{13, &CInterfaceMoteur::conversation_boros, true};

void Liste(std::uint8_t k, std::initializer_list<std::uint8_t> sujets, bool seconde)
{
    ClearSujet();
    for (std::uint8_t d : sujets)
        AddSujet(3, 1, 1, k, d);
    if (seconde)
        AfficheListeSujet(true, true, true, true);
    else
        AfficheListeSujet(true, false, false, true);
}

// Once the first line is closed, the first list.
void PremiereListe(CInterfaceMoteur* Interf, const Orateur& o)
{
    int32_t& etat = Interf->*o.etat;
    if (etat != 1 || IsModeDialogue())
        return;
    Liste(o.k, {2, 3, 4, 5}, false);
    etat = 2;
}

// Subject 5 taken from the first list while 6 and 7 are still on: the
// second list.
void SecondeListe(CInterfaceMoteur* Interf, const Orateur& o)
{
    int32_t& etat = Interf->*o.etat;
    if (!o.deuxiemeListe || etat != 2 || !SujetOff(o.k, 5) || !SujetOn(o.k, 6) || !SujetOn(o.k, 7))
        return;
    etat = 3;
    QuitModeSujet();
    Liste(o.k, {6, 7}, true);
}

// Subject 7 from the second list closes the talk.
bool Clot(CInterfaceMoteur* Interf, const Orateur& o)
{
    int32_t& etat = Interf->*o.etat;
    if (etat != 3 || !SujetOff(o.k, 7))
        return false;
    etat = 4;
    QuitModeSujet();
    return true;
}

void ReponsesDuPremierMarchand(CInterfaceMoteur* Interf)
{
    int32_t& etat = Interf->conversation_marchand1;
    if (Clot(Interf, kMarchand1))
        return;
    if (SujetOff(2, 6) && etat == 3) {
        QuitModeSujet();
        Interf->etat_marchand1 = 1;
        etat = 4;
    } else if (SujetOff(2, 8) && etat == 4) {
        QuitModeSujet();
        Interf->etat_marchand1 = 1;
        etat = 5;
    }
}

// Merchant 2 and Boros: subject 6, or subject 8 from a recall list (which
// stays on for the next time), starts the scene.
bool Accepte(const Orateur& o)
{
    if (SujetOff(o.k, 6)) {
        QuitModeSujet();
        return true;
    }
    if (SujetOff(o.k, 8)) {
        QuitModeSujet();
        SetSujetOn(3, 1, 1, o.k, 8);
        return true;
    }
    return false;
}

void ReponsesDuDeuxiemeMarchand(CInterfaceMoteur* Interf)
{
    if (!Clot(Interf, kMarchand2) && Accepte(kMarchand2))
        Interf->etat_marchand2 = 1;
}

void ReponsesDuTroisiemeMarchand(CInterfaceMoteur* Interf)
{
    Clot(Interf, kMarchand3);
    if (SujetOff(11, 5)) {
        QuitModeSujet();
        Interf->etat_marchand3 = 1;
    }
}

void ReponsesDeBoros(CInterfaceMoteur* Interf)
{
    if (!Clot(Interf, kBoros) && Accepte(kBoros)) {
        Interf->etat_boros = 1;
        RunIa(razadori);
    }
}

void Conversation(CInterfaceMoteur* Interf, const Orateur& o, void (*reponses)(CInterfaceMoteur*))
{
    PremiereListe(Interf, o);
    reponses(Interf);
    SecondeListe(Interf, o);
}

} // namespace

void ListeDeRappel(std::uint8_t k)
{
    ClearSujet();
    AddSujet(3, 1, 1, k, 2);
    AddSujet(3, 1, 1, k, 3);
    AddSujet(3, 1, 1, k, 4);
    AddSujet(3, 1, 1, k, SujetOn(k, 5) ? 5 : 8);
    AfficheListeSujet(true, false, false, true);
}

void Marchands(CInterfaceMoteur* Interf)
{
    if (Interf->etat_marchand1 == 0)
        Conversation(Interf, kMarchand1, ReponsesDuPremierMarchand);
    else
        ScenePremierMarchand(Interf);
    if (Interf->etat_marchand2 == 0)
        Conversation(Interf, kMarchand2, ReponsesDuDeuxiemeMarchand);
    else
        SceneDeuxiemeMarchand(Interf);
    if (Interf->etat_marchand3 == 0)
        Conversation(Interf, kMarchand3, ReponsesDuTroisiemeMarchand);
    else
        SceneTroisiemeMarchand(Interf);
}

void ConversationDeBoros(CInterfaceMoteur* Interf)
{
    if (Interf->etat_boros == 0)
        Conversation(Interf, kBoros, ReponsesDeBoros);
}

} // namespace mission3
