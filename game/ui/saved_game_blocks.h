// The blocks of the saved game, each a writer and a reader over the open
// file, and what the reader does around them: the running world's
// teardown, the decor's reload and the purge of special objects. The order,
// the markers and the console lines are the framing's (saved_game.cpp).
// Readers answer false on a short or refused record; what they built so
// far stays, for the teardown that follows a failed load.
#pragma once

#include <cstdio>

bool EcritEtatJeu(std::FILE* file);
bool LitEtatJeu(std::FILE* file);
bool EcritTriggers(std::FILE* file);
bool LitTriggers(std::FILE* file);
bool EcritCreationObjets(std::FILE* file);
bool LitCreationObjets(std::FILE* file);
bool EcritCreationPersos(std::FILE* file);
bool LitCreationPersos(std::FILE* file);
bool EcritEtatObjets(std::FILE* file);
bool LitEtatObjets(std::FILE* file);
bool EcritEtatPersos(std::FILE* file);
bool LitEtatPersos(std::FILE* file);
bool EcritPointeursTri(std::FILE* file);
bool LitPointeursTri(std::FILE* file);
bool EcritDonneesEntites(std::FILE* file);
bool LitDonneesEntites(std::FILE* file);
bool EcritLiens(std::FILE* file);
bool LitLiens(std::FILE* file);
bool EcritCameras(std::FILE* file);
bool LitCameras(std::FILE* file);
bool EcritDialogues(std::FILE* file);
bool LitDialogues(std::FILE* file);
bool EcritMusiques(std::FILE* file);
bool LitMusiques(std::FILE* file);
// The console and log lines of a save about the musics.
void JournalMusiques();
bool EcritBruitages(std::FILE* file);
bool LitBruitages(std::FILE* file);

// The running world goes: decor, effects, places, music (its streams
// stopped and joined first), dialogue, objects, characters, triggers and
// character sheets.
void DemolitMonde();
// The decor named by the game state, loaded afresh (none for an empty name).
void RechargeDecor();
// Objects whose special flag is set are removed: effects restart from
// their own block.
void PurgeObjetsSpeciaux();
