// The gaol as the capture leaves it for the captivity (sequence 4, event
// 2, day 0): the hero in his rags ("hee") in the kitchen beside Hippomion,
// his AI off, his inventory's commands on, camera 1 current. The tests of
// the captivity's days, its kitchen, its objects and its escapes start
// from here (see port_world.h for the ground: the kitchen's objects and
// the duct lie south of the gaol).
//
// The walks are not played: the harness's figures walk on the spot, and a
// test puts each walker where it was sent.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/entities/script_orientation.h"
#include "game/missions/m3/episode1.h"
#include "game/missions/m3/port_shorthands.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/tracking.h"
#include "game/ui/interface3d.h"
#include "tests/game/missions/m3/fatal_shot.h"
#include "tests/game/missions/m3/hoist_world.h"

namespace captivity_test {

using namespace hoist_test;
using mission3::port::Temps;
using Ints = std::vector<int>;
using Strings = std::vector<std::string>;

// The player takes subject d of the captivity's event ev (3, 1, 4, ev, d)
// from the list on screen.
inline void Prend(std::uint8_t ev, std::uint8_t d)
{
    if (IsModeSujet())
        QuitModeSujet();
    SetSujetOff(3, 1, 4, ev, d);
}

class Captivity : public AuPalais {
protected:
    Captivity()
    {
        iPort.MiseEnPlace();
        LoadDecor("GEO", &I);
        I.sequence = 4;
        I.evenement = 2;
        I.jour = 0;
        I.passage_jour = 0;
        ReincarnePerso(razadori, razadori, "hee");
        I.SetCommandeInventaireValide(true);
        Port::Mets(razadori, 1000.0f, 0.0f, "pp_06geo");
        Port::Mets(hippomion, 1100.0f, 0.0f, razadori);
        StopIa(razadori);
        iPort.Messages().ClearLines();
    }

    // Day 1 as its set-up leaves it, the greeting heard and its subjects
    // left.
    void PremierJour()
    {
        Pas();
        FinDuDialogue();
        if (IsModeSujet())
            QuitModeSujet();
        Calme(hippomion);
        iPort.Messages().ClearLines();
    }

    // Whether an action was queued to the entity since the console's
    // lines were last cleared (an object at rest takes it up at once).
    bool ActionDonnee(const std::string& ent, const std::string& commande) const
    {
        for (const std::string& l : iPort.Messages().Lines())
            if (l.rfind(ent + " memorise action", 0) == 0 && l.find(": " + commande + " avec calback") != std::string::npos)
                return true;
        return false;
    }
    static bool Fondu(const char* nom, bool entree)
    {
        const CEffets* e = CEffets::GetEffectName(nom);
        return (entree ? bfadein : bfadeout) && e != nullptr && e->IsActif(entree ? Idfadein : Idfadeout);
    }

    CIM& I = InterfaceMoteur;
};

} // namespace captivity_test
