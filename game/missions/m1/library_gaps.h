// Script-library functions that mission 1 calls and whose declarations are
// not in the tree yet. Once the library's pick-up header exists the real
// headers are included instead, and the stand-in bodies of
// library_gaps.cpp compile to nothing. This file goes once they have
// landed.
#pragma once

#include <string>

#if __has_include("game/scenario/script_pickup.h")
#define MISSION1_LIBRARY_COMPLETE 1
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_game.h"
#include "game/scenario/script_pickup.h"
#else
#define MISSION1_LIBRARY_COMPLETE 0
#include <cstdint>

class CInterfaceMoteur;

// Cameras and decors.
bool DesactiveCamera(int num_cam);
void Fixe();
void UnFixeAll();
void Lock();
void UnLock();
void GoCamera(int num_cam);
bool DansCamera(int num_cam);
bool TrackDirect(const std::string& ent);
bool LoadDecor(const std::string& prefixeDecor, CInterfaceMoteur* Interf);

// Dialogue state and subjects.
int GetNumNextDialogue(uint8_t m, uint8_t e, uint8_t s, uint8_t ev);
int GetNumNextReplique(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d);
bool SetNumDialogue(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d);
bool AfficheReplique(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d, uint8_t r, bool orient);
bool AfficheListeSujet(bool etat, bool bloquant, bool quit_after, bool orient);
bool AfficheDialogueEtListeSujet(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d, bool etat, bool bloquant,
                                 bool quit_after, bool orient);
bool AddSujet(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d);
bool ClearSujet();
bool SetSujetOn(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d);
bool SetSujetOff(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d);
bool IsSujetOn(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d);
bool IsSujetOff(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d);
bool IsModeSujetOrDialogue();
bool IsModeDialogue();
bool IsRepliquePlay(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d, uint8_t r);
bool IsDialoguePlay(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d);
bool ResetRepliquePlay(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d, uint8_t r);
bool QuitModeSujet();

// Entity queries.
std::string GetPersoAnim(const std::string& perso);
std::string GetObjetAnim(const std::string& obj);
std::string GetEntitePoursuivie(const std::string& perso);

// Money and gems.
std::string PossedeTypeObjet(const std::string& perso, const std::string& type);
int NombrePossedeTypeObjet(const std::string& perso, const std::string& type);
std::string GenerePierrePrecieuse();

// Pick-up moves.
bool PrendreSol(const std::string& perso, const std::string& obj, const std::string& affiche);
bool PrendreDebout(const std::string& perso, const std::string& obj, const std::string& affiche);
bool PrendreObjetInventaire(const std::string& perso, const std::string& obj);
bool PriseObjetSol(std::string perso, std::string objet, const std::string& affiche);
bool RangerObjetInventaire(const std::string& perso);
double AnglePersoEntite(std::string perso, std::string entite);
#endif

// Not declared by the library yet at all: screen fades and footstep sound
// replacements. Their stand-ins are weak, so that the library's bodies
// replace them.
bool FadeIn(int couleur);
bool FadeOut(int couleur);
bool EndFadeIn();
bool EndFadeOut();
void RemplaceBruitage(const std::string& bruitageOriginal, const std::string& bruitageRemplacement,
                      const std::string& entite);
void SuprimeRemplacementBruitage(const std::string& bruitageOriginal, const std::string& entite);
