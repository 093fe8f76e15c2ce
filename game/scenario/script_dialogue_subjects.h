// Script library: dialogue subjects and dialogue state queries.
#pragma once

#include <cstdint>

bool AfficheSujetEvenement(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, bool etat, bool bloquant, bool quit_after,
                           bool orient);
