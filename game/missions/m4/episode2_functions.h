// Episode 2 of mission 4, the Elysian Fields: the script functions its
// scenes call, the behaviours of the fields' people. All their state lives
// in the story variables of the game-state object (the M4E2 group), saved
// with the game; each takes that object, and none keeps it.
#pragma once

#include <string>

class CInterfaceMoteur;

namespace m4e2 {

// ---- The four vineyard servants ----

// One step of one servant's routine: its walks and chores in the vineyard,
// its flight, leading the hero out (19 to 22), its talk outside (100 to 102).
void Ia_Serviteurs(CInterfaceMoteur* Interf, const std::string& perso);
// Who sees whom in the vineyard, for one servant, after the four routines.
void QuiVoitQui(CInterfaceMoteur* Interf, const std::string& perso);
bool EstEntre2Entite(const std::string& entite, const std::string& entiteA, const std::string& entiteB, float distanceSurBissectrice);
bool LeServiteurTourneLeDos(const std::string& serviteur1, const std::string& serviteur2);
void ServiteurStopDevantRazadori(CInterfaceMoteur* Interf, const std::string& perso);
// A servant takes up the hero seen in the vineyard.
void ServiteurVoitRazadoriDansVigne(CInterfaceMoteur* Interf, const std::string& perso);
// The hero speaks to a servant outside the vineyard.
void ServiteurParleHorsVigne(CInterfaceMoteur* Interf, const std::string& perso);
// The two servants that go off on a chore.
void QuelsServiteursPartent(CInterfaceMoteur* Interf);
void ChoixDesDeuxServiteurs(CInterfaceMoteur* Interf, const std::string& serviteur1, int etat_serviteur1,
                            const std::string& serviteur2, int etat_serviteur2, const std::string& serviteur3,
                            int etat_serviteur3, const std::string& serviteur4, int etat_serviteur4);
// The vineyard's points and the servants' destinations.
std::string QuelleColonneDeVigne(const std::string& point1, const std::string& point2, const std::string& point3, const std::string& point4);
std::string QuelleDestinationDansLesVignes();
std::string NouvelleDestinationDansLesVignes(CInterfaceMoteur* Interf, const std::string& perso);
std::string PlusProcheDuPerso(CInterfaceMoteur* Interf, const std::string& perso);
std::string PlusProcheDeRazadoriEtDuServiteur(CInterfaceMoteur* Interf, const std::string& perso);
// The hero's glass in his hand, for the servant's wine.
bool MetEnMainVerre();

// ---- The souls at the pond ----

void IaAmesEtang(CInterfaceMoteur* Interf, const std::string& perso);
// A pond soul takes the hero's loaf, warm or cold.
void AmesEtangParlePain(CInterfaceMoteur* Interf, const std::string& perso);

// ---- The bread girl ----

// Her work at the oven with the raw, baked and next raw loaves.
void IaFilleAuPain(CInterfaceMoteur* Interf, const std::string& pain1, const std::string& pain2, const std::string& pain3);
void DiscutionFilleAuPain(CInterfaceMoteur* Interf);
// The hero crouches to pick up a loaf from the ground.
bool PrendrePainAccroupi(const std::string& perso, const std::string& obj, const std::string& affiche);

// ---- The soul walking in the fields ----

// A new destination for the walking soul, and its walk there.
void AmeSePrommeneDansLesChamps(CInterfaceMoteur* Interf);

} // namespace m4e2
