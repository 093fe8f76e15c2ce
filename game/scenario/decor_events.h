// The decor event functions: each runs every frame while its decor is loaded
// (ambience, torches and fires, doors, local pick-ups).
#pragma once

// Gives the decors' event functions one common signature, so that a caller can pick one by decor
// and call it with the shared CInterfaceMoteur. The three characters after Evenement follow the
// form of the decor codes, as with CM2. A forward declaration is enough here because the class is
// only passed by pointer.
class CInterfaceMoteur;

void EvenementQGN(CInterfaceMoteur* Interf);
void EvenementCM2(CInterfaceMoteur* Interf);
void EvenementCMI(CInterfaceMoteur* Interf);
void EvenementCM3(CInterfaceMoteur* Interf);
void EvenementPDC(CInterfaceMoteur* Interf);
void EvenementALE(CInterfaceMoteur* Interf);
void EvenementMON(CInterfaceMoteur* Interf);
void EvenementMAH(CInterfaceMoteur* Interf);
void EvenementTME(CInterfaceMoteur* Interf);
void EvenementLOR(CInterfaceMoteur* Interf);
void EvenementLOI(CInterfaceMoteur* Interf);
// The ten forest decors.
void EvenementFOR(CInterfaceMoteur* Interf);
void EvenementPAG(CInterfaceMoteur* Interf);
void EvenementSUB(CInterfaceMoteur* Interf);
void EvenementMAK(CInterfaceMoteur* Interf);
void EvenementIC1(CInterfaceMoteur* Interf);
void EvenementIC2(CInterfaceMoteur* Interf);
void EvenementPOR(CInterfaceMoteur* Interf);
void EvenementLES(CInterfaceMoteur* Interf);
void EvenementLAC(CInterfaceMoteur* Interf);
// Keeps its torch instance in the same member as EvenementQGN, so while that instance runs neither
// function starts its torches.
void EvenementGEO(CInterfaceMoteur* Interf);
void EvenementSTY(CInterfaceMoteur* Interf);
void EvenementSAJ(CInterfaceMoteur* Interf);
void EvenementCEL(CInterfaceMoteur* Interf);
void EvenementTAR(CInterfaceMoteur* Interf);
void EvenementENF(CInterfaceMoteur* Interf);
void EvenementASP(CInterfaceMoteur* Interf);
void EvenementAS2(CInterfaceMoteur* Interf);
void EvenementCON(CInterfaceMoteur* Interf);
void EvenementEP1(CInterfaceMoteur* Interf);
void EvenementEP2(CInterfaceMoteur* Interf);
void EvenementSLU(CInterfaceMoteur* Interf);
