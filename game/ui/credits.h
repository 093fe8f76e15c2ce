// The credits: pages of centred text lines from "Credits.txt" drawn over
// the picture on the screen, each page cross-fading into the next, with
// their own music. The 3-D menu calls PlayCredits once a frame while its
// credits page shows and StopCredits when the player leaves it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/clock.h"
#include "platform/host/win32_window.h"

class CDialogue;

struct S_LIGNE {
    std::uint32_t color = 0;
    std::uint8_t title = 0;  // 1 for a title line
    std::unique_ptr<char[]> ligne;
};

struct S_PAGE {
    std::vector<S_LIGNE> lignes;
    RECT rectPage = {0, 0, 0, 0};
};

// Musics of the credits and of the menu they return to.
inline constexpr short kMusiqueCredits = 58;
inline constexpr short kMusiqueMenu = 55;

extern S_PAGE* page_courante;
extern S_PAGE* page_suivante;
extern CDialogue* pTxtCredits;
extern RECT rectEcran;
extern RECT rectTexte;
extern std::uint8_t ColorOfBackground_r, ColorOfBackground_g, ColorOfBackground_b;
extern Vezaziz::CClock timer;
extern double Time_end_page, clk_fondu, pourcentage_in, pourcentage_out;
extern bool bFondu, bLoaded, bTerminated;
extern int iNextPage, iCurrentPage, iNbPages, iPourcentageAnim;

// One frame of the credits; the first call sets up and draws nothing.
// False once the last page has faded out (the credits are over).
bool PlayCredits(char* name);
void StopCredits();
void ReadNextPage(S_PAGE* page);
void AffichePage(unsigned long colour);
void AffichePageSuivante(unsigned long colour);
int GetNumberOfPages();
bool PageFinished(int block);
void DeletePage(S_PAGE* page);
