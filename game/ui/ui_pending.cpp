// Bodies of the interface functions the scenario and the shell call that are
// declared but not built yet: no inventory screen opens and the overlay
// draws only the 3-D menu's, which also takes the keys in its mode. Each
// goes when its interface is built.
#include "game/scenario/interface_moteur.h"
#include "game/ui/interface3d.h"
#include "game/ui/interface_dispatcher.h"
#include "game/ui/inventory_screen.h"

CDialogue* pClassDialogue = nullptr;
CBanqueSprite bufferSprGameOver;
SPR_ECR pSpr_Ecr{};
int etat_medaillon = 0;
int hauteur_medaillon = 0;
Vezaziz::CClock time_medaillon;
std::uint8_t old_mode_sujet = 0;

void StartModeInventaire() {}
void EndModeInventaire() {}
bool CInterfaceInventaire::Ending() { return false; }

void DrawInterface(Vezaziz::CSurface& surface)
{
    if (InterfaceMoteur.Mode() & CInterfaceMoteur::kModeMenu)
        Interface3D_DrawInterface(surface);
}

void AffichePlaqueInterface() {}
void GereSujetInterface() {}
void StartInterfaceJeu() {}
void EndInterfaceJeu() {}
void InitRamasseObjet(CObjet*) {}
void InitBankSpr() {}
void FreeBankSpr() {}

void KeyBoardDownEvent(const Vezaziz::CKeyboard& keyboard)
{
    if (InterfaceMoteur.Mode() & CInterfaceMoteur::kModeMenu)
        Interface3D_KeyDown(keyboard);
}

void AfficheDialogBox(int, int, int, int) {}
void EndDialogBox() {}
std::uint8_t GetResultDialogBox() { return 0; }
void StartInterfaceCombat() {}
void EndInterfaceCombat() {}
void MouseButtonDownEvent() {}
void StopAllGameClock() {}
void RestartAllGameClock() {}
