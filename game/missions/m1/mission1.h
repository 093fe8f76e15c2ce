// Mission 1: the episode dispatcher and the episode functions, the range
// functions of episode 1 and the script functions of its scenes. The
// scenario reaches them only through the dispatch tables, which this
// library fills when it is linked in.
#pragma once

#include <string>

class CInterfaceMoteur;

void EntryMission1(CInterfaceMoteur* Interf);
void EntryMission1Episode1(CInterfaceMoteur* Interf);
void EntryMission1Episode2(CInterfaceMoteur* Interf);
void Sequence6et7(CInterfaceMoteur* Interf);

// Episode 1, sequence 0: the cast, the hero's bag, the first decor.
void Mission1Episode1Setup(CInterfaceMoteur* Interf);

// Range functions of episode 1; each answers true.
bool fonctionPlages_M1E1S1_M1E1S3(CInterfaceMoteur* Interf);
bool fonctionPlages_M1E1S3_M1E1S5(CInterfaceMoteur* Interf);
bool fonctionPlages_M1E1S1_M1E1S7(CInterfaceMoteur* Interf);

// Script functions of episode 1.
void Ia_Koppeas();
void SujetForgeron();
// The porter's next load; false after the fourth.
bool UpdateMarchandiseCourantePorteur();
// Takes every gem and the merchant's purse from the hero; false when he had
// none.
bool SuprimmeArgentRazadori();
void Ia_Passant1(CInterfaceMoteur* Interf);
