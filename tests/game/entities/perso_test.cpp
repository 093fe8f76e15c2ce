/*
 * Checks how the global list of characters stays sorted behind its head by presence and activity,
 * and when a character binds to its shared type or lets it go. The fixture works on the global
 * lists themselves, so its destructor has to empty them for the next test. ListInvariant works out
 * from the links where the four segment markers belong and compares that with the maintained
 * globals. The head stands outside the sorting, which is why several tests create p_hero before
 * the characters they study. The last test repeats the check after each of 100000 random
 * operations.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/entities/perso.h"
#include "platform/host/random.h"
#include "tests/game/entities/console_capture.h"
#include "tests/support/type_factory.h"

namespace {

// A world of characters over in-memory types; everything goes at the end.
class Characters : public ::testing::Test {
protected:
    // Characters go before types, since a bound character still refers to its type. This body runs
    // before the members are destroyed, so iFactory and iConsole are still there while the lists
    // are emptied.
    ~Characters() override
    {
        while (liste_perso != nullptr)
            liste_perso->Supprime(&liste_perso);
        while (liste_type != nullptr)
            liste_type->Supprime(&liste_type);
    }

    // The constructor links the new character into the list and leaves liste_perso on it; that
    // global is how the pointer comes back. The list then owns the character, and Supprime deletes
    // it.
    CPerso* New(const char* name, const char* type = "t_humain")
    {
        new CPerso(&liste_perso, &liste_type, name, type, true);
        return liste_perso;
    }

    // Names from the head onwards. The walk starts at GetFirst because liste_perso may stand on
    // any character of the list.
    static std::vector<std::string> Order()
    {
        std::vector<std::string> names;
        if (liste_perso != nullptr)
            for (CPerso* p = liste_perso->GetFirst(); p != nullptr; p = p->GetNext())
                names.push_back(p->GetName());
        return names;
    }

    // In the order of Segment's numbers, so that index 0 is present and active and index 3 absent
    // and inactive.
    static std::vector<CPerso*> Markers()
    {
        return {liste_perso_present_actif, liste_perso_present_inactif, liste_perso_paspresent_actif,
                liste_perso_paspresent_inactif};
    }

    test::TypeFactory iFactory;
    ConsoleCapture iConsole;
};

// The rank by which characters are sorted, presence counting before activity: a present inactive
// character gives 1, an absent active one gives 2.
int Segment(const CPerso* p) { return p->IsPresent() ? (p->IsActif() ? 0 : 1) : (p->IsActif() ? 2 : 3); }

// After the head, segments do not decrease; each marker designates the
// last character whose segment is at most its own, the head standing
// before every segment.
::testing::AssertionResult ListInvariant()
{
    // With no character left there is no head to fall back on, so the four markers must be null.
    if (liste_perso == nullptr) {
        for (CPerso* m : {liste_perso_present_actif, liste_perso_present_inactif, liste_perso_paspresent_actif,
                          liste_perso_paspresent_inactif})
            if (m != nullptr)
                return ::testing::AssertionFailure() << "a marker outlives the list";
        return ::testing::AssertionSuccess();
    }
    CPerso* const head = liste_perso->GetFirst();
    // Each character overwrites the entries from its own segment upwards, so an empty segment
    // inherits the end of the one before it. With a head, then a in segment 1 and b in segment 3,
    // the result is head, a, a, b.
    CPerso* expected[4] = {head, head, head, head};
    int last = 0;
    for (CPerso* p = head->GetNext(); p != nullptr; p = p->GetNext()) {
        // The walk follows the next links; this compares the previous links with them.
        if (p->GetPrevious()->GetNext() != p)
            return ::testing::AssertionFailure() << "broken links at " << p->GetName();
        const int s = Segment(p);
        if (s < last)
            return ::testing::AssertionFailure() << p->GetName() << " out of its segment";
        last = s;
        for (int i = s; i < 4; ++i)
            expected[i] = p;
    }
    CPerso* const markers[4] = {liste_perso_present_actif, liste_perso_present_inactif,
                                liste_perso_paspresent_actif, liste_perso_paspresent_inactif};
    for (int i = 0; i < 4; ++i)
        if (markers[i] != expected[i])
            return ::testing::AssertionFailure() << "marker " << i << " on "
                                                 << (markers[i] ? markers[i]->GetName() : "null") << " instead of "
                                                 << expected[i]->GetName();
    return ::testing::AssertionSuccess();
}

} // namespace

TEST_F(Characters, CreationGoesToTheEndOfTheAbsentInactiveSegment)
{
    CPerso* const a = New("p_a");
    // A lone character is the head, and all four markers stand on it.
    EXPECT_EQ(Markers(), std::vector<CPerso*>(4, a));
    CPerso* const b = New("p_b");
    b->SetActif(true);
    b->SetPresent(true);
    CPerso* const c = New("p_c");
    // c came after b (the list pointer) and was sorted to the end.
    EXPECT_EQ(Order(), (std::vector<std::string>{"p_a", "p_b", "p_c"}));
    // b is the only character in segment 0. The new p_c belongs to segment 3 and takes the last
    // marker alone.
    EXPECT_EQ(liste_perso_present_actif, b);
    EXPECT_EQ(liste_perso_paspresent_inactif, c);
    EXPECT_TRUE(ListInvariant());
    // Creation starts from the list pointer. Standing it on the head shows that the final place of
    // p_d does not depend on it.
    liste_perso = a;
    New("p_d");
    EXPECT_EQ(Order(), (std::vector<std::string>{"p_a", "p_b", "p_c", "p_d"}));
    EXPECT_TRUE(ListInvariant());
}

TEST_F(Characters, DuplicateNamesAreReportedAndBothKept)
{
    CPerso* const first = New("p_a");
    New("p_a");
    EXPECT_TRUE(iConsole.Has("MessageError:CPerso() : attention le perso p_a existe deja "));
    EXPECT_EQ(Order().size(), 2u);
    // Of two characters with the same name, the lookup finds the one created first; an unknown
    // name gives null.
    EXPECT_EQ(liste_perso->GetPersoName("p_a"), first);
    EXPECT_EQ(liste_perso->GetPersoName("p_z"), nullptr);
}

TEST_F(Characters, TheLastOfItsSegmentGoingInactiveHandsItsMarkerBack)
{
    New("p_hero");
    CPerso* const a = New("p_a");
    CPerso* const b = New("p_b");
    for (CPerso* p : {a, b}) {
        p->SetPresent(true);
        p->SetActif(true);
    }
    // b was switched on after a and therefore stands behind it at the end of the segment.
    ASSERT_EQ(liste_perso_present_actif, b);
    // Every later segment is empty: b already ends the present-inactive one.
    b->SetActif(false);
    // The marker of segment 0 steps back to a, b's predecessor, while b now ends segment 1.
    EXPECT_EQ(liste_perso_present_actif, a);
    EXPECT_EQ(liste_perso_present_inactif, b);
    EXPECT_TRUE(ListInvariant());
    // Re-sorting a character that already ends its segment changes nothing.
    b->Trie();
    EXPECT_EQ(liste_perso_present_inactif, b);
    EXPECT_TRUE(ListInvariant());
}

TEST_F(Characters, EmptySegmentsBetweenLeaveTheirMarkersOnTheMovedCharacter)
{
    New("p_hero");
    CPerso* const a = New("p_a");
    New("p_b");
    a->SetPresentNoAutomatic(true);  // present and inactive
    EXPECT_EQ(liste_perso_present_inactif, a);
    // Nobody is absent and active, so this marker repeats the one before it; p_b holds the last.
    EXPECT_EQ(liste_perso_paspresent_actif, a);
    EXPECT_EQ(Order(), (std::vector<std::string>{"p_hero", "p_a", "p_b"}));
    EXPECT_TRUE(ListInvariant());
}

// A character needs both presence and activity to become bound, but loses the binding only by
// becoming absent.
TEST_F(Characters, BindingFollowsPresenceAndActivity)
{
    New("p_hero");
    CPerso* const a = New("p_a");
    a->SetActif(true);
    EXPECT_EQ(a->GetType(), nullptr);  // absent: not bound
    a->SetPresent(true);
    ASSERT_NE(a->GetType(), nullptr);
    EXPECT_EQ(a->GetCurrentAnim(), "pause");
    EXPECT_EQ(a->GetTimeInterval(), 30);
    a->SetActif(false);
    EXPECT_NE(a->GetType(), nullptr);  // deactivating keeps the binding
    a->SetActif(true);
    a->SetPresent(false);
    EXPECT_EQ(a->GetType(), nullptr);
    EXPECT_EQ(a->GetFrameName("_repere_"), nullptr);
    EXPECT_EQ(liste_type, nullptr);  // the last user deleted the type
}

TEST_F(Characters, TheHeadStaysBoundWhenItLeaves)
{
    CPerso* const hero = New("p_hero");
    hero->SetActif(true);
    EXPECT_EQ(hero->GetType(), nullptr);  // absent
    hero->SetPresent(true);
    ASSERT_NE(hero->GetType(), nullptr);
    // Another character unbinds when it leaves; the head binds instead.
    hero->SetPresent(false);
    EXPECT_NE(hero->GetType(), nullptr);
    EXPECT_EQ(hero->GetCurrentAnim(), "pause");
}

TEST_F(Characters, ATypeGoesWithItsLastUser)
{
    New("p_hero");
    CPerso* const a = New("p_a");
    CPerso* const b = New("p_b");
    for (CPerso* p : {a, b}) {
        p->SetActif(true);
        p->SetPresent(true);
    }
    // Both characters use one type object, so the factory has built once for the two of them.
    ASSERT_EQ(a->GetType(), b->GetType());
    EXPECT_EQ(iFactory.Built(), 1);
    a->SetPresent(false);
    EXPECT_NE(liste_type, nullptr);
    EXPECT_EQ(liste_type, b->GetType());
    // Deleting a bound character releases its type just as leaving does, and b was the last user.
    b->Supprime(&liste_perso);
    EXPECT_EQ(liste_type, nullptr);
    // The type had been deleted, so binding a again makes the factory build a second one.
    a->SetPresent(true);
    EXPECT_EQ(iFactory.Built(), 2);
}

TEST_F(Characters, UnboundCharactersKeepTheirPlaceAndState)
{
    New("p_hero");
    CPerso* const a = New("p_a");
    Vezaziz::C3DFrame where;
    where.Translation(Vezaziz::C3DFrame::World(), Vezaziz::CT3DVector<float>(10.0f, 20.0f, 30.0f));
    a->Place(where);
    a->SetActif(true);
    a->SetPresent(true);
    EXPECT_EQ(a->GetPivotPrincipal()->Translation(Vezaziz::C3DFrame::World()),
              Vezaziz::CT3DVector<float>(10.0f, 20.0f, 30.0f));
    a->SetCurrentAnim("Marcher");
    a->SetPresent(false);
    // Without a type there is no model frame to return, so the pivot is the character's own stored
    // position. That is what carries the place over to the next binding.
    EXPECT_EQ(a->GetPivotPrincipal(), &a->GetOldPos());
    a->SetPresent(true);
    EXPECT_EQ(a->GetCurrentAnim(), "Marcher");
    EXPECT_EQ(a->GetPivotPrincipal()->Translation(Vezaziz::C3DFrame::World()),
              Vezaziz::CT3DVector<float>(10.0f, 20.0f, 30.0f));
    // A state the automaton lost falls back on the initial one.
    a->SetPresent(false);
    a->SetCurrentAnim("vole");
    a->SetPresent(true);
    EXPECT_EQ(a->GetCurrentAnim(), "pause");
}

TEST_F(Characters, FramesOfTheUnskinnedModel)
{
    New("p_hero");
    CPerso* const a = New("p_a");
    a->SetActif(true);
    a->SetPresent(true);
    Vezaziz::C3DFrame* const repere = a->GetFrameName("_repere_");
    ASSERT_NE(repere, nullptr);
    EXPECT_EQ(a->GetPivotRepere(), repere);
    // The action and main pivots are not the named frames themselves but children hung on them,
    // hence the comparison of parents.
    EXPECT_EQ(&a->GetPivotAction()->Parent(), a->GetFrameName("lhMbassin"));
    EXPECT_EQ(&a->GetPivotMain()->Parent(), a->GetFrameName("lhDmain"));
    EXPECT_FALSE(iConsole.Has("nomenclature"));
}

// ControlPerso's relinking: the character goes in front of the head, the
// head is re-sorted.
void MoveToFront(CPerso* p)
{
    CPerso* const f = p->GetFirst();
    if (p == f)
        return;
    // p is not the head here, so it has a predecessor, and its markers must step back to it before
    // p is unlinked.
    for (CPerso** m : {&liste_perso_present_actif, &liste_perso_present_inactif, &liste_perso_paspresent_actif,
                       &liste_perso_paspresent_inactif})
        if (*m == p)
            *m = p->GetPrevious();
    p->GetPrevious()->SetNext(p->GetNext());
    if (p->GetNext() != nullptr)
        p->GetNext()->SetPrevious(p->GetPrevious());
    f->SetPrevious(p);
    p->SetNext(f);
    p->SetPrevious(nullptr);
    const int s = Segment(f);
    CPerso** const markers[3] = {&liste_perso_present_actif, &liste_perso_present_inactif,
                                 &liste_perso_paspresent_actif};
    // The old head stood in for the empty segments before its own, a role that passes to p. For an
    // f in segment 2, markers 0 and 1 move to p if they were on f; for segment 0 nothing moves.
    for (int i = 0; i < s; ++i)
        if (*markers[i] == f)
            *markers[i] = p;
    // f now stands first behind the head whatever its segment, so it has to be sorted into place.
    f->Trie();
}

TEST_F(Characters, RandomSwitchesKeepTheSegments)
{
    // The fixed seed makes a failing step number reproducible.
    host::CRandom15 random(12345);
    int made = 0;
    for (int step = 0; step < 100000; ++step) {
        std::vector<CPerso*> all;
        if (liste_perso != nullptr)
            for (CPerso* p = liste_perso->GetFirst(); p != nullptr; p = p->GetNext())
                all.push_back(p);
        const int action = random.Next() % 10;
        // Below three characters a new one is always made, so there is something to reorder.
        // Otherwise one draw in ten creates, three switch activity, four switch presence, and the
        // rest delete or move to the front. With six characters or fewer, a draw of 8 moves
        // instead of deleting.
        if (all.size() < 3 || action == 0) {
            New(("p_" + std::to_string(made++)).c_str());
        } else {
            CPerso* const p = all[random.Next() % all.size()];
            if (action <= 3)
                p->SetActif(!p->IsActif());
            else if (action <= 6)
                p->SetPresent(!p->IsPresent());
            else if (action == 7)
                p->SetPresentNoAutomatic(!p->IsPresent());
            else if (action == 8 && all.size() > 6)
                p->Supprime(&liste_perso);
            else
                MoveToFront(p);
        }
        ASSERT_TRUE(ListInvariant()) << "step " << step;
    }
}
