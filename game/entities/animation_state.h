// Node data of an entity type's animation automaton (CTGraph of string,
// signed 32 and AnimationState): one state of the automaton.
#pragma once

#include <cstdint>
#include <string>

struct AnimationState {
    std::int32_t length = 0;
    std::uint8_t flagColl2D = 0;
    std::int16_t speedVariation = 0;
    std::uint8_t breakable = 0;
    std::uint8_t progRotation = 0;
    std::uint8_t pause = 0;
    std::uint8_t orientationCol = 0;
    std::uint8_t forceRotationDroite = 0;
    std::uint8_t forceRotationGauche = 0;
    std::string name_bruitage;
    std::uint8_t joue_depart = 0;
};
