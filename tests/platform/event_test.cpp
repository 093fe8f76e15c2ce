#include "platform/event.h"

#include <gtest/gtest.h>

namespace {

using Vezaziz::CTBaseEvent;
using Vezaziz::CTEvent;
using Vezaziz::CTFunctionEvent;

int gCalls[2];
void First(int v) { gCalls[0] += v; }
void Second(int v) { gCalls[1] += v; }

// A callback with state that needs its destructor: counts live copies.
int gLive = 0;
class Counting : public CTBaseEvent<int> {
public:
    Counting() { ++gLive; }
    Counting(const Counting&) : CTBaseEvent<int>() { ++gLive; }
    ~Counting() override { --gLive; }
    CTBaseEvent<int>* Copy() const override { return new Counting(*this); }
    void operator()(int) const override {}
};

class EventTest : public ::testing::Test {
protected:
    void SetUp() override { gCalls[0] = gCalls[1] = 0; }
    void TearDown() override { EXPECT_EQ(gLive, 0); }
};

TEST_F(EventTest, EmptyHolderDoesNothing)
{
    CTEvent<int> empty;
    empty(5);
    EXPECT_FALSE(empty.IsSet());
    EXPECT_EQ(gCalls[0] + gCalls[1], 0);
}

TEST_F(EventTest, CopiesAreIndependent)
{
    CTEvent<int> a{CTFunctionEvent<int>(First)};
    CTEvent<int> copy(a);
    a = CTEvent<int>(CTFunctionEvent<int>(Second));
    copy(1);
    a(10);
    EXPECT_EQ(gCalls[0], 1);
    EXPECT_EQ(gCalls[1], 10);

    a = a;  // self-assignment keeps the callback
    a(100);
    EXPECT_EQ(gCalls[1], 110);
}

TEST_F(EventTest, HoldersFreeTheirCallbacksWhole)
{
    {
        const Counting prototype;
        CTEvent<int> a{prototype};
        CTEvent<int> b(a);
        EXPECT_EQ(gLive, 3);
        b = CTEvent<int>();  // an empty holder assigned frees the old callback
        EXPECT_FALSE(b.IsSet());
        EXPECT_EQ(gLive, 2);
        a = a;
        EXPECT_EQ(gLive, 2);
    }
    EXPECT_EQ(gLive, 0);
}

} // namespace
