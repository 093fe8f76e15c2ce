// The mission's cast, by how the story entered the mission: who is made,
// of which model, in which order, active or waiting, with which
// collisions, drawn or not, carried or seated; the hero's start
// inventory; and the first places that later episodes take again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/entities/objet.h"
#include "game/entities/script_existence.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "tests/game/missions/m4/sty_world.h"

namespace {

using namespace sty_test;

// One expected character. Its name, model and active state are checked against the game, and the
// number of rows also enters the head count in IsMadeOnTheWayInOnly, so a row added here raises
// the total expected there.
struct Role {
    const char* nom;
    const char* modele;
    bool actif;
};

// The cast's characters.
const std::vector<Role> kPersos = {
    {"p_fil", "fil", true},   {"p_a30", "am1", true},  {"p_a31", "am1", true},  {"p_a32", "am1", true},
    {"p_a33", "am1", true},   {"p_a34", "am1", true},  {"p_a35", "am1", true},  {"p_a36", "am1", true},
    {"p_a37", "am2", true},   {"p_a38", "am1", true},  {"p_a39", "am1", true},  {"p_se1", "ser", true},
    {"p_se2", "ser", true},   {"p_se3", "ser", true},  {"p_se4", "ser", true},  {"p_aig", "aig", true},
    {"p_dan", "dan", true},   {"p_pro", "pro", true},  {"p_sis", "sis", true},  {"p_tan", "tan", true},
    {"p_a40", "am1", true},   {"p_a41", "am2", true},  {"p_a42", "am3", true},  {"p_a43", "am1", true},
    {"p_a44", "am2", false},  {"p_tir", "am1", false}, {"p_am1", "am1", true},  {"p_am2", "am2", true},
    {"p_am3", "am3", true},   {"p_am4", "am3", true},  {"p_am5", "am2", true},  {"p_am6", "am1", true},
    {"p_am7", "am2", true},   {"p_am8", "am2", true},  {"p_am9", "am1", true},  {"p_am10", "am3", true},
    {"p_am11", "am1", true},  {"p_am12", "am2", true}, {"p_am13", "am3", true}, {"p_am14", "am3", false},
    {"p_am15", "am2", false}, {"p_am16", "am1", false}, {"p_amk", "amk", true}, {"p_cha", "cha", false},
    {"p_cer", "cer", true},   {"p_eaq", "eaq", true},  {"p_min", "min", true},  {"p_rad", "rad", true},
};

// One expected object. The flags are compared one by one in CastComplet, so a row must give the
// state just after the cast is made, before any episode has touched the object.
struct Chose {
    const char* nom;
    const char* modele;
    bool actif;
    bool affichable;
    bool no_fixe;
    bool recalage;
    // Compared whole with IsCollision(), which is not a yes or no here: 2, 6 and 15 are different
    // settings, and a row with 2 fails if the object reports 15.
    int collisions;
};

// The absence of mesh collision has no column because it is expected of every row. Several names
// share a model, as x_paif, x_paif1 and x_paif2 share x_pai, so the name and the model are both
// checked.
const std::vector<Chose> kObjets = {
    {"x_pai", "x_pai", true, true, false, false, 0},        {"x_pai2", "x_pai", false, true, false, false, 0},
    {"x_paif", "x_pai", false, true, true, false, 0},       {"x_paif1", "x_pai", false, true, true, false, 0},
    {"x_paif2", "x_pai", false, true, true, false, 0},      {"x_pa2", "x_pa2", true, true, false, false, 0},
    {"x_pa2f", "x_pa2", true, true, true, false, 0},        {"x_pa2f1", "x_pa2", true, true, true, false, 0},
    {"x_pa2f2", "x_pa2", true, true, true, false, 0},       {"x_outvin", "o_out", true, true, false, false, 0},
    {"x_far", "x_far", true, true, false, false, 0},        {"x_vvv", "o_vvv", false, true, false, false, 15},
    {"x_pierre", "o_cai", true, true, false, false, 0},     {"x_pierre_fixe", "o_cai", true, true, false, false, 0},
    {"x_ous", "x_ous", false, true, false, false, 0},       {"x_osv", "x_osv", true, true, false, false, 0},
    {"x_pme", "x_pom", true, true, false, false, 0},        {"x_ver", "o_ver", true, true, false, false, 0},
    {"x_ve2", "o_ver", true, true, false, false, 0},        {"x_vev", "o_vev", false, true, false, false, 0},
    {"x_veo", "o_veo", false, true, false, false, 0},       {"x_vo2", "o_veo", false, true, false, false, 0},
    {"x_vef", "o_vef", false, true, false, false, 0},       {"x_vem", "o_vem", false, true, false, false, 0},
    {"x_rcs", "o_rcs", true, true, false, false, 2},        {"x_ti1", "o_ti1", true, true, false, false, 15},
    {"x_ti2", "o_ti2", true, true, false, false, 15},       {"x_ti3", "o_ti3", true, true, false, false, 15},
    {"x_tdc", "o_tdc", true, true, false, false, 15},       {"x_pom", "x_pom", true, true, false, false, 15},
    {"x_rec", "x_rec", false, true, false, false, 15},      {"x_cri1", "o_cr1", false, true, false, false, 15},
    {"x_cri2", "o_cr2", false, true, false, false, 15},     {"x_cri3", "o_cr3", false, true, false, false, 15},
    {"x_cri4", "o_cr4", false, true, false, false, 15},     {"x_eju01", "eju", true, true, false, false, 2},
    {"x_eju02", "eju", true, true, false, false, 2},        {"x_eju03", "eju", true, true, false, false, 2},
    {"x_bch", "bch", true, true, false, true, 15},          {"x_mursty", "x_mursty", true, false, false, false, 6},
    {"x_mursty01", "x_mursty01", true, false, false, false, 6},
    {"x_box01_saj", "x_box01_saj", true, false, false, false, 15},
    {"x_box02_saj", "x_box02_saj", true, false, false, false, 15},
    {"x_box03_saj", "x_box03_saj", true, false, false, false, 15},
    {"x_box04_saj", "x_box04_saj", false, false, false, false, 15},
    {"x_mur_enf01", "x_mur_enf01", true, false, false, false, 6},
    {"x_mur_enf02", "x_mur_enf02", true, false, false, false, 6},
    {"x_mur_enf03", "x_mur_enf03", true, false, false, false, 6},
};

// Walks the game's linked list from its first element and copies the names in that order. Two
// results are equal only if the same characters stand in the same order. A null list gives an
// empty result.
Strings Personnages()
{
    Strings noms;
    for (CPerso* p = liste_perso != nullptr ? liste_perso->GetFirst() : nullptr; p != nullptr; p = p->GetNext())
        noms.emplace_back(p->GetName());
    return noms;
}

// Looks among characters and objects alike, so one loop can ask after names of both kinds.
bool Existe(const std::string& nom) { return IsPerso(nom) != nullptr || IsObjet(nom) != nullptr; }

// Checks both tables against the live game, then the few relations they can't express: what is
// held, who sits where, and the characters' collisions. A fatal failure leaves only this function,
// and the calling test still goes on to its head count.
void CastComplet()
{
    for (const Role& r : kPersos) {
        CPerso* p = IsPerso(r.nom);
        // An assertion that stops, because the next line reads through the pointer. A missing
        // character therefore hides the results of the rows after it.
        ASSERT_NE(p, nullptr) << r.nom;
        EXPECT_EQ(std::string(p->GetTypeName()), r.modele) << r.nom;
        EXPECT_EQ(IsActive(r.nom), r.actif) << r.nom;
    }
    for (const Chose& c : kObjets) {
        // Objects are looked up only after all the characters have been found. The same stop on a
        // null pointer applies here.
        CObjet* o = IsObjet(c.nom);
        ASSERT_NE(o, nullptr) << c.nom;
        EXPECT_EQ(std::string(o->GetTypeName()), c.modele) << c.nom;
        EXPECT_EQ(IsActive(c.nom), c.actif) << c.nom;
        EXPECT_EQ(o->IsAffichable(), c.affichable) << c.nom;
        EXPECT_FALSE(o->GetMeshCollision()) << c.nom << " slides along the decor";
        EXPECT_EQ(o->no_fixe, c.no_fixe) << c.nom;
        EXPECT_EQ(o->recalage_fin_anim, c.recalage) << c.nom;
        EXPECT_EQ(o->IsCollision(), c.collisions) << c.nom;
    }
    // The bread girl holds her board, shown in her hand.
    EXPECT_TRUE(IsObjetMain(fille_pain, "x_pap"));
    // The board has no row in kObjets, so its collisions are checked here.
    EXPECT_EQ(IsObjet("x_pap")->IsCollision(), 0);
    // The judges sit on their seats, and bump into nothing 2-D.
    for (const auto& [juge, siege] : {std::pair<const char*, const char*>{"p_min", "x_eju01"},
                                      {"p_rad", "x_eju02"}, {"p_eaq", "x_eju03"}}) {
        // The tie to the seat is kept by name, so renaming a seat in kObjets means renaming it
        // here too.
        EXPECT_EQ(IsPerso(juge)->entite_pere, siege) << juge;
        EXPECT_EQ(IsPerso(juge)->IsCollision(), 7) << juge;
    }
    // The souls of the Styx and Kopeas pass through objects; three of
    // Tartarus collide with nothing.
    for (int n = 1; n <= 13; ++n) {
        // Souls 1 to 13 share this value. The fourteenth stays out of the loop because it is
        // expected at 15, with siphise and charon below.
        EXPECT_EQ(IsPerso(NomDeLAme(n))->IsCollision(), 11) << n;
    }
    EXPECT_EQ(IsPerso(amekopeas)->IsCollision(), 11);
    for (const std::string* p : {&aigle_pro, &danaide, &promethee}) {
        EXPECT_EQ(IsPerso(*p)->IsCollision(), 0) << *p;
    }
    for (const std::string* p : {&amemorte14, &siphise, &charon}) {
        EXPECT_EQ(IsPerso(*p)->IsCollision(), 15) << *p;
    }
}

// One way into the mission: the progress before the call, the progress after it, and whether the
// cast is made. A new story goes from 0 to 1 with the cast, while 41 stays 41 without it.
struct Entree {
    std::int32_t missionComplete;
    std::int32_t apres;
    bool cast;
};

class Mission4Cast : public ::testing::TestWithParam<Entree> {};

TEST_P(Mission4Cast, IsMadeOnTheWayInOnly)
{
    const Entree& e = GetParam();
    Styx styx(e.missionComplete);
    CIM& I = InterfaceMoteur;
    // Set after the world is built, so that the call reads this value whatever the construction
    // left there.
    I.missionComplete = e.missionComplete;
    // Any value but 0 would do: the 0 expected after the call must then come from the call. It is
    // expected whether or not the cast is made.
    I.etat_hero = 7;
    // Taken once the world stands and before the call, as the base for both outcomes: the same
    // list without a cast, a longer one with it.
    const Strings avant = Personnages();
    Mission4PersoObjet_Init(&I);
    EXPECT_EQ(I.missionComplete, e.apres);
    EXPECT_EQ(I.etat_hero, 0);
    if (!e.cast) {
        EXPECT_EQ(Personnages(), avant) << "nobody made twice";
        // Two characters and two objects from the tables. The comparison above covers characters
        // only, so the objects need their own look.
        for (const char* nom : {"p_amk", "x_bch", "p_fil", "x_mursty"}) {
            EXPECT_FALSE(Existe(nom)) << nom;
        }
        return;
    }
    CastComplet();
    // From progress 1 or 32 the list grows by the 48 rows of kPersos. From 0 it grows by 51, since
    // a new story also makes three characters that have no row there.
    EXPECT_EQ(Personnages().size(), avant.size() + kPersos.size() + (e.missionComplete == 0 ? 3 : 0));
}

INSTANTIATE_TEST_SUITE_P(ByProgress, Mission4Cast,
                         ::testing::Values(Entree{0, 1, true}, Entree{1, 1, true}, Entree{32, 32, true},
                                           Entree{41, 41, false}, Entree{44, 44, false}));

TEST(Mission4Cast, ANewStoryGivesTheHeroHisStartInventoryInOrder)
{
    Styx styx(0);
    CIM& I = InterfaceMoteur;
    I.missionComplete = 0;
    Mission4PersoObjet_Init(&I);
    // The newest first.
    EXPECT_EQ(Inventaire(razadori), (Strings{"x_flu", "x_recette_libation", "x_tri", "x_epee"}));
    for (const std::string* p : {&razadori, &mikis, &merops}) {
        EXPECT_TRUE(IsActive(*p)) << *p;
    }
    EXPECT_EQ(std::string(IsPerso(razadori)->GetTypeName()), "hex");
    // The name and the model differ for the sword and for the recipe, so finding the object by
    // name does not prove its model.
    EXPECT_EQ(std::string(IsObjet(epee)->GetTypeName()), "x_epe");
    EXPECT_EQ(std::string(IsObjet("x_recette_libation")->GetTypeName()), "x_ret");
}

TEST(Mission4Cast, TheStoryFromMissionThreeKeepsTheHerosInventory)
{
    Styx styx(32);
    CIM& I = InterfaceMoteur;
    I.missionComplete = 32;
    // Kept from before the call, so the comparison after it shows that the hero is the same object
    // and not a new one under the same name.
    CPerso* heros = IsPerso(razadori);
    Mission4PersoObjet_Init(&I);
    EXPECT_EQ(IsPerso(razadori), heros);
    EXPECT_EQ(Inventaire(razadori), (Strings{"x_pprcircee", "x_recette_libation", "x_tri", "x_epee"}));
    EXPECT_FALSE(PossedeObjet(razadori, flute));
}

TEST(Mission4Cast, TheFirstPlacesPutTheBreadMeropsAndTheStonesBackEachTime)
{
    Styx styx(32);
    CIM& I = InterfaceMoteur;
    I.missionComplete = 32;
    Mission4PersoObjet_Init(&I);
    // The first round starts from the cast as just made, the second from the places spoiled at the
    // end of the first. A placement that worked only once would fail in the second.
    for (int fois = 0; fois < 2; ++fois) {
        I.etat_charon = 5;
        // Subjects 2 and 5 are set to the opposite of what is expected below, so that both changes
        // must come from Mission4PersoObjet_Init2.
        SetSujetOff(4, 3, 1, 10, 2);
        SetSujetOn(4, 3, 1, 10, 5);
        // Made inactive so that being active again is the work of the call and not a leftover.
        Desactive(merops);
        Mission4PersoObjet_Init2(&I);
        EXPECT_TRUE(DansTrigger("t_pain_dans_four", "x_pa2f")) << fois;
        EXPECT_TRUE(DansTrigger("t_mer_tar", merops)) << fois;
        EXPECT_TRUE(IsActive(merops));
        EXPECT_EQ(GetPersoAnim(merops), "pause");
        EXPECT_TRUE(DansTrigger("t_pierre", pierre_pro));
        EXPECT_TRUE(DansTrigger("t_pierre", pierre_pro_fixe));
        for (std::uint8_t d = 2; d <= 4; ++d) {
            EXPECT_TRUE(IsSujetOn(4, 3, 1, 10, d)) << +d;
        }
        EXPECT_FALSE(IsSujetOn(4, 3, 1, 10, 5));
        EXPECT_EQ(I.etat_charon, 0);
        // Moved away, to be put back.
        Styx::Mets(merops, 3000.0f, 3000.0f);
        // Puts the bread in another trigger, so the next round finds it in t_pain_dans_four only
        // if the call moves it back.
        Place("t_her_cer", "x_pa2f");
    }
}

} // namespace
