// Node data of an entity type's animation automaton (CTGraph of string,
// int and AnimationState): one state of the automaton.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

struct AnimationState {
    AnimationState() = default;
    AnimationState(std::int32_t length_, bool flagColl2D_, std::int16_t speedVariation_, bool breakable_,
                   bool progRotation_, bool pause_, bool orientationCol_, bool forceRotationDroite_,
                   bool forceRotationGauche_, std::string name_bruitage_, bool joue_depart_)
        : length(length_), flagColl2D(flagColl2D_), speedVariation(speedVariation_), breakable(breakable_),
          progRotation(progRotation_), pause(pause_), orientationCol(orientationCol_),
          forceRotationDroite(forceRotationDroite_), forceRotationGauche(forceRotationGauche_),
          name_bruitage(std::move(name_bruitage_)), joue_depart(joue_depart_)
    {
    }

    // In frames; a state of length 0 or less plays as one frame
    // (PlayedLength).
    std::int32_t length = 0;
    bool flagColl2D = true;
    std::int16_t speedVariation = 0;
    bool breakable = false;
    bool progRotation = false;
    bool pause = false;
    bool orientationCol = false;
    bool forceRotationDroite = false;
    bool forceRotationGauche = false;
    // "" or the count of names, "-", and the names separated by "-".
    std::string name_bruitage;
    // The sound plays at the start of the animation, else at its end.
    bool joue_depart = true;
};

// The length the update steps count a cycle by: never below one frame, so
// a cycle always ends and the time fraction never divides by zero.
inline std::int32_t PlayedLength(const AnimationState& state) { return state.length > 0 ? state.length : 1; }
