// The fixed turns: each rotates its entity's principal frame about its own
// vertical axis by its angle, relative to where it faces, and nothing else.
#include <gtest/gtest.h>

#include <string>

#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "tests/game/missions/m2/loi_world.h"

namespace {

using namespace mission2_test;

// Sets the mission up before the test body runs, because the turns look their entities up in the
// running scenario.
class Tours : public ::testing::Test {
protected:
    Tours()
    {
        iWorld.MiseEnPlace();
        World::FinDesFondus();
    }
    World iWorld;
};

// Each turn is measured from the heading the entity had just before it, so a turn that simply set
// a fixed heading would fail. Krisis, for one, is first put 0.7 off his starting heading and must
// then move by 1.57 on each call.
TEST_F(Tours, EachTurnsItsEntityByItsAngleFromWhereItFaces)
{
    const struct {
        const char* nom;
        void (*tourne)();
        std::string entite;
        float angle;
    } cas[] = {
        {"the hero turns his back", &RazadoriTourneLeDos, razadori, -3.14f},
        {"Krisis turns crouching", &KrisisTourneAccroupi, krisis_propre, -1.57f},
        {"the head turns on the ground", &TeteTourneParterre, "x_go4", -1.57f},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // The first letter of the name picks the lookup: 'p' for a Perso, anything else for an
        // Objet, as with "x_go4".
        C3DFrame* frame = c.entite[0] == 'p' ? iWorld.Scenario().Perso(c.entite).GetPivotPrincipal()
                                             : iWorld.Scenario().Objet(c.entite).GetPivotPrincipal();
        ASSERT_NE(frame, nullptr);
        // From some heading of its own.
        frame->Rotate(*frame, CQuaternion(V3(0.0f, 1.0f, 0.0f), 0.7f));
        const CQuaternion avant = frame->Rotation(C3DFrame::World());
        const V3 position = frame->Translation(C3DFrame::World());
        const std::string anim = c.entite[0] == 'p' ? GetPersoAnim(c.entite) : GetObjetAnim(c.entite);
        // The axis points down, so -1.57 about it is the same turn as +1.57 about the upward axis.
        const CQuaternion tour(V3(0.0f, -1.0f, 0.0f), c.angle);
        c.tourne();
        EXPECT_TRUE(MemeRotation(frame->Rotation(C3DFrame::World()), avant * tour));
        // A second call must add a second angle; a turn that stopped at a set heading would stay
        // one angle away from avant.
        c.tourne();
        EXPECT_TRUE(MemeRotation(frame->Rotation(C3DFrame::World()), avant * tour * tour)) << "twice, twice";
        const V3 apres = frame->Translation(C3DFrame::World());
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(apres[i], position[i], 1e-3f) << "on the spot";
        // The turn acts on the frame at once: the animation is unchanged and no action is left in
        // the queue.
        EXPECT_EQ(c.entite[0] == 'p' ? GetPersoAnim(c.entite) : GetObjetAnim(c.entite), anim);
        EXPECT_TRUE(FileDe(c.entite).empty());
    }
}

} // namespace
