/*
 * Checks how objects live in the global list: their order, the four segment markers, the sharing
 * of types, and the root's move onto a grip. The present and active flags drive it all, since
 * changing one moves the object to another segment and may bind it to a type or release it. The
 * lists, the markers and refreshWarp are globals, so each test has to leave the lists empty for
 * the next. ListInvariant recomputes the markers from a walk of the list and serves both the
 * hand-written and the random sequences.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/common/shell_globals.h"
#include "game/entities/objet.h"
#include "platform/host/random.h"
#include "tests/game/entities/console_capture.h"
#include "tests/support/type_factory.h"

using namespace Vezaziz;

namespace {

class Objects : public ::testing::Test {
protected:
    ~Objects() override
    {
        // Objects go before types, since a bound object still uses its type. Supprime gets the
        // address of the list pointer and has to move it on, or the loop would not end. The type
        // factory and the console capture are members, so they outlive this body.
        while (liste_objet != nullptr)
            liste_objet->Supprime(&liste_objet);
        while (liste_type != nullptr)
            liste_type->Supprime(&liste_type);
    }

    // The constructor links the object into the list and leaves liste_objet on it, which is how
    // the new one is found. It starts absent and inactive, in the last segment.
    CObjet* New(const char* name, const char* type = "t_coffre")
    {
        new CObjet(&liste_objet, &liste_type, name, type, true, true);
        return liste_objet;
    }

    static std::vector<std::string> Order()
    {
        std::vector<std::string> names;
        // liste_objet need not stand on the first object, so a walk starts from GetFirst().
        if (liste_objet != nullptr)
            for (CObjet* o = liste_objet->GetFirst(); o != nullptr; o = o->GetNext())
                names.push_back(o->GetName());
        return names;
    }

    // In the order of the numbers Segment gives: index 0 is present and active, 3 absent and
    // inactive.
    static std::vector<CObjet*> Markers()
    {
        return {liste_obj_present_actif, liste_obj_present_inactif, liste_obj_paspresent_actif,
                liste_obj_paspresent_inactif};
    }

    test::TypeFactory iFactory;
    ConsoleCapture iConsole;
};

// The list is sorted by this number, and it also indexes the markers; changing one order means
// changing the other.
int Segment(const CObjet* o) { return o->IsPresent() ? (o->IsActif() ? 0 : 1) : (o->IsActif() ? 2 : 3); }

// Segments in list order; each marker on the last object of a segment at
// most its own, or null when there is none.
::testing::AssertionResult ListInvariant()
{
    CObjet* expected[4] = {nullptr, nullptr, nullptr, nullptr};
    int last = 0;
    if (liste_objet != nullptr)
        for (CObjet* o = liste_objet->GetFirst(); o != nullptr; o = o->GetNext()) {
            // The walk follows the next links only, so a wrong previous link would go unnoticed
            // without this check.
            if (o->GetNext() != nullptr && o->GetNext()->GetPrevious() != o)
                return ::testing::AssertionFailure() << "broken links at " << o->GetName();
            const int s = Segment(o);
            if (s < last)
                return ::testing::AssertionFailure() << o->GetName() << " out of its segment";
            last = s;
            // Each object also becomes the candidate for the later segments, so an empty segment
            // takes the marker of the one before it. With x_3 in segment 0 and x_1, x_2 in segment
            // 3, x_3 first fills all four places, then x_1 and x_2 overwrite the last: x_3, x_3,
            // x_3, x_2.
            for (int i = s; i < 4; ++i)
                expected[i] = o;
        }
    const CObjet* const markers[4] = {liste_obj_present_actif, liste_obj_present_inactif, liste_obj_paspresent_actif,
                                      liste_obj_paspresent_inactif};
    for (int i = 0; i < 4; ++i)
        if (markers[i] != expected[i])
            return ::testing::AssertionFailure() << "marker " << i << " on "
                                                 << (markers[i] ? markers[i]->GetName() : "null");
    return ::testing::AssertionSuccess();
}

} // namespace

TEST_F(Objects, NewObjectsLieInTheirOrderAndMoveByTheirFlags)
{
    CObjet* const o1 = New("x_1");
    CObjet* const o2 = New("x_2");
    CObjet* const o3 = New("x_3");
    EXPECT_EQ(Order(), (std::vector<std::string>{"x_1", "x_2", "x_3"}));
    EXPECT_EQ(Markers(), (std::vector<CObjet*>{nullptr, nullptr, nullptr, o3}));
    // Active but absent is segment 2, ahead of the two others in segment 3. Markers 0 and 1 stay
    // null because nothing lies at or before their segments.
    o3->SetActif(true);
    EXPECT_EQ(Order(), (std::vector<std::string>{"x_3", "x_1", "x_2"}));
    EXPECT_EQ(Markers(), (std::vector<CObjet*>{nullptr, nullptr, o3, o2}));
    // From segment 2 to segment 0 the order does not change, as x_3 was first already; only the
    // markers of the first two segments move.
    o3->SetPresent(true);
    EXPECT_EQ(Order(), (std::vector<std::string>{"x_3", "x_1", "x_2"}));
    EXPECT_EQ(Markers(), (std::vector<CObjet*>{o3, o3, o3, o2}));
    EXPECT_TRUE(ListInvariant());
    // Deleting the last of a segment hands its marker to the previous.
    o2->Supprime(&liste_objet);
    EXPECT_EQ(liste_obj_paspresent_inactif, o1);
    EXPECT_TRUE(ListInvariant());
}

TEST_F(Objects, DuplicateNamesAreReportedAndLookupsFindTheFirst)
{
    CObjet* const first = New("x_a");
    New("x_a");
    EXPECT_TRUE(iConsole.Has("MessageError:CObjet() : attention l'objet x_a existe deja "));
    // A name is no unique key: the second object brings a message, and the lookup goes on giving
    // the older one.
    EXPECT_EQ(liste_objet->GetObjetName("x_a"), first);
    EXPECT_EQ(liste_objet->GetObjetName("x_b"), nullptr);
}

TEST_F(Objects, BindingNeedsPresenceAndActivity)
{
    CObjet* const a = New("x_a");
    CObjet* const b = New("x_b");
    // Presence alone binds nothing; the type arrives with the second flag. The other object sets
    // the flags the other way round, to show that the order does not matter.
    a->SetPresent(true);
    EXPECT_EQ(a->GetType(), nullptr);
    a->SetActif(true);
    ASSERT_NE(a->GetType(), nullptr);
    EXPECT_EQ(a->GetCurrentAnim(), "pause");
    // A reference marker needs a mesh: without one the root stays the
    // reference.
    EXPECT_EQ(a->GetPivotRepere(), a->GetPivotPrincipal());
    EXPECT_EQ(&a->GetPivotAction()->Parent(), a->GetFrameName("_repere_"));
    b->SetActif(true);
    b->SetPresent(true);
    EXPECT_EQ(a->GetType(), b->GetType());
    // Both objects name the same model, so the second takes the type already in the list instead
    // of building another.
    EXPECT_EQ(iFactory.Built(), 1);
    // Deactivating keeps the type; leaving gives it back, and the last one
    // to leave deletes it.
    a->SetActif(false);
    EXPECT_NE(a->GetType(), nullptr);
    a->SetActif(true);
    a->SetPresent(false);
    EXPECT_EQ(a->GetType(), nullptr);
    // Without a type the reference falls back on the action pivot; while bound it was the root.
    EXPECT_EQ(a->GetPivotRepere(), a->GetPivotAction());
    EXPECT_NE(liste_type, nullptr);
    b->SetPresent(false);
    EXPECT_EQ(liste_type, nullptr);
}

TEST_F(Objects, ScreenObjectsKeepTheirTypeWhenTheyLeave)
{
    CObjet* const a = New("x_ecran");
    // Has to be set before the object leaves, as it is on leaving that the type would be given
    // back.
    a->SetObjetEcran(true);
    a->SetActif(true);
    a->SetPresent(true);
    a->SetPresent(false);
    EXPECT_NE(a->GetType(), nullptr);
}

TEST_F(Objects, ScriptedTypesAreNotFixedAndMarkTheBackground)
{
    CObjet* const a = New("x_a");
    a->SetActif(true);
    a->SetPresent(true);
    EXPECT_FALSE(a->IsFlagFixe());
    refreshWarp = false;
    a->SetFlagFixe(true);
    EXPECT_TRUE(refreshWarp);
    // Cleared again so that the second call can be seen to do nothing: only a change of the fixed
    // flag marks the background for redrawing.
    refreshWarp = false;
    a->SetFlagFixe(true);
    EXPECT_FALSE(refreshWarp);
}

TEST_F(Objects, AStateSetWithoutPlayingShowsItsLastFrame)
{
    CObjet* const a = New("x_a");
    // State, time and playing flag are set while the object is unbound. Binding then keeps them
    // instead of starting the initial state "pause", and an object that does not play comes out
    // fixed.
    a->SetCurrentAnim("Marcher");
    a->SetTime(-2.0f);
    a->SetIa(false);
    a->SetActif(true);
    a->SetPresent(true);
    EXPECT_EQ(a->GetCurrentAnim(), "Marcher");
    EXPECT_DOUBLE_EQ(a->GetLastFrame(), 2.0);
    EXPECT_TRUE(a->IsFlagFixe());
}

TEST_F(Objects, RandomSwitchesKeepTheSegments)
{
    // A fixed seed makes every run take the same steps, so the step number in a failure can be
    // reached again.
    host::CRandom15 random(99);
    int made = 0;
    for (int step = 0; step < 20000; ++step) {
        // Gathered afresh at each step, since a deletion leaves its pointer dangling and a switch
        // reorders the list.
        std::vector<CObjet*> all;
        if (liste_objet != nullptr)
            for (CObjet* o = liste_objet->GetFirst(); o != nullptr; o = o->GetNext())
                all.push_back(o);
        const int action = random.Next() % 8;
        // Of the eight draws, 0 creates, 1 and 2 switch activity, 3 and 4 presence, 5 activity by
        // the other setter, and 6 and 7 delete. Deletions are twice as likely as creations but
        // need more than six objects, so the list stays short without running empty.
        if (all.size() < 3 || action == 0) {
            New(("x_" + std::to_string(made++)).c_str());
        } else {
            CObjet* const o = all[random.Next() % all.size()];
            if (action <= 2)
                o->SetActif(!o->IsActif());
            else if (action <= 4)
                o->SetPresent(!o->IsPresent());
            else if (action == 5)
                o->SetActifNoAutomatic(!o->IsActif());
            else if (all.size() > 6)
                o->Supprime(&liste_objet);
        }
        ASSERT_TRUE(ListInvariant()) << "step " << step;
    }
}

namespace {

// Object types whose grip "_mainG" lies 10 units along x from the first
// element, turned a quarter about y.
class GripSource : public CTypeSource {
public:
    GripSource() : iPrevious(SetTypeSource(this)) {}
    ~GripSource() override { SetTypeSource(iPrevious); }
    bool Build(CType& type) override
    {
        CStateAutomata& automata = type.GetCStateAutomata();
        // Code 0 is the default edge; leading back to "pause", it keeps the object in that state.
        automata.Insert("pause", AnimationState()).first->second.Insert(0, "pause");
        type.SetInitialState("pause");
        CMeshElementSet& set = type.GetElementSet();
        set.PushBack(CTElement<CTypeMesh>(nullptr, set.Frame(), "_repere_", C3DRotation(), CT3DVector<float>(),
                                          C3DScale(1.0f), 0));
        set.PushBack(CTElement<CTypeMesh>(nullptr, set.Frame(), "_mainG",
                                          C3DRotation(CQuaternion(CT3DVector<float>(0.0f, 1.0f, 0.0f), 1.5707964f)),
                                          CT3DVector<float>(10.0f, 0.0f, 0.0f), C3DScale(1.0f), 0));
        return true;
    }

private:
    // The source in place before this one, put back by the destructor, so sources must be
    // destroyed in the reverse order of their making.
    CTypeSource* iPrevious;
};

bool Near(const CT3DVector<float>& a, const CT3DVector<float>& b)
{
    return (a - b).Length() < 1e-3f;
}

} // namespace

TEST(ObjectHands, TheRootMovesOntoTheGripAndBack)
{
    // Declared before the object is bound, because binding asks the current source to build
    // "t_epee".
    GripSource source;
    new CObjet(&liste_objet, &liste_type, "x_epee", "t_epee", true, true);
    CObjet* const sword = liste_objet;
    sword->SetActif(true);
    sword->SetPresent(true);
    const C3DFrame& world = C3DFrame::World();
    C3DFrame* const first = sword->GetFrameName("_repere_");
    C3DFrame* const grip = sword->GetFrameName("_mainG");
    ASSERT_NE(grip, nullptr);
    // Taken before the move: the world position must survive PositionMainOn, and the rotation
    // relative to the root must return after PositionMainOff.
    const CT3DVector<float> firstBefore = first->Translation(world);
    const CQuaternion firstRelative = first->Rotation(*sword->GetPivotPrincipal());

    sword->PositionMainOn();
    // The root sits on the grip; the meshes do not move.
    EXPECT_TRUE(Near(sword->GetPivotPrincipal()->Translation(world), CT3DVector<float>(10.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(Near(first->Translation(world), firstBefore));

    sword->PositionMainOff();
    EXPECT_TRUE(Near(first->Translation(*sword->GetPivotPrincipal()), CT3DVector<float>()));
    const CQuaternion back = first->Rotation(*sword->GetPivotPrincipal());
    // A quaternion and its negation are the same rotation, so the components are compared without
    // their signs.
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(std::fabs(back[i]), std::fabs(firstRelative[i]), 1e-5f);

    // No fixture cleans up here. Deleting the only user must also delete the type, which leaves
    // both lists empty for later tests.
    sword->Supprime(&liste_objet);
    EXPECT_EQ(liste_type, nullptr);
}
