// Sequence 5, the gorgon's palace: its set-up, its opening steps, the owl,
// the way back to the forest and the drowning.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "tests/game/missions/m2/palace_world.h"

namespace {

using namespace mission2_test;
using Strings = std::vector<std::string>;

class PalaisCadre : public ::testing::Test {
protected:
    PalaisCadre() { iWorld.Pas(); }

    Palais iPalais;
    World& iWorld = iPalais.Monde();
    CIM& I = InterfaceMoteur;
};

TEST_F(PalaisCadre, TheSetUpHidesTheHeadAndBodyRidingOnTheGorgon)
{
    EXPECT_EQ(I.evenement, 1);
    EXPECT_EQ(I.decors, "PAG");
    for (const char* o : {"x_go2", "x_go3"}) {
        EXPECT_FALSE(IsActive(o)) << o;
        EXPECT_NE(&IsObjet(o)->GetPivotPrincipal()->Parent(), &C3DFrame::World()) << o << " rides on her";
    }
    EXPECT_TRUE(IsActive("x_cho2"));
    EXPECT_EQ(GetPersoAnim(gorgone), "pause");
    EXPECT_EQ(GetObjetAnim("x_bal"), "start");
}

} // namespace
