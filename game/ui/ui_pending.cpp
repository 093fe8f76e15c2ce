// Bodies of the interface functions the scenario and the shell call that are
// declared but not built yet: no menu is ever due, no inventory screen opens
// and the overlay draws nothing. Each goes when its interface is built.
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

bool Interface3D_IsStartRequested() { return false; }
void Interface3D_Start() {}
void Interface3D_StartRequest(float) {}
void Interface3D_DisableCurrentGame() {}
void StartModeInventaire() {}
void EndModeInventaire() {}
bool CInterfaceInventaire::Ending() { return false; }

void DrawInterface(Vezaziz::CSurface&) {}
void AffichePlaqueInterface() {}
void GereSujetInterface() {}
void StartInterfaceJeu() {}
void EndInterfaceJeu() {}
void InitRamasseObjet(CObjet*) {}
void InitBankSpr() {}
void FreeBankSpr() {}
void KeyBoardDownEvent(const Vezaziz::CKeyboard&) {}
void AfficheDialogBox(int, int, int, int) {}
void EndDialogBox() {}
std::uint8_t GetResultDialogBox() { return 0; }
void StartInterfaceCombat() {}
void EndInterfaceCombat() {}
void MouseButtonDownEvent() {}
void StopAllGameClock() {}
void RestartAllGameClock() {}
