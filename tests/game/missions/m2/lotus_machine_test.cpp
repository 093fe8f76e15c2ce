// The lotus machine: every cell of its result rule (what pouring each
// recipient of each content gives, with or without the cloth and the
// seeds, over each liquid in the basin) and of its mixing rule (what each
// recipient holds after collecting each product), the holder's work, and
// the machine's own step.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/entities/effects.h"
#include "game/entities/objet.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_texture_maps.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_pickup.h"
#include "tests/game/missions/m2/mission2_world.h"

namespace {

using namespace mission2_test;

struct Recipient {
    const char* vide;
    const char* plein;
    int32_t slot;
    int32_t CIM::*contenu;
};

const Recipient kRecipients[] = {
    {"x_pot", "x_potp", 1, &CIM::pot_plein},
    {"x_stc", "x_stcp", 2, &CIM::coupe_sainte_pleine},
    {"x_ucp", "x_ucpp", 3, &CIM::coupe_pleine},
    {"x_ucp2", "x_ucp2p", 4, &CIM::coupe2_pleine},
};

const std::map<std::string, std::string> kDrogue = {{"m_eau.TGA", "m_ea2.TGA"}};

class Machine : public ::testing::Test {
protected:
    Machine()
    {
        iWorld.MiseEnPlace();
        World::FinDesFondus();
        iWorld.Pas();
    }

    // The recipient is in the hero's hand and he holds it ready.
    void Tient(const std::string& objet)
    {
        AddObjetInventaire(razadori, objet, "");
        MetEnMain(razadori, objet, "");
        GoPersoObjetEtat(razadori, "pause pot", true);
    }
    // In front of the pot place, the holder ahead of him.
    void AuSupport() { iWorld.Mets(200.0f, 200.0f, "t_coupe_mtl"); }
    // In front of the basin.
    void AuBassin() { iWorld.Mets(200.0f, -200.0f, "t_tissus_mtl"); }

    World iWorld;
    CIM& I = InterfaceMoteur;
};

// The result rule, through the hero's action at the machine: the full
// recipient stands heated on the raised holder; he pours it, and its empty
// object takes its place there. The products over the basin's liquid 0 to
// 4, written as a row of five digits; "=" is an unchanged product (9).
TEST_F(Machine, EveryCellOfTheResultRule)
{
    struct Regle {
        int32_t c;
        const char* simple;        // no cloth with seeds on it
        const char* tissuGraines;  // a cloth with the seeds on it
        bool consommeSiGraines;    // the seeds go with the pour through them
        bool consommeSansGraines;  // ... or whatever lies in the machine
        int32_t couleur;           // 7: unchanged
    };
    const Regle regles[] = {
        {1, "11444", "34434", true, false, 0},
        {2, "24244", "44444", true, false, 0},
        {3, "34434", "34434", true, true, 1},
        {4, "44444", "44444", true, true, 0},
        {0, "=====", "=====", false, false, 7},
        {5, "=====", "=====", false, false, 7},
    };
    AuSupport();
    for (const Recipient& r : kRecipients) {
        for (const Regle& regle : regles) {
            for (const auto& [tissu, graines] : {std::pair<const char*, bool>{"", false}, {"x_tis", false},
                                                 {"", true}, {"x_tis", true}}) {
                for (int32_t t = 0; t <= 4; ++t) {
                    const bool avecGraines = *tissu != '\0' && graines;
                    SCOPED_TRACE(std::string(r.plein) + " c " + std::to_string(regle.c) + " tissu '" + tissu +
                                 "' graines " + std::to_string(graines) + " t " + std::to_string(t));
                    Vide(razadori);
                    GoPersoObjetEtat(razadori, "pause", true);
                    // Only this recipient stands on the holder.
                    for (const Recipient& autre : kRecipients)
                        for (const char* objet : {autre.vide, autre.plein}) {
                            Dettache(objet);
                            Desactive(objet);
                        }
                    Attache(r.plein, "x_mtl", "coupe", true);
                    Active(r.plein);
                    I.coupe_dans_mtl = r.slot;
                    I.*r.contenu = regle.c;
                    I.pot_a_chauffe = true;
                    I.tissus_dans_mtl = tissu;
                    I.graines_dans_mtl = graines;
                    I.type_eau_mtl = t;
                    I.resultat_mtl = 9;
                    I.couleur_eau = 7;
                    ASSERT_TRUE(IsDevant(razadori, r.plein, 60.0f, 0.0f));
                    Razadori_Action_Lotophage(&I);

                    const char attendu = (avecGraines ? regle.tissuGraines : regle.simple)[t];
                    EXPECT_EQ(I.resultat_mtl, attendu == '=' ? 9 : attendu - '0');
                    const bool consomme = avecGraines ? regle.consommeSiGraines : regle.consommeSansGraines;
                    EXPECT_EQ(I.graines_dans_mtl, graines && !consomme);
                    EXPECT_EQ(I.couleur_eau, regle.couleur);
                    EXPECT_EQ(I.pot_a_chauffe, 0);
                    EXPECT_EQ(I.*r.contenu, 0);
                    EXPECT_EQ(I.coupe_dans_mtl, r.slot) << "the empty one stands there";
                    EXPECT_EQ(FileDe(razadori), std::vector<std::string>{"Verser 1 > t_coupe_mtl"});
                    EXPECT_FALSE(IsActive(r.plein));
                    EXPECT_EQ(iWorld.Scenario().Objet(r.plein).entite_pere, "");
                    EXPECT_TRUE(IsActive(r.vide));
                    EXPECT_EQ(iWorld.Scenario().Objet(r.vide).entite_pere, "x_mtl");
                    EXPECT_EQ(iWorld.Scenario().Objet(r.vide).frame_attache, "coupe");
                    EXPECT_EQ(iWorld.Scenario().Objet(r.vide).IsCollision(), 15);
                }
            }
        }
    }
}

// Not heated, or the hero not turned to where he pours: he takes the full
// recipient back instead, and the machine keeps its state.
TEST_F(Machine, AnUnheatedRecipientIsTakenBackFull)
{
    AuSupport();
    Attache("x_potp", "x_mtl", "coupe", true);
    Active("x_potp");
    I.coupe_dans_mtl = 1;
    I.pot_plein = 1;
    I.pot_a_chauffe = false;
    Razadori_Action_Lotophage(&I);
    EXPECT_EQ(FileDe(razadori), std::vector<std::string>{"Prendre pot mtl 1 MetEnMain p_hex x_potp > x_potp"});
    EXPECT_EQ(I.pot_plein, 1);
    EXPECT_EQ(I.coupe_dans_mtl, 0);
    EXPECT_EQ(I.resultat_mtl, 0);

    // Verse_Eau itself, turned half away from where he pours.
    I.pot_a_chauffe = true;
    Vide(razadori);
    iWorld.Mets(200.0f, 200.0f, "t_marche_mtl");
    EXPECT_FALSE(Verse_Eau(&I, 1));
    EXPECT_TRUE(FileDe(razadori).empty());
    EXPECT_EQ(I.pot_a_chauffe, 1);
}

// The mixing rule, at the basin: the products 1 to 4 waiting in the
// machine, collected into each recipient, empty or full of contents 1 to 4
// (a row of four digits). The machine is empty afterwards, and a drug
// spoiled by the mixing loses its texture.
TEST_F(Machine, EveryCellOfTheMixingRule)
{
    const struct {
        int32_t r;
        const char* plein;
    } regles[] = {{1, "1144"}, {2, "1244"}, {3, "4434"}, {4, "4444"}};
    AuBassin();
    for (const Recipient& rec : kRecipients) {
        for (const auto& regle : regles) {
            for (int32_t p = 0; p <= 4; ++p) {
                SCOPED_TRACE(std::string(rec.vide) + " r " + std::to_string(regle.r) + " p " + std::to_string(p));
                Vide(razadori);
                VideInventaire(razadori);
                const char* objet = p == 0 ? rec.vide : rec.plein;
                Tient(objet);
                RestoreMap(rec.plein);
                if (p == 3)
                    ChangeMap(rec.plein, "m_eau.TGA", "m_ea2.TGA");
                I.*rec.contenu = p;
                I.resultat_mtl = regle.r;
                I.type_eau_mtl = regle.r;
                I.razadori_remplit = false;
                Razadori_Remplit_Les_Pots(&I);
                const int32_t attendu = p == 0 ? regle.r : regle.plein[p - 1] - '0';
                EXPECT_EQ(I.*rec.contenu, attendu);
                EXPECT_EQ(I.resultat_mtl, 0);
                EXPECT_EQ(I.type_eau_mtl, 0);
                EXPECT_EQ(FileDe(razadori),
                          std::vector<std::string>{p == 0 ? "Remplit pot 1 Desactive x_jus [flag]"
                                                          : "Remplit pot 1 Desactive x_jus"});
                if (p == 3) {
                    EXPECT_EQ(iWorld.Scenario().Objet(rec.plein).nom_map.empty(), attendu == 4);
                }
            }
        }
    }
}

// Filling at a source: the content changes at once; a full drug recipient
// refilled takes the water and its own texture back.
TEST_F(Machine, TheSourcesFillTheRecipientInHand)
{
    for (const auto& [x, z, eau] :
         {std::tuple<float, float, int32_t>{-2800.0f, 0.0f, 1}, {2150.0f, 0.0f, 2}}) {
        for (const Recipient& rec : kRecipients) {
            for (const bool plein : {false, true}) {
                SCOPED_TRACE(std::string(plein ? rec.plein : rec.vide) + " at " + std::to_string(eau));
                Vide(razadori);
                VideInventaire(razadori);
                iWorld.Mets(x, z);
                Tient(plein ? rec.plein : rec.vide);
                I.*rec.contenu = plein ? 3 : 0;
                if (plein)
                    ChangeMap(rec.plein, "m_eau.TGA", "m_ea2.TGA");
                Razadori_Remplit_Les_Pots(&I);
                EXPECT_EQ(I.*rec.contenu, eau);
                EXPECT_EQ(FileDe(razadori),
                          std::vector<std::string>{plein ? "Remplit pot 1" : "Remplit pot 1 [flag]"});
                if (plein) {
                    EXPECT_TRUE(iWorld.Scenario().Objet(rec.plein).nom_map.empty());
                }
            }
        }
    }
    // In the salt water but not holding it ready: the fountain and the basin
    // are tried, and nothing fits.
    Vide(razadori);
    VideInventaire(razadori);
    iWorld.Mets(-2800.0f, 0.0f);
    Tient("x_pot");
    GoPersoObjetEtat(razadori, "pause", true);
    I.pot_plein = 0;
    Razadori_Remplit_Les_Pots(&I);
    EXPECT_TRUE(FileDe(razadori).empty());
    EXPECT_EQ(I.pot_plein, 0);
}

// Working the holder: up it is unhooked (heating what holds something),
// down it is hooked, moving it takes nothing but the empty recipient's
// (or no recipient's) hook.
TEST_F(Machine, ThePotHolderIsWorkedByItsState)
{
    const struct {
        const char* etat;
        int32_t type_pot;
        const char* commande;
        bool chauffe;
    } cas[] = {
        {"remonte pot stop", 0, "Decrocher", false}, {"remonte pot stop", 1, "Decrocher", true},
        {"remonte pot stop", 4, "Decrocher", true},  {"pose pot stop", 0, "Accrocher", false},
        {"pose pot stop", 2, "Accrocher", false},    {"descend pot", 0, "Accrocher", false},
        {"descend pot", 2, nullptr, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.etat) + " " + std::to_string(c.type_pot));
        Vide(razadori);
        GoPersoObjetEtat("x_mtl", c.etat, true);
        Vide("x_mtl");
        I.pot_a_chauffe = false;
        Fabrique_De_Drogue(&I, c.type_pot);
        EXPECT_EQ(FileDe(razadori), c.commande != nullptr ? std::vector<std::string>{std::string(c.commande) + " 1"}
                                                        : std::vector<std::string>{});
        EXPECT_EQ(I.pot_a_chauffe, c.chauffe);
    }
}

// The machine's step: it follows the hero's unhooking and hooking once he
// pauses, and pours into its basin.
TEST_F(Machine, TheMachineMovesItsHolderWhenTheHeroPauses)
{
    const struct {
        const char* heros;
        const char* machine;
        bool agit;
    } cas[] = {
        {"decrocher - pause", "remonte pot stop", true}, {"decrocher - pause", "pose pot stop", false},
        {"accrocher - pause", "pose pot stop", true},    {"accrocher - pause", "remonte pot stop", false},
        {"accrocher - pause", "descend pot", true},      {"pause", "remonte pot stop", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.heros) + " / " + c.machine);
        GoPersoObjetEtat("x_mtl", c.machine, true);
        Vide("x_mtl");
        GoPersoObjetEtat(razadori, c.heros, true);
        Envoie(razadori, "Defaut", 2);
        Animation_Machine(&I);
        EXPECT_EQ(FileDe(razadori).empty(), c.agit);
        EXPECT_EQ(PossedePersoObjetCommande("x_mtl", "Action") || GetObjetAnim("x_mtl") != c.machine, c.agit);
        Vide(razadori);
    }
    // Busy, the machine waits.
    GoPersoObjetEtat("x_mtl", "remonte pot stop", true);
    IsObjet("x_mtl")->liste_action.push_back(SBufAction{});
    GoPersoObjetEtat(razadori, "decrocher - pause", true);
    Envoie(razadori, "Defaut", 2);
    Animation_Machine(&I);
    EXPECT_EQ(FileDe(razadori).size(), 1u);
    EXPECT_EQ(IsObjet("x_mtl")->liste_action.size(), 1u);
}

TEST_F(Machine, TheMachinePoursTheProductIntoItsBasin)
{
    const struct {
        int32_t t, resultat, couleur;
        bool vide;          // the hero's queue is dropped
        bool monte;         // the liquid is shown rising
        const char* effet;  // null: no pour
        bool drogue;        // the liquid wears the drug's texture
    } cas[] = {
        {0, 0, 0, true, false, nullptr, false}, {0, 1, 0, true, true, "eau3", false},
        {0, 3, 1, true, true, "eau2", true},    {3, 3, 1, false, false, "eau2", true},
        {3, 4, 0, false, false, "eau3", false}, {1, 3, 0, false, false, "eau3", true},
        {2, 4, 0, false, false, "eau3", false}, {4, 2, 0, false, false, "eau3", false},
        {6, 3, 0, false, false, nullptr, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE("t " + std::to_string(c.t) + " resultat " + std::to_string(c.resultat));
        CEffets::DeleteAll();
        RestoreMap("x_jus");
        if (c.t == 3)
            ChangeMap("x_jus", "m_eau.TGA", "m_ea2.TGA");
        Desactive("x_jus");
        Active("x_glt_mtl");
        GoPersoObjetEtat("x_mtl", "remonte pot stop", true);
        Vide("x_mtl");
        Vide("x_jus");
        GoPersoObjetEtat(razadori, "verser - pause", true);
        Envoie(razadori, "Defaut", 2);
        I.type_eau_mtl = c.t;
        I.resultat_mtl = c.resultat;
        I.couleur_eau = c.couleur;
        Animation_Machine(&I);
        EXPECT_EQ(FileDe(razadori).empty(), c.vide);
        EXPECT_EQ(IsActive("x_jus"), c.monte);
        if (c.monte) {
            EXPECT_EQ(GetObjetAnim("x_jus"), "start");
        }
        for (const char* effet : {"eau2", "eau3"}) {
            CEffets* e = CEffets::GetEffectName(effet);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->IsActif(), c.effet != nullptr && std::string(c.effet) == effet) << effet;
        }
        if (c.effet != nullptr) {
            EXPECT_FALSE(IsActive("x_glt_mtl")) << "the seeds are gone with the water";
            EXPECT_EQ(I.type_eau_mtl, c.resultat);
            EXPECT_EQ(iWorld.Scenario().Objet("x_jus").nom_map.empty(), !c.drogue);
        } else {
            EXPECT_TRUE(IsActive("x_glt_mtl"));
            EXPECT_EQ(I.type_eau_mtl, c.t);
        }
        Vide(razadori);
    }
}

// A missing water effect file plays nothing: the effects say so, and the
// machine pours all the same.
TEST_F(Machine, AMissingWaterEffectIsReportedAndThePourGoesOn)
{
    CEffets::DeleteAll();
    std::filesystem::remove(iWorld.Data() / "Scripts" / "eau3.eff");
    GoPersoObjetEtat(razadori, "verser - pause", true);
    I.type_eau_mtl = 0;
    I.resultat_mtl = 1;
    I.couleur_eau = 0;
    Animation_Machine(&I);
    AttendMessage(iWorld.Scenario(), "CEffetsScriptLexico() :\n eau3.eff Fichier script introuvable !!");
    EXPECT_EQ(I.type_eau_mtl, 1);
    EXPECT_TRUE(IsActive("x_jus"));
}

} // namespace
