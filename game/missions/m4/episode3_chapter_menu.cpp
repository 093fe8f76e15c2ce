// Sequence 123 of episode 3, the developers' chapter menu: Tartarus from
// the set-up's place, by Prometheus' stones, before Tantalus, by the
// Danaid's barrel, by Merops. The set-up has made the cast and loaded
// "TAR"; a chapter only moves the hero.
#include <cstdint>
#include <ostream>
#include <string>

#include "engine/core/console.h"
#include "engine/core/vector.h"
#include "game/missions/m4/episode3.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_place.h"

namespace m4e3 {

namespace {

bool Choix(std::uint8_t n) { return IsSujetOff(100, 100, 4, 3, n); }

// The hero dx to the side of the destination and dz ahead of it, on the
// ground: a placement's frame stands with its z up and its -y ahead, so an
// offset along its z would put him that far under the floor.
void Chapitre(const std::string& ou = "", float dx = 0.0f, float dz = 0.0f)
{
    Interf->sequence = 1;
    Interf->evenement = 0;
    if (!ou.empty())
        Place(ou, razadori, "", Vezaziz::CT3DVector<float>(dx, -dz, 0.0f));
}

} // namespace

void sequence123_TAR()
{
    switch (Interf->evenement) {
    case 0:
        Vezaziz::console << "choix M4 E3 tartare" << std::endl;
        Interf->evenement = 1;
        AfficheSujetEvenement(100, 100, 4, 3, true, true, true, true);
        break;
    case 1:
        if (IsModeSujetOrDialogue())
            return;
        if (Choix(1))
            Chapitre();
        else if (Choix(2))
            Chapitre("t_pierre");
        else if (Choix(3))
            Chapitre("t_apparitionobj");
        else if (Choix(4))
            Chapitre("t_devant_dan", -500.0f, 500.0f);
        else if (Choix(5))
            Chapitre(merops, -500.0f, 500.0f);
        break;
    default:
        break;
    }
}

} // namespace m4e3
