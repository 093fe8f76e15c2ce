#include "game/shell/frame_loop.h"

#include <gtest/gtest.h>

#include "game/scenario/interface_moteur.h"
#include "game/shell/shell_globals.h"

namespace {

TEST(FrameLoop, ADecorFlagLastsThroughTheNextFrame)
{
    have_change_decor = false;
    InterfaceMoteur.flagDecors = 1;  // set by a decor load in frame N
    BoucleJeu();                     // end of frame N
    EXPECT_EQ(InterfaceMoteur.flagDecors, 1);
    EXPECT_TRUE(have_change_decor);
    BoucleJeu();  // end of frame N + 1
    EXPECT_EQ(InterfaceMoteur.flagDecors, 0);
    EXPECT_FALSE(have_change_decor);
    BoucleJeu();
    EXPECT_EQ(InterfaceMoteur.flagDecors, 0);
    EXPECT_FALSE(have_change_decor);
}

TEST(FrameLoop, ThePauseCommandIsReadByTheFrame)
{
    SActionKey& row = InterfaceMoteur.configKey[CInterfaceMoteur::pause];
    row.active = 1;
    row.commandeLue = 0;
    BoucleJeu();
    EXPECT_FALSE(InterfaceMoteur.GetCommandeL(CInterfaceMoteur::pause));
    row.active = 0;
    row.commandeLue = 0;
}

TEST(FrameLoop, QuittingEndsTheApplicationEvenInPause)
{
    EXPECT_EXIT(
        {
            pauseJeu = true;
            bQuitGame = true;
            BoucleJeu();
            std::exit(3);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
