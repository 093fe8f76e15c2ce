// Script library: music, ambiances and sound effects.
#pragma once

// Replaces the music manager by one over the names (ended by a null entry).
void InitialiseMusiques(const char* const* ListeMusique);
