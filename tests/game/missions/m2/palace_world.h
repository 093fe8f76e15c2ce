// The gorgon's palace "PAG" for mission 2's tests: the episode set up as
// mission 1 leaves it, then its palace decor loaded with the hall's
// triggers, stands, columns, rest places of the stones, the scales and the
// exit, the cameras 1 to 5 (3, 4 and 5 are the hall's), and the moves of
// the hero, the gorgon and the palace's objects that the sequence waits
// for. The forest's "FO6" is there too, for the way back.
//
// The palace laid out on the ground (x, z):
//   the hall's volume "t_palais" x, z -3000..3000, its floor "t_sol_palais"
//   -2500..2500; the way back "t_pag_foret" at (0, -3700), outside it;
//   the stands "t_bouclier01" to "07" one every 600 along z 2000 from
//   x -1800; the columns "t_colonne01" to "11" one every 400 along z 1000
//   from x -2000, "12" to "22" the same along z -1000; the stones' rest
//   places "t_cai01pag" to "06" one every 400 along z -2000 from x -1000;
//   the scales "x_bal" at (2600, 0) with the good pan's place at
//   (2600, 200) and the bad one's at (2600, -200); the exit "t_sortie_pag"
//   round the platform "x_fog" at (2800, 1500), its edge "t_haut_fog", and
//   "t_fog_remplit" at (2800, 1800); "t_unlock_cam" at (-2500, -2500), the
//   arrow trap "t_mort_fleche" at (-2500, 2500).
#pragma once

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/scenario/script_cameras.h"
#include "tests/game/missions/m2/mission2_world.h"

namespace mission2_test {

inline std::string Boite(const std::string& nom, float x, float z, float r, const char* decor = "PAG")
{
    char ligne[160];
    std::snprintf(ligne, sizeof ligne, "trigger %s %s %g -100 %g %g 100 %g\n", nom.c_str(), decor, x - r, z - r, x + r,
                  z + r);
    return ligne;
}

inline std::string LieuxDuPalais()
{
    std::string d = "trigger t_palais PAG -3000 -300 -3000 3000 300 3000\n"
                    "trigger t_sol_palais PAG -2500 -100 -2500 2500 100 2500\n";
    d += Boite("t_pag_foret", 0, -3700, 150);
    char nom[32];
    for (int n = 1; n <= 7; ++n) {
        std::snprintf(nom, sizeof nom, "t_bouclier%02d", n);
        d += Boite(nom, -1800.0f + 600.0f * static_cast<float>(n - 1), 2000, 60);
    }
    for (int n = 1; n <= 22; ++n) {
        std::snprintf(nom, sizeof nom, "t_colonne%02d", n);
        d += Boite(nom, -2000.0f + 400.0f * static_cast<float>((n - 1) % 11), n <= 11 ? 1000.0f : -1000.0f, 50);
    }
    for (int n = 1; n <= 6; ++n) {
        std::snprintf(nom, sizeof nom, "t_cai%02dpag", n);
        d += Boite(nom, -1000.0f + 400.0f * static_cast<float>(n - 1), -2000, 40);
    }
    d += Boite("t_good_bal", 2600, 200, 40);
    d += Boite("t_bad_bal", 2600, -200, 40);
    d += Boite("t_sortie_pag", 2800, 1500, 150);
    d += Boite("t_haut_fog", 2800, 1500, 80);
    d += Boite("t_fog_remplit", 2800, 1800, 40);
    d += Boite("t_unlock_cam", -2500, -2500, 200);
    d += Boite("t_mort_fleche", -2500, 2500, 150);
    d += Boite("t_ehg", 0, 0, 10);
    d += Boite("t_fo6", 0, 0, 50, "FO6");
    return d;
}

// Where the palace's scene database puts the cast.
inline std::vector<Lieu> PlacesDuPalais()
{
    std::vector<Lieu> p = {
        {"p_hex", 0, -1500, 0},  {"p_gor", 0, 1500, 180}, {"x_bal", 2600, 0, 0},  {"x_fog", 2800, 1500, 0},
        {"x_cho2", 0, -3500, 0}, {"x_go4", 0, 1500, 0},   {"x_bca", -2800, -2800, 0}, {"x_petri", 0, 1500, 0},
        {"x_epee", -2900, -2900, 0},
    };
    static const char* const kStones[] = {"x_cai01pag", "x_cai02pag", "x_cai03pag",
                                          "x_cai04pag", "x_cai05pag", "x_cai06pag"};
    for (int n = 0; n < 6; ++n)
        p.push_back({kStones[n], -1000.0f + 400.0f * static_cast<float>(n), -2000, 0});
    static const char* const kAutres[] = {"x_fle1", "x_fle2", "x_fle3", "x_fle4", "x_fle5", "x_fle6", "x_fle7",
                                          "x_fle8", "x_fle9", "x_fle10", "x_flt1", "x_flt2", "x_flt3", "x_flt4",
                                          "x_flt5", "x_flt6", "x_flt7", "x_flt8", "x_flt9", "x_flt10", "x_ara",
                                          "x_go2", "x_go3", "x_bgd", "x_bgr", "x_bcr"};
    for (const char* o : kAutres)
        p.push_back({o, 0, 1500, 0});
    return p;
}

class Palais {
public:
    Palais() : iWorld(kFinDeMission1 + LieuxDuPalais() + Points())
    {
        const std::vector<Lieu> places = PlacesDuPalais();
        Vezaziz::CDBDatabase pag = Scene("PAG", places.data(), places.size());
        for (int c = 1; c <= 5; ++c) {
            Vezaziz::CDBCamera cam;
            cam.name = "C0" + std::to_string(c);
            cam.translation = V3(0.0f, -600.0f, -3000.0f + 500.0f * static_cast<float>(c));
            pag.cameras[cam.name] = cam;
        }
        Ecrit("PAG", pag);
        const Lieu foret[] = {{"p_hex", 0, 0, 0}};
        Ecrit("FO6", Scene("FO6", foret, 1));
        // The ray's effects and the petrification's, each a plate that plays
        // until the test ends it.
        std::vector<std::string> effets = {"evapet", "EFF_TETE_GOR"};
        for (int d = 2; d <= 12; d += 2)
            effets.push_back("EFF_TETE_GOR" + std::to_string(d));
        std::filesystem::create_directories(iWorld.Data() / "Scripts");
        for (const std::string& e : effets) {
            std::ofstream(iWorld.Data() / "Scripts" / (e + ".eff"), std::ios::binary)
                << e << " = OBJET\n voile x_" << e << " " << e << "\n";
            std::ofstream(iWorld.Data() / "Scripts" / (e + ".ses"), std::ios::binary)
                << "MAPPING :: fondu { NumberOfTextures = 1 SizeX = 1 SizeY = 1 SizeTextureX = 1 SizeTextureY = 1 "
                   "Duree = 8 }\nmain :: _repere_ { loop ( ) { fondu ( 30 ) ; } ; }";
        }

        iWorld.MiseEnPlace();
        World::FinDesFondus();
        iWorld.Pas();
        // As the forest hands over: the shield in hand, the palace loaded on
        // its first camera.
        AddObjetInventaire(razadori, "x_bca", "");
        MetEnMain(razadori, "x_bca", "");
        Desactive("x_bca");
        CIM& I = InterfaceMoteur;
        LoadDecor("PAG", &I);
        GoCamera(1);
        // The hero walks in from the forest: he is of the palace's decor.
        Perso(razadori, 0.0f, -1500.0f);
        Mouvements();
        I.sequence = 5;
        I.evenement = 0;
        for (const char* o : {"x_bal", "x_fog"})
            GoPersoObjetEtat(o, "start", true);
        iWorld.Scenario().Messages().ClearLines();
    }
    Palais(const Palais&) = delete;
    Palais& operator=(const Palais&) = delete;

    World& Monde() { return iWorld; }

    // Puts a character at (x, z), facing the entity when one is given.
    void Perso(const std::string& nom, float x, float z, const std::string& face = "")
    {
        CPerso& p = iWorld.Scenario().Perso(nom);
        C3DFrame at;
        at.Translation(C3DFrame::World(), V3(x, 0.0f, z));
        at.Rotation(C3DFrame::World(), p.GetPivotPrincipal()->Rotation(C3DFrame::World()));
        p.Place(at);
        p.SetNameDecor(InterfaceMoteur.decors);
        p.SetPresent(true);
        if (!face.empty())
            OrientePersoEntite(nom, face, 0, true);
    }
    // Puts an object at (x, z).
    static void Objet(const std::string& nom, float x, float z)
    {
        CObjet* o = IsObjet(nom);
        ASSERT_NE(o, nullptr) << nom;
        C3DFrame at;
        at.Translation(C3DFrame::World(), V3(x, 0.0f, z));
        o->Place(at);
        o->SetNameDecor(InterfaceMoteur.decors);
        o->SetPresent(true);
    }

    static CType& TypeDe(const std::string& nom)
    {
        CType* t = nullptr;
        // Those that the decor has not shown yet are bound now.
        if (CPerso* p = IsPerso(nom)) {
            p->Load_Automate();
            t = p->GetType();
        } else if (CObjet* o = IsObjet(nom)) {
            o->Load_Automate();
            t = o->GetType();
        }
        if (t == nullptr)
            throw std::runtime_error("no type for " + nom);
        return *t;
    }

    // The hero's fall, given only where a test lets him fall: with it the
    // engine drops him whenever its collision step finds no floor.
    static void Chute()
    {
        CType& h = TypeDe(razadori);
        Repos(h, "tomber");
        Lien(h, "debut tomber", "", "tomber");
    }

private:
    static std::string Points()
    {
        return "waypoint pp_03pag -400 0 0\n"
               "waypoint pp_12pag 400 0 0\n"
               "waypoint pp_08pag 0 0 100\n"
               "waypoint pp_40pag 0 0 2000\n"
               "link pp_03pag pp_12pag\n"
               "link pp_12pag pp_40pag\n"
               "link pp_40pag pp_03pag\n";
    }

    void Ecrit(const char* decor, const Vezaziz::CDBDatabase& db)
    {
        std::filesystem::create_directories(iWorld.Data() / "Mesh_col");
        std::ofstream out(iWorld.Data() / "Mesh_col" / (std::string("col_") + decor + ".db"), std::ios::binary);
        Vezaziz::Save(out, db);
    }

    // The moves the palace waits for.
    void Mouvements()
    {
        CType& h = TypeDe(razadori);
        for (const char* etat : {"pause bca", "protege bouclier", "mort fleche"})
            Repos(h, etat);
        Geste(h, "pause", "Lancer", {"lancer", "pause"});
        Geste(h, "pause", "Decapite", {"decapite", "decapite - pause", "pause"});
        Geste(h, "pause bca", "Protege", {"pause bca - protege bouclier", "protege bouclier"});
        Geste(h, "protege bouclier", "Protege", {"protege bouclier - pause bca", "pause bca"});
        Geste(h, "pause bca", "Poser", {"poser bca2", "poser bca3", "pause"});
        Geste(h, "pause", "Prend bca statue", {"prend bca statue2", "prend bca statue3", "prend bca statue4",
                                               "pause bca"});
        Geste(h, "pause", "Prendre mosaique bas", {"prendre mosaique bas", "pause"});
        Geste(h, "pause", "Montre tete", {"montre tete", "pause"});
        // The pick-up's action ends as he straightens up, the thing in hand.
        Geste(h, "pause", "Prendre sol", {"prendre sol", "prendre sol - pause", "pause"});
        for (const char* etat : {"pause", "pause bca", "protege bouclier"}) {
            Geste(h, etat, "Meurt fleche", {"meurt fleche", "mort fleche"});
            Geste(h, etat, "Meurt fleche epee", {"meurt fleche", "mort fleche"});
            Geste(h, etat, "Impact", {"impact", etat});
        }

        CType& g = TypeDe(gorgone);
        Geste(g, "pause", "Petrifier", {"pause - petrifier", "petrifier", "petrifier - pause", "pause"});
        Geste(g, "pause", "Se petrifie", {"se petrifie 1", "se petrifie 2", "pause"});
        Geste(g, "pause", "Tire", {"pause - tire", "met fleche", "vise", "tire fleche", "pause"});
        Geste(g, "pause", "Tourner", {"pause - tourne droite", "pause"});

        for (const char* o : {"x_bal", "x_fog"}) {
            CType& t = TypeDe(o);
            const std::string bas = std::string(o) == "x_bal" ? "bal descend stop" : "fog descend stop";
            Repos(t, "start");
            Repos(t, bas);
            Geste(t, "start", "Descend", {"descend", bas});
            Geste(t, bas, "Monte", {"monte", "start"});
        }
        for (int n = 1; n <= 6; ++n) {
            char nom[16];
            std::snprintf(nom, sizeof nom, "x_cai%02dpag", n);
            CType& t = TypeDe(nom);
            Repos(t, "start");
            Geste(t, "start", "Lancer", {"vol", "start"}, 20);
            Geste(t, "pause", "Lancer", {"vol", "start"}, 20);
        }
        for (int n = 1; n <= 10; ++n) {
            CType& t = TypeDe("x_fle" + std::to_string(n));
            Repos(t, "start");
            Repos(t, "tir stop");
            Geste(t, "start", "Lancer", {"vol", "tir stop"}, 20);
        }
        for (const char* o : {"x_go2", "x_go3"}) {
            CType& t = TypeDe(o);
            Geste(t, "pause", "Action", {"tombe", "tete parterre"});
            Repos(t, "tete parterre");
        }
    }

    World iWorld;
};

} // namespace mission2_test
