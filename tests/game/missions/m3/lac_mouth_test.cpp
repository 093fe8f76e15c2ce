// The hero as a pig: the transformation, and the objects it carries in its
// mouth: taking on an action request, dropping on a use request, the
// cushion carried to the phial's landing spot by the kitchen shelf, and
// the whole phial kept for Circee.
#include <gtest/gtest.h>

#include <string>

#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_inventory.h"
#include "tests/game/missions/m3/lac_world.h"

namespace {

using namespace lac_test;

class PigsMouth : public ::testing::Test {
protected:
    PigsMouth()
    {
        iLac.MiseEnPlace();
        m3e2::transformation_cochon();
        iLac.Messages().ClearLines();
    }

    // The hero-pig at (x, z) facing the entity, an object put before it.
    static void Devant(const std::string& objet, float x, float z)
    {
        Place("t_zone_etagere", objet);
        Lac::Mets(razadoriCochon, x, z);
        PlaceObjet(objet, x, z + 80.0f);
        OrientePersoEntite(razadoriCochon, objet, 0, true);
    }
    static void PlaceObjet(const std::string& objet, float x, float z)
    {
        IsObjet(objet)->GetPivotPrincipal()->Translation(C3DFrame::World(), V3(x, 0.0f, z));
    }
    // The cushion taken in the mouth as the taking's end leaves it.
    void CoussinEnGueule(float x, float z)
    {
        Devant(coussin_circee, x, z);
        SetActionRequested(true);
        m3e2::Gestion_PrendreObjEnGueule(coussin_circee);
        I.M3E2_cochonJustTookObj = 1;
        m3e2::Gestion_ObjEnGueule();
        VidePersoObjetCommande(razadoriCochon);
    }
    // Where the object's principal frame lies. (Laid flat, a harness's
    // object has no heading left: its other frames are not looked at.)
    static V3 Pose(const std::string& objet)
    {
        return IsObjet(objet)->GetPivotPrincipal()->Translation(C3DFrame::World());
    }

    Lac iLac;
    CIM& I = InterfaceMoteur;
};

TEST_F(PigsMouth, TheTransformation)
{
    EXPECT_EQ(IsPerso(razadori), nullptr);
    CPerso* cochon = IsPerso(razadoriCochon);
    ASSERT_NE(cochon, nullptr);
    EXPECT_EQ(std::string(cochon->GetTypeName()), "por");
    EXPECT_FLOAT_EQ(cochon->GetRadius(), 33.0f);
    EXPECT_EQ(I.sequence, 2);
    EXPECT_EQ(I.M3E2_razadori_is_cochon, 1);
    EXPECT_EQ(I.M3E2_razadoriJustDrunk, 0);
    EXPECT_FALSE(IsActive("x_mur_lac"));
    EXPECT_TRUE(Inventaire(razadoriCochon).empty());
    for (int commande : {CIM::epee, CIM::inventaire, CIM::enleve_en_main})
        EXPECT_EQ(I.configKey[commande].valide, 0) << commande;
    const CEffets* lumiere = CEffets::GetEffectName("lum");
    ASSERT_NE(lumiere, nullptr);
    EXPECT_TRUE(lumiere->IsActif());
}

TEST_F(PigsMouth, TakingNeedsTheRequestTheObjectInFrontAndAFreeMouth)
{
    Devant(coussin_circee, 0.0f, 3000.0f);
    // No request: nothing.
    m3e2::Gestion_PrendreObjEnGueule(coussin_circee);
    EXPECT_TRUE(FileDe(razadoriCochon).empty());
    // Not in front: the request stays.
    SetActionRequested(true);
    m3e2::Gestion_PrendreObjEnGueule(potion_susp_circee);
    EXPECT_TRUE(IsActionRequested());
    EXPECT_EQ(I.M3E2_ObjEnGueule, "");

    m3e2::Gestion_PrendreObjEnGueule(coussin_circee);
    EXPECT_EQ(FileDe(razadoriCochon), (Strings{"?" + std::to_string(CIM::GetCodeCommande("Prendre")) + " 1 [flag]"}));
    EXPECT_EQ(I.M3E2_ObjEnGueule, coussin_circee);
    EXPECT_FALSE(IsActionRequested());

    // The mouth is taken: a second request is ignored and stays.
    VidePersoObjetCommande(razadoriCochon);
    SetActionRequested(true);
    m3e2::Gestion_PrendreObjEnGueule(coussin_circee);
    EXPECT_TRUE(FileDe(razadoriCochon).empty());
    EXPECT_TRUE(IsActionRequested());

    // The taking's end puts it in the mouth.
    I.M3E2_cochonJustTookObj = 1;
    m3e2::Gestion_ObjEnGueule();
    EXPECT_EQ(I.M3E2_cochonJustTookObj, 0);
    EXPECT_EQ(AObjetMain(razadoriCochon), coussin_circee);
}

TEST_F(PigsMouth, TheCushionDroppedByTheShelfEndsOnThePhialsLandingSpot)
{
    CoussinEnGueule(1950.0f, 950.0f);
    SetUseRequested(true);
    m3e2::Gestion_ObjEnGueule();
    EXPECT_EQ(I.etat_hero, 1);
    EXPECT_FALSE(IsUseRequested());
    EXPECT_TRUE(iLac.Messages().HasLine("vers coussin: 1"));
    EXPECT_TRUE(iLac.Messages().HasLine(" VA DANS LA ZONE DU COUSSIN " + std::string(37, '*')));
    EXPECT_TRUE(FileDe(razadoriCochon).empty()) << "no drop before the walk ends";

    // On the spot: the drop is queued, the pig's AI off.
    Lac::Arrive(razadoriCochon, "t_target_chute");
    RunIa(razadoriCochon);
    m3e2::Gestion_ObjEnGueule();
    EXPECT_EQ(I.etat_hero, 0);
    EXPECT_FALSE(GetIa(razadoriCochon));
    EXPECT_EQ(FileDe(razadoriCochon).size(), 1u);

    // The drop's end: the cushion on the spot, at the pig's height, the
    // mouth free.
    Lac::Mets(razadoriCochon, 2080.0f, 1000.0f);
    IsPerso(razadoriCochon)->GetPivotPrincipal()->Translation(C3DFrame::World(), V3(2080.0f, -40.0f, 1000.0f));
    I.M3E2_cochonJustPosedObj = 1;
    m3e2::Gestion_ObjEnGueule();
    EXPECT_EQ(I.M3E2_cochonJustPosedObj, 0);
    EXPECT_EQ(I.M3E2_ObjEnGueule, "");
    EXPECT_TRUE(IsActive(coussin_circee));
    EXPECT_EQ(AObjetMain(razadoriCochon), "");
    EXPECT_NEAR(Pose(coussin_circee)[0], 2100.0f, 0.5f);
    EXPECT_NEAR(Pose(coussin_circee)[2], 1000.0f, 0.5f);
    EXPECT_NEAR(Pose(coussin_circee)[1], -40.0f, 0.5f);
}

TEST_F(PigsMouth, TheCushionDroppedElsewhereStaysWhereItFalls)
{
    CoussinEnGueule(0.0f, 3000.0f);
    SetUseRequested(true);
    m3e2::Gestion_ObjEnGueule();
    EXPECT_EQ(I.etat_hero, 0);
    EXPECT_FALSE(IsUseRequested());
    EXPECT_EQ(FileDe(razadoriCochon).size(), 1u) << "dropped at once";
    const V3 avant = Pose(coussin_circee);
    IsPerso(razadoriCochon)->GetPivotPrincipal()->Translation(C3DFrame::World(), V3(0.0f, -40.0f, 3000.0f));
    I.M3E2_cochonJustPosedObj = 1;
    m3e2::Gestion_ObjEnGueule();
    EXPECT_NEAR(Pose(coussin_circee)[0], avant[0], 0.5f);
    EXPECT_NEAR(Pose(coussin_circee)[2], avant[2], 0.5f);
    EXPECT_NEAR(Pose(coussin_circee)[1], -40.0f, 0.5f);
    EXPECT_EQ(I.M3E2_ObjEnGueule, "");
}

TEST_F(PigsMouth, TheWholePhialInFrontOfCirceeStaysInTheMouth)
{
    struct Cas {
        const char* cas;
        bool devantCircee;
        std::uint8_t cassee;
        bool garde;
    };
    for (const Cas& c : {Cas{"before Circee", true, 0, true}, Cas{"elsewhere", false, 0, false},
                         Cas{"once the other phial broke", true, 1, false}}) {
        VidePersoObjetCommande(razadoriCochon);
        I.M3E2_ObjEnGueule = potion_susp_circee;
        I.M3E2_potion1_is_broken = c.cassee;
        if (c.devantCircee)
            Lac::Mets(razadoriCochon, 0.0f, 100.0f, circee);
        else
            Lac::Mets(razadoriCochon, 0.0f, 2000.0f);
        SetUseRequested(true);
        m3e2::Gestion_ObjEnGueule();
        EXPECT_EQ(IsUseRequested(), c.garde) << c.cas;
        EXPECT_EQ(FileDe(razadoriCochon).empty(), c.garde) << c.cas;
        EXPECT_EQ(I.M3E2_ObjEnGueule, potion_susp_circee) << c.cas;
    }
}

} // namespace
