// The game's content archives and data folders. Eight archives in
// "BigFile\", one manager each, all set to look on disk first, so that a
// loose file under the same relative name replaces the archive's entry; and
// the folder names that every loader puts in front of its file names.
#pragma once

#include "media/bigfile/bigfile_manager.h"

// Built at static initialisation with room for 256 open files each, in this
// order, right after the text and sound managers (shell_globals.cpp);
// destroyed in the reverse order at exit.
extern CBigFileManager bfDivers;     // "Divers.bf": scripts, places, sprite banks
extern CBigFileManager bfMusiques;   // "Musiques.bf"
extern CBigFileManager bfDialogues;  // "Dialogue.bf"
extern CBigFileManager bfWarpZbuf;   // "WarpZbuf.bf": panoramas and shadow maps
extern CBigFileManager bfBruitages;  // "Bruitage.bf"
extern CBigFileManager bfVoix;       // "Voix.bf"
extern CBigFileManager bfObjets3D;   // "Objets3D.bf": decors, meshes, textures
extern CBigFileManager bfAutomate;   // "Automate.bf": animation automata

inline constexpr int kPathSize = 260;

// Folder names, each ending in a backslash; relative to the data folder.
extern char Path_BigFile[kPathSize];         // the archives, on disk
extern char Path_Anim_perso[kPathSize];      // bfObjets3D
extern char Path_Anim_objet[kPathSize];      // bfObjets3D
extern char Path_Automate_perso[kPathSize];  // bfAutomate
extern char Path_Automate_objet[kPathSize];  // bfAutomate
extern char Path_Bruitages[kPathSize];       // bfBruitages
extern char Path_Cinematique[kPathSize];     // disk (movies)
extern char Path_Mesh[kPathSize];            // bfObjets3D
extern char Path_Musiques[kPathSize];        // bfMusiques
extern char Path_Objets[kPathSize];          // bfObjets3D
extern char Path_Scripts[kPathSize];         // bfDivers
extern char Path_Warps[kPathSize];           // bfWarpZbuf
extern char Path_Sauve[kPathSize];           // disk (saved games)
extern char Path_Dialogues[kPathSize];       // bfDialogues
extern char Path_Voix[kPathSize];            // bfVoix
extern char Path_BanquesSpr[kPathSize];      // bfDivers
extern char Path_Fonts[kPathSize];           // disk (fonts)
extern char Path_MapOmbre[kPathSize];        // bfWarpZbuf
extern char Path_Lieux[kPathSize];           // bfDivers
extern char Path_DiversHD[kPathSize];        // the 3-D menu's

// Receives each archive's path while it is opened.
extern char tmpbuf[kPathSize];

// Opens one archive of "BigFile\" and sets it to look on disk first, or
// ends the program: a missing archive is logged with its path and the
// process exits with code 1 (a failed start is not a success).
void OpenBigFile(CBigFileManager& manager, const char* name);
// The seven content archives after the general one, in their order.
void OpenBigFiles();
// Puts base in front of the first nineteen folder names. Not used by the
// game.
void genere_les_paths(const char* base);
