/*
 * Hands control down two levels, first by episode number and then by sequence number, to the
 * function that plays the current scene. Both numbers live in the CInterfaceMoteur that is passed
 * through each call, so a change to them takes effect at the next dispatch. A number without a
 * case does nothing. When the program loads, the entry point and three range functions are also
 * registered in one && chain, so a registration that answers false stops the ones after it.
 */
#include "game/missions/m1/mission1.h"

#include "game/entities/perso.h"
#include "game/entities/script_orientation.h"
#include "game/missions/m1/episode2.h"
#include "game/missions/m1/mission1_common.h"
#include "game/scenario/dispatch.h"
#include "game/scenario/script_movement.h"

namespace mission1 {

const char* const kLigneGameOver =
    "_______________________________________________ G A M E  O V E R _________________________________________";

bool VaVers(const std::string& perso, const std::string& destination, const char* commande, float tolerance,
            const std::string& orientation, bool precis)
{
    // The single tolerance fills both distance arguments, so the default of -1 arrives twice,
    // unchanged.
    return VaPretEntite(perso, destination, false, commande, tolerance, tolerance, orientation, true, precis, false);
}

// Tested both ways, because someone standing behind the other's back passes only one of the two
// tests.
bool FaceAFace(const std::string& a, const std::string& b) { return IsDevant(a, b, 60, 0) && IsDevant(b, a, 60, 0); }

} // namespace mission1

void EntryMission1(CInterfaceMoteur* Interf)
{
    switch (Interf->episode) {
    case 0:
        // The set-up of episode 1 runs in the next frame.
        Interf->episode = 1;
        // Sequence 0 is the set-up; any other value left here would enter episode 1 without
        // Mission1Episode1Setup.
        Interf->sequence = 0;
        break;
    case 1:
        EntryMission1Episode1(Interf);
        break;
    case 2:
        EntryMission1Episode2(Interf);
        break;
    default:
        break;
    }
}

void EntryMission1Episode1(CInterfaceMoteur* Interf)
{
    switch (Interf->sequence) {
    case 0:
        Mission1Episode1Setup(Interf);
        break;
    case 1:
        // The decor chooses the scene; in any other decor sequence 1 does nothing here.
        if (Interf->decors == "CMI")
            mission1::Camp(Interf);
        else if (Interf->decors == "QGN")
            mission1::QuartierGeneral(Interf);
        break;
    case 3:
        mission1::Sequence3(Interf);
        break;
    case 5:
        mission1::Sequence5(Interf);
        break;
    case 6:
        Sequence6et7(Interf);
        break;
    case 123:
        mission1::MenuChapitres(Interf);
        break;
    default:
        break;
    }
}

void EntryMission1Episode2(CInterfaceMoteur* Interf)
{
    switch (Interf->sequence) {
    case 0:
        mission1::Episode2Setup(Interf);
        break;
    case 1:
        mission1::Episode2Arrival(Interf);
        break;
    case 2:
        mission1::Episode2FreePlay(Interf);
        break;
    case 3:
        mission1::Episode2Leaving(Interf);
        break;
    case 4:
        mission1::Episode2End(Interf);
        break;
    case 123:
        mission1::Episode2ChapterMenu(Interf);
        break;
    default:
        break;
    }
}

namespace {

// The library is linked whole into the game, so that this binding runs.
const bool lie = EnregistreEntryMission(1, EntryMission1) &&
                 EnregistreFonctionPlages(1, 1, 1, 1, 1, 3, fonctionPlages_M1E1S1_M1E1S3) &&
                 EnregistreFonctionPlages(1, 1, 3, 1, 1, 5, fonctionPlages_M1E1S3_M1E1S5) &&
                 EnregistreFonctionPlages(1, 1, 1, 1, 1, 7, fonctionPlages_M1E1S1_M1E1S7);

} // namespace
