// The story's shared resources (music list, dialogue texts, place and decor
// names, the four screen fades), their release, and the hook that runs every
// frame of every episode: the sword keys.
#pragma once

class CInterfaceMoteur;

// The 53 music names handed to the music manager, then a null entry.
extern const char* const ListeMusiques[54];

// Music, then the dialogue object from "dialogue.txt", then the place and
// decor names from "lieux.txt". The argument is not used.
void InitScript(CInterfaceMoteur* Interf);
void InitMusiques();
// The four screen effects: fades in and out, white and black.
void InitEffetGenerique(CInterfaceMoteur* Interf);
// Frees the dialogue object and the place and decor names.
void ExitGame(CInterfaceMoteur* Interf);
// F3 draws or sheathes the sword, F2 puts away the object in the hand.
void EntryAllFrameCall(CInterfaceMoteur* Interf);
// The dialogue part of InitScript alone.
void InitDialogues();
void InitSorts();
