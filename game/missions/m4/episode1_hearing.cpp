// The hearing before Eaque, Minos and Rhadamanthe (sub-steps 1 to 8 of
// sequence 3): the question and the hero's answer, the deliberation, the
// merchant, the prostitute and the slave as he chose with each, his
// gratuitous murders when there are more than two, the summing up. Each
// is a chain over one dialogue: as a line comes up the camera turns to the
// judge who speaks it, at once or with the usual delay; the chain's end
// waits for the dialogue to be over. evolution_dialogue is the step.
#include <cstdint>
#include <vector>

#include "game/missions/m4/episode1.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"

namespace m4e1 {

namespace {

// The camera marks at the judges.
constexpr const char* kEaque = "t_eaqe";
constexpr const char* kMinos = "t_mino";
constexpr const char* kRhadamanthe = "t_rama";

// Step etape waits for line replique of the event's dialogue, turns the
// camera to the judge (directe: at once) and goes on to suivante.
struct Maillon {
    std::int32_t etape;
    std::uint8_t dialogue;
    std::uint8_t replique;
    const char* juge;
    bool directe;
    std::int32_t suivante;
};

// A chain of the event, its end step and the sub-step after it.
struct Chaine {
    std::uint8_t evenement;
    std::vector<Maillon> maillons;
    std::int32_t fin;
    std::uint8_t suite;
};

const Chaine kQuestion = {1,
                          {
                              {1, 1, 2, kEaque, false, 2},
                              {2, 1, 3, kMinos, true, 3},
                              {3, 1, 4, kRhadamanthe, false, 4},
                              {4, 1, 5, kEaque, true, 5},
                              {5, 1, 6, kMinos, true, 6},
                              {6, 1, 7, kRhadamanthe, true, 7},
                          },
                          7,
                          3};

const Chaine kDeliberation = {3,
                              {
                                  {1, 1, 2, kRhadamanthe, true, 2},   {2, 1, 3, kMinos, false, 3},
                                  {3, 1, 4, kEaque, true, 4},         {4, 1, 5, kMinos, true, 5},
                                  {5, 1, 8, kEaque, true, 8},         {8, 1, 9, kMinos, true, 9},
                                  {9, 1, 11, kRhadamanthe, true, 11}, {11, 1, 12, kMinos, false, 12},
                                  {12, 1, 13, kEaque, true, 13},      {13, 1, 15, kRhadamanthe, false, 15},
                                  {15, 1, 16, kEaque, false, 16},     {16, 1, 17, kRhadamanthe, false, 17},
                                  {17, 1, 18, kMinos, true, 18},      {18, 1, 20, kRhadamanthe, true, 20},
                                  {20, 1, 22, kEaque, true, 22},      {22, 1, 23, kRhadamanthe, false, 23},
                                  {23, 1, 24, kEaque, true, 24},      {24, 1, 25, kRhadamanthe, false, 25},
                                  {25, 1, 26, kMinos, false, 26},     {26, 1, 27, kEaque, true, 27},
                                  {27, 1, 28, kRhadamanthe, false, 28}, {28, 1, 29, kMinos, true, 29},
                                  {29, 1, 30, kRhadamanthe, false, 30}, {30, 1, 31, kMinos, false, 31},
                                  {31, 1, 32, kEaque, true, 32},
                              },
                              32,
                              4};

// The three earlier choices: dialogue 1 when he chose badly (from step
// 11), 2 when he chose well (from step 21).
const Chaine kMarchand = {4,
                          {
                              {11, 1, 1, kMinos, true, 12},
                              {12, 1, 2, kRhadamanthe, false, 13},
                              {13, 1, 3, kEaque, false, 14},
                              {21, 2, 1, kRhadamanthe, true, 22},
                              {22, 2, 2, kMinos, false, 23},
                              {23, 2, 3, kEaque, true, 14},
                          },
                          14,
                          5};

const Chaine kProstituee = {5,
                            {
                                {11, 1, 1, kRhadamanthe, true, 12},
                                {12, 1, 2, kMinos, false, 13},
                                {13, 1, 3, kEaque, true, 14},
                                {21, 2, 1, kRhadamanthe, true, 22},
                                {22, 2, 2, kMinos, false, 23},
                                {23, 2, 3, kEaque, true, 14},
                            },
                            14,
                            6};

const Chaine kEsclave = {6,
                         {
                             {11, 1, 1, kRhadamanthe, true, 12},
                             {12, 1, 2, kMinos, true, 13},
                             {13, 1, 3, kEaque, true, 14},
                             {14, 1, 4, kMinos, true, 15},
                             {21, 2, 1, kRhadamanthe, true, 22},
                             {22, 2, 2, kMinos, false, 23},
                             {23, 2, 3, kEaque, true, 15},
                         },
                         15,
                         7};

const Chaine kMeurtres = {7,
                          {
                              {1, 1, 1, kMinos, true, 2},
                              {2, 1, 2, kRhadamanthe, false, 3},
                          },
                          3,
                          8};

const Chaine kResume = {8,
                        {
                            {1, 1, 2, kRhadamanthe, true, 2},
                            {2, 1, 3, kEaque, true, 3},
                            {3, 1, 5, kRhadamanthe, false, 5},
                            {5, 1, 6, kMinos, true, 6},
                            {6, 1, 8, kRhadamanthe, false, 8},
                            {8, 1, 9, kEaque, true, 9},
                            {9, 1, 10, kMinos, true, 10},
                            {10, 1, 11, kEaque, true, 11},
                            {11, 1, 12, kRhadamanthe, false, 12},
                            {12, 1, 17, kEaque, false, 17},
                        },
                        17,
                        9};

// One frame of the chain; true on its end step, which the caller closes.
bool Maillons(const Chaine& c)
{
    CInterfaceMoteur* I = Interf;
    for (const Maillon& m : c.maillons) {
        if (m.etape != I->evolution_dialogue)
            continue;
        if (IsRepliquePlay(4, 1, 3, c.evenement, m.dialogue, m.replique)) {
            if (m.directe)
                TrackDirect(m.juge);
            else
                Track(m.juge);
            I->evolution_dialogue = m.suivante;
        }
        return false;
    }
    return I->evolution_dialogue == c.fin;
}

void Suit(const Chaine& c)
{
    CInterfaceMoteur* I = Interf;
    if (Maillons(c) && !IsModeDialogue()) {
        I->evolution_dialogue = 0;
        I->evenement = c.suite;
    }
}

void Question()
{
    CInterfaceMoteur* I = Interf;
    if (I->evolution_dialogue == 0) {
        I->evolution_dialogue = 1;
        ClearSujet();
        for (std::uint8_t d = 2; d <= 4; ++d)
            AddSujet(4, 1, 3, 1, d);
        AfficheDialogueEtListeSujet(4, 1, 3, 1, 1, true, true, true, true);
        return;
    }
    // The answer chosen is the subject its dialogue turned off.
    if (Maillons(kQuestion) && !IsModeSujet() && !IsModeDialogue()) {
        I->evenement = 3;
        I->evolution_dialogue = 0;
        I->avis_razadori = IsSujetOff(4, 1, 3, 1, 2) ? 1 : IsSujetOff(4, 1, 3, 1, 3) ? 2 : 3;
    }
}

void Deliberation()
{
    CInterfaceMoteur* I = Interf;
    if (I->evolution_dialogue == 0) {
        I->evolution_dialogue = 1;
        Track(kMinos);
        AfficheDialogue(4, 1, 3, 3, 1, true);
        return;
    }
    Suit(kDeliberation);
}

void Choix(const Chaine& c, std::uint8_t bonChoix)
{
    CInterfaceMoteur* I = Interf;
    if (I->evolution_dialogue == 0) {
        AfficheDialogue(4, 1, 3, c.evenement, bonChoix != 0 ? 2 : 1, true);
        I->evolution_dialogue = bonChoix != 0 ? 21 : 11;
        return;
    }
    Suit(c);
}

void Meurtres()
{
    CInterfaceMoteur* I = Interf;
    if (I->evolution_dialogue == 0) {
        if (I->meurtres_gratuits > 2) {
            I->evolution_dialogue = 1;
            AfficheDialogue(4, 1, 3, 7, 1, true);
        } else {
            I->evolution_dialogue = 0;
            I->evenement = 8;
        }
        return;
    }
    Suit(kMeurtres);
}

void Resume()
{
    CInterfaceMoteur* I = Interf;
    if (I->evolution_dialogue == 0) {
        AfficheDialogue(4, 1, 3, 8, 1, true);
        I->evolution_dialogue = 1;
        TrackDirect(kMinos);
        return;
    }
    Suit(kResume);
}

} // namespace

void Audience()
{
    CInterfaceMoteur* I = Interf;
    switch (I->evenement) {
    case 1:
        Question();
        break;
    case 3:
        Deliberation();
        break;
    case 4:
        Choix(kMarchand, I->bon_choix_marchand);
        break;
    case 5:
        Choix(kProstituee, I->bon_choix_pute);
        break;
    case 6:
        Choix(kEsclave, I->bon_choix_esclave);
        break;
    case 7:
        Meurtres();
        break;
    case 8:
        Resume();
        break;
    default:
        break;
    }
}

} // namespace m4e1
