/*
 * Feeds CMouse hand-made DirectInput states and checks the position, wheel and buttons it derives,
 * and the events it fires on the way. Each Poll is one Update with relative motion and the present
 * state of four buttons; handlers write what they see into gEvents as text, so one comparison
 * covers both order and content. The state is static, so the fixture sets a known start and
 * removes the handlers afterwards.
 */
#include "platform/mouse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Vezaziz::CMouse;
using Vezaziz::CT2DVector;

std::vector<std::string> gEvents;
void Moved(CMouse const&)
{
    gEvents.push_back("move " + std::to_string(CMouse::Position()[0]) + "," + std::to_string(CMouse::Position()[1]) +
                      " by " + std::to_string(CMouse::Velocity()[0]) + "," + std::to_string(CMouse::Velocity()[1]));
}
// LastButton is a bit value (1, 2, 4 or 8), not an index.
void Pressed(CMouse const&) { gEvents.push_back("down " + std::to_string(CMouse::LastButton())); }
void Released(CMouse const&) { gEvents.push_back("up " + std::to_string(CMouse::LastButton())); }

class MouseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gEvents.clear();
        // The corners are inclusive: 639 and 479 are the last positions the pointer can reach.
        CMouse::Viewport(Vezaziz::CViewport(0, 0, 639, 479));
        CMouse::Position(CT2DVector<int>(100, 100));
        CMouse::WheelPosition(0);
        CMouse::ButtonState(0);
        CMouse::PreviousButtonState(0);
        using Handler = Vezaziz::CTFunctionEvent<CMouse const&>;
        // Handlers go in last, so setting the start state above cannot reach them.
        CMouse::MoveEvent(CMouse::Event(Handler(Moved)));
        CMouse::ButtonDownEvent(CMouse::Event(Handler(Pressed)));
        CMouse::ButtonUpEvent(CMouse::Event(Handler(Released)));
    }
    void TearDown() override
    {
        CMouse::MoveEvent(CMouse::Event());
        CMouse::ButtonDownEvent(CMouse::Event());
        CMouse::ButtonUpEvent(CMouse::Event());
        CMouse::Viewport(Vezaziz::CViewport());
        CMouse::Position(CT2DVector<int>());
    }

    // x, y and z are movements since the last poll, and a button byte of 0x80 means held down.
    static void Poll(int x, int y, int z, BYTE b0 = 0, BYTE b1 = 0, BYTE b2 = 0, BYTE b3 = 0)
    {
        CMouse::Update(DIMOUSESTATE{x, y, z, {b0, b1, b2, b3}});
    }
};

TEST_F(MouseTest, MotionStopsAtTheViewportAndTheVelocityKeepsItAll)
{
    // From 100,100 the sums are -400 and 1100, which stop at 0 and 479, while the velocity keeps
    // the full -500 and 1000.
    Poll(-500, 1000, 0);
    EXPECT_EQ(CMouse::Position(), CT2DVector<int>(0, 479));
    EXPECT_EQ(CMouse::Velocity(), CT2DVector<int>(-500, 1000));
    EXPECT_EQ(CMouse::Translation(), CT2DVector<int>(-500, 1000));
    // The handler saw the old position and the new velocity.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"move 100,100 by -500,1000"}));
    // 479 plus the largest int does not fit an int: the position must still stop at 479 and not
    // wrap round to the other edge.
    Poll(0x7FFFFFFF, 0x7FFFFFFF, 0);
    EXPECT_EQ(CMouse::Position(), CT2DVector<int>(639, 479));
}

TEST_F(MouseTest, WheelAddsUpAndStillnessFiresNothing)
{
    Poll(0, 0, 120);
    Poll(0, 0, -40);
    EXPECT_EQ(CMouse::WheelPosition(), 80);
    // The position is the sum, 120 - 40 = 80; the velocity is the last poll's movement alone.
    EXPECT_EQ(CMouse::WheelVelocity(), -40);
    gEvents.clear();
    Poll(0, 0, 0);
    EXPECT_TRUE(gEvents.empty());
}

TEST_F(MouseTest, ButtonChangesFireInBitOrder)
{
    Poll(0, 0, 0, 0x80, 0, 0x80, 0);
    EXPECT_TRUE(CMouse::Button(CMouse::left));
    EXPECT_TRUE(CMouse::Button(CMouse::middle));
    EXPECT_FALSE(CMouse::Button(CMouse::right));
    // The state goes from 5 (1 + 4) to 14 (2 + 4 + 8). The bits that differ are 1, 2 and 8, so
    // there is one release and two presses, in that order; button 4 stays held and fires nothing.
    Poll(0, 0, 0, 0, 0x80, 0x80, 0x80);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"down 1", "down 4", "up 1", "down 2", "down 8"}));
    EXPECT_EQ(CMouse::ButtonState(), 14u);
    // The previous state has already caught up when Update returns, so the next poll compares
    // against 14.
    EXPECT_EQ(CMouse::PreviousButtonState(), 14u);
    // A press and release between two polls is never seen.
    gEvents.clear();
    Poll(0, 0, 0, 0, 0x80, 0x80, 0x80);
    EXPECT_TRUE(gEvents.empty());
}

} // namespace
