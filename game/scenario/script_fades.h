// Screen fades in from and out to white (colour 0) or black (any other
// colour), over the four fade effects that story start-up loads. Level
// code starts one and polls its end.
#pragma once

// The last fade of each direction and its colour.
extern int gcouleur;
extern int Idfadein;
extern int Idfadeout;
extern bool bfadein;
extern bool bfadeout;

// Starts the fade of that colour; false while the previous fade of the same
// direction still runs. A fade whose effect is missing ends at once.
bool FadeIn(int couleur);
bool FadeOut(int couleur);
// True once when the fade started last has ended.
bool EndFadeIn();
bool EndFadeOut();
