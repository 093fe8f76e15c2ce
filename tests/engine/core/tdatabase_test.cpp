/*
 * Pins down how the ordered database treats keys and values: insertion keeps the first entry,
 * stored values do not move, and lookups through the pointer providers give null for absent keys.
 * The last test swaps the comparison for less-or-equal, which lets equal keys live side by side
 * and changes what the bounds mean.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/tdatabase.h"

using namespace Vezaziz;

TEST(TDatabase, InsertNeverReplaces)
{
    CTDatabase<std::string, int> db;
    auto first = db.Insert("a", 1);
    EXPECT_TRUE(first.second);
    auto second = db.Insert("a", 2);
    EXPECT_FALSE(second.second);
    // A refused insertion hands back the entry already there, so the caller can go on with it.
    EXPECT_EQ(second.first, first.first);
    EXPECT_EQ(db["a"], 1);
    EXPECT_EQ(db.Size(), 1);

    // Has to come before the index below, which would create the key.
    EXPECT_EQ(db.Find("b"), db.End());
    db["b"];  // the non-const index inserts a default value
    EXPECT_EQ(db.Size(), 2);
    EXPECT_EQ(db.Erase("a"), 1u);
    EXPECT_EQ(db.Erase("a"), 0u);
    db.Clear();
    EXPECT_TRUE(db.IsEmpty());
}

TEST(TDatabase, ValuesStayPutWhileOthersComeAndGo)
{
    CTDatabase<std::string, std::vector<int>> db;
    std::vector<int>* kept = &db.Insert("kept", {1, 2, 3}).first->second;
    for (int i = 0; i < 100; ++i)
        db.Insert("n" + std::to_string(i), {i});
    for (int i = 0; i < 100; i += 2)
        db.Erase("n" + std::to_string(i));
    // A pointer taken before 100 insertions and 50 removals must still be the entry's address;
    // callers may hold on to values while others change.
    EXPECT_EQ(kept, &db.Find("kept")->second);
    EXPECT_EQ(kept->size(), 3u);
}

TEST(TDatabase, PointerProviders)
{
    using Database = CTDatabase<std::string, int>;
    Database db;
    db.Insert("x", 7);
    CTDatabasePointerProvider<Database> provider(db);
    CTDatabaseConstPointerProvider<Database> constProvider(db);
    ASSERT_NE(provider("x"), nullptr);
    *provider("x") = 8;
    // Both providers work on the one database: a write through the first is seen through the
    // second.
    EXPECT_EQ(*constProvider("x"), 8);
    EXPECT_EQ(provider("absent"), nullptr);
    EXPECT_EQ(constProvider("absent"), nullptr);
}

TEST(TDatabase, LessEqualKeepsEqualKeysNewestFirst)
{
    CTDatabase<float, std::string, std::less_equal<float>> db;
    db.Insert(2.0f, "two");
    db.Insert(1.0f, "one, old");
    db.Insert(3.0f, "three");
    // Under less-or-equal 1.0 sorts before 1.0, so the keys never count as equivalent; the entry
    // is accepted and lands in front of the older one.
    EXPECT_TRUE(db.Insert(1.0f, "one, new").second);
    std::vector<std::string> order;
    for (auto it = db.Begin(); it != db.End(); ++it)
        order.push_back(it->second);
    EXPECT_EQ(order, (std::vector<std::string>{"one, new", "one, old", "two", "three"}));
    // Upper bound under less-or-equal: the first entry at or above the key;
    // lower bound: the first entry above it.
    EXPECT_EQ(db.UpperBound(1.0f)->second, "one, new");
    EXPECT_EQ(db.UpperBound(1.5f)->second, "two");
    EXPECT_EQ(db.LowerBound(1.0f)->second, "two");
    EXPECT_EQ(db.UpperBound(4.0f), db.End());
    EXPECT_EQ(db.Find(1.0f)->second, "one, new");
    // Must not fall back to the neighbour at 2.0 that UpperBound gives.
    EXPECT_EQ(db.Find(1.5f), db.End());
    EXPECT_EQ(db.Size(), 4);
}
