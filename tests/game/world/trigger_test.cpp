/*
 * Checks the global trigger list, which is kept sorted in four segments by the present and actif
 * flags, with a global tail pointer for each. SetPresent and SetActif move a trigger to its new
 * segment, and Trie puts a newly constructed one in place. ExpectSorted recomputes segments and
 * tails from the list itself and is run after changes, deletions and loading. The remaining tests
 * cover construction, frames, and records read back from temporary files, whole or damaged. List
 * and tails outlive a test, so the fixture empties them before and after.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/world/trigger.h"
#include "tests/game/world/world_test_support.h"

using namespace Vezaziz;

namespace {

using V3 = CT3DVector<float>;

// The eight corners of a cube from -h to h on each axis. A trigger built from them has a polytope
// of six planes.
std::vector<V3> Cube(float h)
{
    std::vector<V3> v;
    for (const float x : {-h, h})
        for (const float y : {-h, h})
            for (const float z : {-h, h})
                v.emplace_back(x, y, z);
    return v;
}

// Lets unique_ptr close the file. It is not called for a null pointer, so a failed tmpfile is not
// passed to fclose.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File Temporary() { return File(std::tmpfile()); }

// Triggers t_1 .. t_n, built and sorted as a decor builds them.
class Triggers : public ::testing::Test {
protected:
    // Cleared here as well as in TearDown, since a test starting with leftover triggers would see
    // the wrong order.
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }

    static void Clear() { worldtest::ClearTriggers(); }

    static void Make(int n)
    {
        for (int i = 1; i <= n; ++i) {
            // The constructor links the trigger behind liste_trigger and moves that handle to it,
            // so the list is what keeps the pointer. A new trigger is neither present nor active.
            new CTrigger(liste_trigger, ("t_" + std::to_string(i)).c_str(), {}, C3DFrame::World(), 0,
                         C3DFrame::World());
            liste_trigger->Trie();
        }
    }

    static CTrigger* T(int i) { return liste_trigger->GetTriggerName(("t_" + std::to_string(i)).c_str()); }

    // The names in list order without their "t_" prefix, so t_2, t_1, t_3 gives "213".
    static std::string Order()
    {
        std::string s;
        for (CTrigger* t = liste_trigger->GetFirst(); t != nullptr; t = t->next)
            s += t->NomTrigger + 2;
        return s;
    }

    // The four tails in segment order, with "-" for a null one.
    static std::string Tails()
    {
        std::string s;
        for (CTrigger* t : {liste_trigger_present_actif, liste_trigger_present_inactif,
                            liste_trigger_paspresent_actif, liste_trigger_paspresent_inactif})
            s += t != nullptr ? t->NomTrigger + 2 : "-";
        return s;
    }

    // Counts from 0: present and active is 0, present only 1, active only 2, neither 3. Presence
    // therefore outranks activity in the order.
    static int Segment(const CTrigger* t) { return (t->present ? 0 : 2) + (t->actif ? 0 : 1); }

    // Segments in order, every tail the last of the part of the list made
    // of segments 1 to k, links consistent both ways.
    static void ExpectSorted(const std::string& context)
    {
        CTrigger* tails[4] = {liste_trigger_present_actif, liste_trigger_present_inactif,
                              liste_trigger_paspresent_actif, liste_trigger_paspresent_inactif};
        CTrigger* expected[4] = {};
        int last = 0;
        for (CTrigger* t = liste_trigger->GetFirst(); t != nullptr; t = t->next) {
            ASSERT_TRUE(t->next == nullptr || t->next->previous == t) << context;
            const int k = Segment(t);
            // Along the list the segment number may stay the same or grow, but never fall.
            ASSERT_GE(k, last) << context << " order " << Order();
            last = k;
            // A trigger of segment k also ends every longer part of the list, so later triggers
            // overwrite it only from their own segment on. For order "2134" with t_2 in the first
            // segment and the rest in the last, the result is t_2, t_2, t_2, t_4. An empty leading
            // part stays null.
            for (int j = k; j < 4; ++j)
                expected[j] = t;
        }
        for (int j = 0; j < 4; ++j)
            ASSERT_EQ(tails[j], expected[j]) << context << " tail " << j + 1 << " order " << Order() << " tails "
                                             << Tails();
    }
};

} // namespace

TEST_F(Triggers, FourSegmentList)
{
    struct Case {
        const char* operations;  // p/P present on/off, a/A active on/off, then the trigger
        const char* order;
        const char* tails;
    };
    // Each row starts from four triggers in the last segment. With "a3", t_3 becomes active
    // without being present and moves to the front as the third segment. The first two tails stay
    // null, the third is t_3 and the fourth t_4, written "--34".
    const Case cases[] = {
        {"", "1234", "---4"},
        // From the fourth segment alone: the front, and the three tails.
        {"p2a2", "2134", "2224"},
        {"a3", "3124", "--34"},
        {"p3", "3124", "-334"},
        {"p1a1p3a3", "1324", "3334"},
        // Back to the end of its segment.
        {"p1a1p2a2A1", "2134", "2114"},
        {"p1a1P1", "1234", "--14"},
        // Setting a flag to its value does nothing.
        {"p2p2A2", "2134", "-224"},
        // The last of segment 1, with segment 2 empty, turning inactive.
        {"p1a1p2a2A2", "1234", "1224"},
        {"a4p4", "4123", "4443"},
    };
    for (const Case& c : cases) {
        Make(4);
        // Each operation is two characters, a flag letter and a trigger digit. In "p1a1p2a2A1",
        // t_1 and t_2 reach the first segment, then t_1 turns inactive and drops behind t_2 into
        // the second, which gives "2134" and the tails "2114".
        for (const char* op = c.operations; *op != '\0'; op += 2) {
            CTrigger* t = T(op[1] - '0');
            switch (op[0]) {
            case 'p': t->SetPresent(true); break;
            case 'P': t->SetPresent(false); break;
            case 'a': t->SetActif(true); break;
            case 'A': t->SetActif(false); break;
            }
        }
        EXPECT_EQ(Order(), c.order) << c.operations;
        EXPECT_EQ(Tails(), c.tails) << c.operations;
        ExpectSorted(c.operations);
        // The next row builds t_1 to t_4 again and needs an empty list, since duplicate names are
        // accepted.
        Clear();
    }
}

TEST_F(Triggers, RandomChangesKeepTheSegmentsSorted)
{
    std::mt19937 random(11);
    Make(7);
    for (int step = 0; step < 2000; ++step) {
        CTrigger* t = T(1 + int(random() % 7));
        // The value may equal the flag's present state, so steps that must change nothing are part
        // of the mix.
        const bool value = random() % 2;
        if (random() % 2)
            t->SetPresent(value);
        else
            t->SetActif(value);
        ExpectSorted("step " + std::to_string(step));
        // A failed ASSERT inside ExpectSorted leaves only that function, so the loop has to stop
        // itself.
        if (HasFatalFailure())
            return;
        if (step % 97 == 0) {
            // Deleting and adding triggers keeps it sorted too.
            CTrigger* victim = T(1 + int(random() % 7));
            // Copied first, because the name is needed after Supprime has removed the trigger.
            // Giving the replacement the same name keeps t_1 to t_7 all findable.
            const std::string name = victim->NomTrigger;
            victim->Supprime(liste_trigger);
            ExpectSorted("delete " + name);
            // The constructor moves the handle it is given, here a local one, so liste_trigger
            // itself stays where it is.
            CTrigger* last = liste_trigger->GetLast();
            new CTrigger(last, name.c_str(), {}, C3DFrame::World(), 0, C3DFrame::World());
            // The replacement has neither flag set, so it belongs to the last segment whatever
            // flags the deleted trigger had.
            T(std::stoi(name.substr(2)))->Trie();
            ExpectSorted("add " + name);
        }
    }
}

TEST_F(Triggers, ConstructionLinksBehindTheHandle)
{
    Make(3);
    // With the handle on t_1, the new trigger goes between t_1 and t_2, not at the end of the
    // list.
    liste_trigger = T(1);
    new CTrigger(liste_trigger, "t_new", Cube(1), C3DFrame::World(), 1, C3DFrame::World());
    EXPECT_STREQ(liste_trigger->NomTrigger, "t_new");
    EXPECT_EQ(Order(), "1new23");
    EXPECT_EQ(liste_trigger->polytope->Size(), 6u);
    // A duplicate is created all the same; lookups find the first.
    new CTrigger(liste_trigger, "t_2", {}, C3DFrame::World(), 0, C3DFrame::World());
    EXPECT_EQ(Order(), "1new223");
    // The duplicate was linked behind t_new and so stands before the older t_2. It is therefore
    // the first match in list order as well as the current handle.
    EXPECT_EQ(liste_trigger->GetTriggerName("t_2"), liste_trigger);
    EXPECT_TRUE(liste_trigger->polytope->IsEmpty());
    // The whole name has to match. A longer name beginning with an existing one finds nothing.
    EXPECT_EQ(liste_trigger->GetTriggerName("t_2x"), nullptr);
    // Names are cut to 49 characters.
    const std::string longName(60, 'x');
    new CTrigger(liste_trigger, longName.c_str(), {}, C3DFrame::World(), 0, C3DFrame::World());
    EXPECT_EQ(std::string(liste_trigger->NomTrigger), longName.substr(0, 49));
}

TEST_F(Triggers, PlacesAndArrivalFrame)
{
    C3DFrame at;
    at.Translation(C3DFrame::World(), V3(1, 2, 3));
    C3DFrame arrival;
    arrival.Translation(C3DFrame::World(), V3(4, 5, 6));
    new CTrigger(liste_trigger, "t_door", Cube(1), at, 2, arrival);
    CTrigger* t = liste_trigger;
    EXPECT_EQ(t->IsPorte(), 2);
    EXPECT_EQ(t->frame.Translation(C3DFrame::World()), V3(1, 2, 3));
    // The arrival frame follows the trigger.
    t->Place(C3DFrame::World());
    t->frame.Translation(C3DFrame::World(), V3(11, 2, 3));
    const V3 moved = t->frame2.Translation(C3DFrame::World());
    // The arrival frame was built at (4, 5, 6) for a trigger at (1, 2, 3), an offset of 3 on each
    // axis. With the trigger at (11, 2, 3) it must be at (14, 5, 6).
    EXPECT_NEAR(moved.iC[0], 14.0f, 1e-4f);
    EXPECT_NEAR(moved.iC[1], 5.0f, 1e-4f);
    t->PlaceOrigine(at);
    // Storing an origin is not enough: until SetPossedeOrigine(true) is called, RePlaceOrigine
    // leaves the trigger where it is.
    t->RePlaceOrigine();
    EXPECT_EQ(t->frame.Translation(C3DFrame::World()), V3(11, 2, 3));
    t->SetPossedeOrigine(true);
    t->RePlaceOrigine();
    EXPECT_EQ(t->frame.Translation(C3DFrame::World()), V3(1, 2, 3));
}

TEST_F(Triggers, SavedRecordsRestoreTriggersAndSegmentTails)
{
    Make(4);
    // After these calls t_2 is in the first segment, t_3 in the second and the rest in the last,
    // so the saved tails do not all name the same trigger.
    T(2)->SetPresent(true);
    T(2)->SetActif(true);
    T(3)->SetPresent(true);
    C3DFrame at;
    at.Translation(C3DFrame::World(), V3(7, -8, 9));
    at.Rotation(C3DFrame::World(), CQuaternion(V3(1, 0, 0), 0.25f));
    new CTrigger(liste_trigger, "t_abcdef01", Cube(2), at, 2, C3DFrame::World());
    CTrigger* door = liste_trigger;
    door->SetNameDecor("ABC");
    door->PlaceOrigine(at);
    door->SetPossedeOrigine(true);
    // Until this call the door stands behind whichever trigger the handle was on.
    door->Trie();

    File file = Temporary();
    int count = 0;
    // Records are written in list order and counted, because the reading loop below needs the
    // count to know when the tails begin.
    for (CTrigger* t = liste_trigger->GetFirst(); t != nullptr; t = t->next, ++count)
        ASSERT_TRUE(t->save(file.get()));
    // The tails follow the last record and must be read back in the same place.
    ASSERT_TRUE(savetriggerpointeurtri(file.get()));
    const std::string order = Order();
    const std::string tails = Tails();
    std::vector<std::string> saved;
    for (CTrigger* t = liste_trigger->GetFirst(); t != nullptr; t = t->next)
        saved.push_back(t->NomTrigger);

    // The reader's way: every trigger deleted, each rebuilt from
    // "t_tmptrigger" behind the last.
    Clear();
    std::rewind(file.get());
    for (int i = 0; i < count; ++i) {
        // Each trigger is linked behind the one before, so the saved order comes back without
        // calling Trie. The placeholder name is replaced by load.
        new CTrigger(liste_trigger, "t_tmptrigger", {}, C3DFrame::World(), 0, C3DFrame::World());
        ASSERT_TRUE(liste_trigger->load(file.get()));
    }
    ASSERT_TRUE(loadtriggerpointeurtri(file.get()));
    EXPECT_EQ(Order(), order);
    EXPECT_EQ(Tails(), tails);
    ExpectSorted("after load");
    CTrigger* loaded = liste_trigger->GetTriggerName("t_abcdef01");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->porte, 2);
    EXPECT_EQ(loaded->name_decor, "ABC");
    EXPECT_TRUE(loaded->PossedeOrigine());
    EXPECT_EQ(loaded->polytope->Size(), 6u);
    // The point is inside the cube of half size 2 but would be outside one of half size 1, so the
    // size of the saved polytope is tested, not just its number of planes.
    EXPECT_TRUE(VectorInPolytope(V3(1.5f, 0, 0), *loaded->polytope));
    const V3 p = loaded->frame.Translation(C3DFrame::World());
    EXPECT_NEAR(p.iC[0], 7.0f, 1e-5f);
    EXPECT_NEAR(p.iC[1], -8.0f, 1e-5f);
    // The origin frame is stored apart from the trigger's own frame and has to come back as well.
    EXPECT_NEAR(loaded->origine.Translation(C3DFrame::World()).iC[2], 9.0f, 1e-5f);
    EXPECT_EQ(T(2)->actif, 1);
}

TEST_F(Triggers, BadRecordsFailAndChangeNothing)
{
    new CTrigger(liste_trigger, "t_saved", Cube(1), C3DFrame::World(), 1, C3DFrame::World());
    liste_trigger->SetNameDecor("XYZ");
    File file = Temporary();
    ASSERT_TRUE(liste_trigger->save(file.get()));
    // The position after saving is the length of the record, which the truncation loop uses as its
    // limit.
    const long size = std::ftell(file.get());
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    std::rewind(file.get());
    ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), file.get()), bytes.size());

    // Loads the first length bytes of a record into a new trigger. Returns whether load succeeded
    // and whether name, polytope, decor and porte still have their initial values.
    auto load = [](const std::vector<unsigned char>& record, std::size_t length) {
        File f = Temporary();
        std::fwrite(record.data(), 1, length, f.get());
        std::rewind(f.get());
        CTrigger* t = nullptr;
        // A local handle starts a separate list, so the global one still holds only t_saved for
        // the tail checks at the end.
        t = new CTrigger(t, "t_tmptrigger", {}, C3DFrame::World(), 0, C3DFrame::World());
        const bool ok = t->load(f.get());
        const bool untouched = std::string(t->NomTrigger) == "t_tmptrigger" && t->polytope->IsEmpty() &&
                               t->name_decor.empty() && t->porte == 0;
        t->Supprime(t);
        return std::pair(ok, untouched);
    };
    EXPECT_EQ(load(bytes, bytes.size()), std::pair(true, false));
    // Every shorter prefix, the empty one included, must fail and leave the trigger as it was, so
    // load may not assign a field before the whole record has been read.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut)
        EXPECT_EQ(load(bytes, cut), std::pair(false, true)) << cut;
    // A name longer than the trigger holds, a name without its NUL, a plane
    // count beyond reason.
    std::vector<unsigned char> longName = bytes;
    // The record begins with a two-byte length, low byte first, that counts the NUL: 8 for
    // "t_saved". A trigger holds 49 characters and the NUL, so 60 cannot fit.
    longName[0] = 60;
    EXPECT_EQ(load(longName, longName.size()), std::pair(false, true));
    std::vector<unsigned char> unterminated = bytes;
    // Two length bytes and seven characters come before the NUL, which is thus at index 9.
    unterminated[2 + 7] = 'x';
    EXPECT_EQ(load(unterminated, unterminated.size()), std::pair(false, true));
    std::vector<unsigned char> planes = bytes;
    // The high byte of the four-byte plane count. Setting it to 0x7F makes the count more than two
    // billion, which must be refused.
    planes[2 + 8 + 4 + 3] = 0x7F;
    EXPECT_EQ(load(planes, planes.size()), std::pair(false, true));

    // Tails naming no trigger become null; a bad length fails.
    File tails = Temporary();
    // Four tails in segment order: "t_saved", a zero length, "t_non" and another zero length. A
    // zero length and a name not in the list both give null.
    const unsigned char names[] = {8, 0, 't', '_', 's', 'a', 'v', 'e', 'd', 0, 0, 0, 6, 0, 't', '_', 'n', 'o', 'n', 0, 0, 0};
    std::fwrite(names, 1, sizeof names, tails.get());
    std::rewind(tails.get());
    ASSERT_TRUE(loadtriggerpointeurtri(tails.get()));
    EXPECT_EQ(liste_trigger_present_actif, liste_trigger);
    EXPECT_EQ(liste_trigger_present_inactif, nullptr);
    EXPECT_EQ(liste_trigger_paspresent_actif, nullptr);
    File bad = Temporary();
    // A length of 51 is one more than the longest name with its NUL takes.
    const unsigned char tooLong[] = {51, 0};
    std::fwrite(tooLong, 1, sizeof tooLong, bad.get());
    std::rewind(bad.get());
    EXPECT_FALSE(loadtriggerpointeurtri(bad.get()));
}
