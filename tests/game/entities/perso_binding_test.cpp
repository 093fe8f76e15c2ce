/*
 * Checks how a character binds to its type: which model frames become its pivots, what a missing
 * pelvis or type file leads to, and how the collision radius is chosen. The fixture writes small
 * model and automaton files, and each test then switches on a character whose type is built from
 * them. Characters, objects and types live in global lists, which the fixture empties after each
 * test. Console messages are captured, so refusals are checked by their text as well as by the
 * resulting state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "tests/game/entities/console_capture.h"
#include "tests/game/entities/loose_data.h"
#include "tests/game/entities/model_files.h"
#include "tests/game/world/world_test_support.h"

using namespace Vezaziz;

namespace {

// Members are built before the constructor's body and destroyed after the destructor's, so the
// data files and the console capture are in place while the lists are filled and emptied.
class CharacterModels : public ::testing::Test {
protected:
    CharacterModels()
    {
        model::Write(iData / "Anim_per/p_pause.db", model::Animation(2));
        // The three usable models spell the same roles differently, in capitals, behind a HEX_
        // prefix or as lhM/lhD names; bancal has a reference frame but neither a pelvis nor a
        // hand.
        model::Write(iData / "Anim_per/max.db", model::Model({"BASSIN", "MAIND", "_REPERE"}, 1, true));
        model::Write(iData / "Anim_per/nichi.db",
                     model::Model({"HEX", "HEX_BASSIN", "HEX_MAIND", "HEX_REPERE"}, 1, false));
        model::Write(iData / "Anim_per/plat.db", model::Model({"_repere_", "lhDmain", "lhMbassin"}, 0, false));
        model::Write(iData / "Anim_per/bancal.db", model::Model({"_repere_", "hanche"}, 0, false));
        // The header ties type to model: t_max.aut opens with "perso max", which leads to
        // Anim_per/max.db. The single state, pause, plays the shared p_pause animation.
        for (const char* name : {"max", "nichi", "plat", "bancal"})
            test::WriteFile(iData / ("Auto_per/t_" + std::string(name) + ".aut"),
                            "perso " + std::string(name) + "\npause p_pause true {\nDefaut pause\n}\n");
        new CPerso(&liste_perso, &liste_type, "p_heros", "t_plat", true);
    }
    ~CharacterModels() override
    {
        // Objects and characters point at types, so the types go last. Each loop ends only because
        // Supprime moves the list pointer it is given.
        while (liste_objet != nullptr)
            liste_objet->Supprime(&liste_objet);
        while (liste_perso != nullptr)
            liste_perso->Supprime(&liste_perso);
        while (liste_type != nullptr)
            liste_type->Supprime(&liste_type);
    }

    CPerso* Bound(const char* name, const char* type)
    {
        new CPerso(&liste_perso, &liste_type, name, type, true);
        // The constructor links the new character in and leaves liste_perso pointing at it, so
        // this must be read before another character is made.
        CPerso* const perso = liste_perso;
        perso->SetActif(true);
        perso->SetPresent(true);
        return perso;
    }

    LooseData iData;
    ConsoleCapture iConsole;
};

// The turn of frame relative to parent about x, in radians.
float TurnAboutX(const C3DFrame& frame, const C3DFrame& parent)
{
    // Components are x, y, z, w. With y and z at zero the angle is 2·atan2(x, w): a half turn, (1,
    // 0, 0, 0), gives 2·atan2(1, 0) = pi.
    const CQuaternion q = frame.Rotation(parent);
    EXPECT_NEAR(q[1], 0.0f, 1e-5f);
    EXPECT_NEAR(q[2], 0.0f, 1e-5f);
    return 2.0f * std::atan2(q[0], q[3]);
}

} // namespace

TEST_F(CharacterModels, ThePelvisReferenceAndHandFramesOfEachKind)
{
    struct Case {
        const char* type;
        const char* pelvis;
        const char* reference;
        const char* hand;
        float turn;
    } cases[] = {
        {"t_max", "BASSIN", "_REPERE", "MAIND", -3.1415927f / 2.0f},
        {"t_nichi", "HEX_BASSIN", "HEX_REPERE", "HEX_MAIND", 3.1415927f},
        {"t_plat", "lhMbassin", "_repere_", "lhDmain", -3.1415927f / 2.0f},
    };
    for (const Case& c : cases) {
        CPerso* const perso = Bound((std::string("p_") + c.type).c_str(), c.type);
        ASSERT_NE(perso->GetType(), nullptr) << c.type;
        C3DFrame* const pelvis = perso->GetFrameName(c.pelvis);
        C3DFrame* const hand = perso->GetFrameName(c.hand);
        ASSERT_NE(pelvis, nullptr) << c.type;
        ASSERT_NE(hand, nullptr) << c.type;
        EXPECT_EQ(&perso->GetPivotAction()->Parent(), pelvis) << c.type;
        EXPECT_EQ(perso->GetPivotRepere(), perso->GetFrameName(c.reference)) << c.type;
        EXPECT_EQ(&perso->GetPivotMain()->Parent(), hand) << c.type;
        // Magnitudes are compared because (1, 0, 0, 0) and (-1, 0, 0, 0) are the same half turn,
        // yet read as pi and -pi.
        EXPECT_NEAR(std::fabs(TurnAboutX(*perso->GetPivotAction(), *pelvis)), std::fabs(c.turn), 1e-4f) << c.type;
        EXPECT_NEAR(std::fabs(TurnAboutX(*perso->GetPivotMain(), *hand)), std::fabs(c.turn), 1e-4f) << c.type;
        EXPECT_EQ(perso->GetType()->IsSquelette(), std::string(c.type) != "t_plat");
    }
    EXPECT_FALSE(iConsole.Has("MessageError"));
}

TEST_F(CharacterModels, AModelWithoutPelvisIsReported)
{
    CPerso* const perso = Bound("p_bancal", "t_bancal");
    EXPECT_TRUE(iConsole.Has("MessageError:attention le perso: p_bancal n'a pas la bonne nomenclature pour le bassin "));
    // The pelvis frame stays at the principal frame; the hand is not found
    // either, without a message.
    EXPECT_EQ(&perso->GetPivotAction()->Parent(), perso->GetPivotPrincipal());
    EXPECT_EQ(&perso->GetPivotMain()->Parent(), perso->GetPivotPrincipal());
    // The reference frame is looked up independently, so it is still found when the pelvis is not.
    EXPECT_EQ(perso->GetPivotRepere(), perso->GetFrameName("_repere_"));
}

TEST_F(CharacterModels, AnInvalidTypeSwitchesTheCharacterOff)
{
    // No automaton or model was written for t_inconnu, so switching the character on cannot give
    // it a type.
    CPerso* const perso = Bound("p_fantome", "t_inconnu");
    EXPECT_EQ(perso->GetType(), nullptr);
    EXPECT_FALSE(perso->IsPresent());
    EXPECT_FALSE(perso->IsActif());
    EXPECT_TRUE(iConsole.Has("il n'y a pas de fichier d'automate ni d'anim principal pour ce type"));
    // The invalid type stays listed and is not built again.
    ASSERT_NE(liste_type, nullptr);
    EXPECT_FALSE(liste_type->IsValide());
    // Cleared so that the check below sees only messages from the second activation; a rebuild
    // would report the missing files again.
    iConsole.Clear();
    perso->SetActif(true);
    perso->SetPresent(true);
    EXPECT_FALSE(iConsole.Has("MessageError"));
    EXPECT_EQ(perso->GetType(), nullptr);
}

// The collision radius is the type's, else the larger half-width of the
// model's box; one that is not above 0 (a model without extent, a radius
// written so) is refused and the character keeps the one it had.
TEST_F(CharacterModels, TheCollisionRadiusIsPositive)
{
    CDBDatabase body = model::Model({"_repere_", "lhDmain", "lhMbassin"}, 0, false);
    body.meshes["corps"] = worldtest::Box("corps", CT3DVector<float>(-12, -30, -15), CT3DVector<float>(12, 30, 15));
    // Half-widths are 12 in x and 15 in z, so the radius is 15; the half-height of 30 is larger
    // but does not count.
    body.meshes["corps"].box = COBBox(CT3DVector<float>(), CT3DVector<float>(1, 0, 0), CT3DVector<float>(0, 1, 0),
                                      CT3DVector<float>(0, 0, 1), 12, 30, 15);
    body.instances["corps"] = worldtest::Instance("corps", "corps", CT3DVector<float>());
    model::Write(iData / "Anim_per/corps.db", body);
    const struct {
        const char* header;
        float radius;
    } cases[] = {{"perso corps", 15.0f}, {"perso plat radius:35", 35.0f}, {"perso plat radius:-5", 20.0f},
                 {"perso plat", 20.0f}};
    int n = 0;
    for (const auto& c : cases) {
        // A fresh type name per case, since a type already in the list would not be read again
        // from its rewritten file.
        const std::string name = "t_rayon" + std::to_string(n++);
        test::WriteFile(iData / ("Auto_per/" + name + ".aut"),
                        std::string(c.header) + "\npause p_pause true {\nDefaut pause\n}\n");
        iConsole.Clear();
        CPerso* const perso = Bound(("p_" + name).c_str(), name.c_str());
        ASSERT_NE(perso->GetType(), nullptr) << c.header;
        EXPECT_EQ(perso->GetRadius(), c.radius) << c.header;
        // The refusal is expected exactly where the radius stays 20: for -5, and for plat, whose
        // model has no extent. No case asks for a valid 20, so the number alone tells them apart.
        EXPECT_EQ(iConsole.Has("le perso p_" + name + " n'a pas de rayon de collision positif, il garde le rayon 20"),
                  c.radius == 20.0f)
            << c.header;
    }
}

// A character type and an object type may bear one name. Each kind binds a
// type of its own kind: a character lets go of its type when no other
// character holds it, and an object of that name must not be left holding
// a type the character's release deleted.
TEST_F(CharacterModels, ACharacterTypeAndAnObjectTypeOfOneNameAreTwo)
{
    model::Write(iData / "Objets3D/t_plat.db", model::Model({"_repere_"}, 0, false));
    CPerso* const perso = Bound("p_plat", "t_plat");
    new CObjet(&liste_objet, &liste_type, "x_plat", "t_plat", false, true);
    CObjet* const objet = liste_objet;
    objet->SetActif(true);
    objet->SetPresent(true);
    ASSERT_NE(perso->GetType(), nullptr);
    ASSERT_NE(objet->GetType(), nullptr);
    EXPECT_NE(objet->GetType(), perso->GetType());
    EXPECT_EQ(objet->GetType()->GetKind(), CType::objet);
    EXPECT_EQ(perso->GetType()->GetKind(), CType::perso);

    // Kept from before the release, so it can be sought in the list by address alone, without
    // reading through a pointer that might be dead.
    CType* const held = objet->GetType();
    perso->DeLoad_Automate();
    bool listed = false;
    // Starts from GetFirst because liste_type need not point at the head of the list.
    for (CType* t = liste_type != nullptr ? liste_type->GetFirst() : nullptr; t != nullptr; t = t->GetNext())
        listed = listed || t == held;
    EXPECT_TRUE(listed) << "the object's type outlives the character's release";
    EXPECT_EQ(objet->GetType(), held);
}
