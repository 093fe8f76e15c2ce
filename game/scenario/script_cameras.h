// Script library: cameras, decors, panoramas, cinematics and tracking.
// Level code takes over the camera tracking of the game loop: cameras on
// and off, fixed or turning, locked, chosen by number; the tracked entity;
// a panorama by name; a decor; a cinematic; the end of the game.
#pragma once

#include <cstdint>
#include <string>

class CInterfaceMoteur;

// The camera of that number may be chosen by the tracking, or not; false
// for a number of no camera.
bool ActiveCamera(int num_cam);
bool DesactiveCamera(int num_cam);
// A fixed camera keeps its orientation (the current one, or all).
void Fixe();
void UnFixe();
void FixeAll();
void UnFixeAll();
// While locked the tracking does not switch cameras by zone.
void Lock();
void UnLock();
// Shows that camera's panorama and locks it (the lock is set even for a
// number of no camera).
void GoCamera(int num_cam);
bool DansCamera(int num_cam);
// The camera of the tracked entity's zone is chosen again.
bool RefreshCamera();
std::uint8_t GetNumCamera();
// Shows the panorama of that name (of any decor) from the current camera.
void LoadWarp(const std::string& nom_warp);
// The panorama nom_warp followed by the number in two digits.
void LoadWarpNumero(const std::string& nom_warp, std::uint8_t numero);
// Plays the movie nom_cinematique + ".kvf" and returns when it is over.
void PlayCinematique(const std::string& nom_cinematique);
// The running game can no longer be continued; the 3-D menu opens after
// tempo seconds (at once for zero or less).
void EndOfPartie(float tempo);
// The camera follows the entity; TrackDirect turns the camera to it at
// once, fixed or not.
bool Track(const std::string& ent);
bool TrackDirect(const std::string& ent);
// The camera faces the tracked entity exactly instead of blending.
bool TrackPreciOn();
bool TrackPreciOff();
void InitNameLieuxDecors(const std::string& fileLieux);
void FreeNameLieuxDecors();
// Loads the decor (at once true for the current one) and lets the camera
// find the tracked entity's zone. Interf is not used.
bool LoadDecor(const std::string& prefixeDecor, CInterfaceMoteur* Interf);
