// The forest on mission 2's harness: its triggers in "FO2" to "FO9", the
// clearing "FOC" and the palace's door "PAG", their scene databases (where
// the hero, the owl and Athena stand), the lights and apparitions' effects,
// the dialogues of the apparitions and of the chapter menu, and the moves
// the forest waits for (the hero's shield, Athena's gift, the owl's
// flight).
//
// Every forest decor is laid out on the same ground, along the x axis from
// the hero's origin at (0, 0): each trigger that calls something at
// x 900..1100, the point it turns him to (and its light) at x 1500, the
// owl at (1500, 0); the water of "FO3" at x -1100..-900; the fork of "FO8"
// and the exit of "FO6" at x 2900..3100; Athena's walk in "FOC" from
// x 400..600 to her place at x 1000.
#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "tests/game/missions/dialogue_text.h"
#include "tests/game/missions/m2/mission2_world.h"

namespace mission2_test {

inline const std::string kForet = std::string(kFinDeMission1) + R"(
trigger t_declanche_fo2 FO2 900 -100 -100 1100 100 100
trigger t_eau_fo3 FO3 -1100 -100 -100 -900 100 100
trigger t_declanche_mikis FO3 900 -100 -100 1100 100 100
trigger t_mik_fo3 FO3 1450 -100 -50 1550 100 50
trigger t_anc_fo3 FO3 1450 -100 -50 1550 100 50
trigger t_declanche_alimir FO7 900 -100 -100 1100 100 100
trigger t_ali_fo7 FO7 1450 -100 -50 1550 100 50
trigger t_anc_fo7 FO7 1450 -100 -50 1550 100 50
trigger t_declanche_gai FO9 900 -100 -100 1100 100 100
trigger t_gai_fo9 FO9 1450 -100 -50 1550 100 50
trigger t_anc_fo9 FO9 1450 -100 -50 1550 100 50
trigger t_declenche_chouette FO8 900 -100 -100 1100 100 100
trigger t_fo8fo6_2eme_fois FO8 2900 -100 -100 3100 100 100
trigger t_declanche_ath FOC 400 -100 -100 600 100 100
trigger t_ath_foc FOC 950 -100 -50 1050 100 50
trigger t_eva_foc FOC 950 -100 150 1050 100 250
trigger t_eva2_foc FOC 950 -100 -250 1050 100 -150
trigger t_fo6pag01 FO6 2900 -100 -100 3100 100 100
trigger t_hex_pag PAG -50 -100 -50 50 100 50
trigger t_pag_foret PAG -2100 -100 -100 -1900 100 100
trigger t_cai01pag PAG 500 -100 -600 540 100 -560
trigger t_cai02pag PAG 500 -100 -400 540 100 -360
trigger t_cai03pag PAG 500 -100 -200 540 100 -160
trigger t_cai04pag PAG 500 -100 0 540 100 40
trigger t_cai05pag PAG 500 -100 200 540 100 240
trigger t_cai06pag PAG 500 -100 400 540 100 440
)";

inline const char* const kDecorsDeLaForet[] = {"FO2", "FO3", "FO4", "FO5", "FO6", "FO7", "FO8", "FO9", "FOC", "PAG"};

// The lights and the apparitions' comings and goings: each plays until the
// test ends it.
inline const char* const kEffetsDeLaForet[] = {"anc",      "eva",      "tlp2",     "tlp2_mik", "tlp1_mik",
                                               "tlp2_ali", "tlp1_ali", "tlp2_gai", "tlp1_gai"};

// The apparitions' lines (the hero hears them) and the chapter menu.
inline const char* const kDialoguesDeLaForet[] = {
    "2.1.4.1.1 p_hex",    "2.1.4.2.1 p_hex",    "2.1.4.3.1 p_hex",    "*100.100.2.1.1 p_hex", "*100.100.2.1.2 p_hex",
    "*100.100.2.1.3 p_hex", "*100.100.2.1.4 p_hex", "*100.100.2.1.5 p_hex", "*100.100.2.1.6 p_hex",
    "*100.100.2.1.7 p_hex",
};

inline std::string TexteDesDialoguesDeLaForet()
{
    return TexteDesDialogues() + missions_test::DialogueText(kDialoguesDeLaForet);
}

// The mission's world with the forest added: build after MiseEnPlace, once
// the episode has made its cast.
class Foret {
public:
    explicit Foret(World& world) : iWorld(world)
    {
        // The owl roosts in "FO2" and "FO8", Athena stands in the clearing.
        for (const char* decor : kDecorsDeLaForet) {
            const std::string d = decor;
            const Lieu origine[] = {{"p_hex", 0, 0, 90},
                                    d == "FOC" ? Lieu{"p_ath", 1000, 0, -90} : Lieu{"x_cho", 1500, 0, 0}};
            const std::size_t n = d == "FOC" || d == "FO2" || d == "FO8" ? 2 : 1;
            std::ofstream out(Fichier("Mesh_col/col_" + d + ".db"), std::ios::binary);
            Vezaziz::Save(out, Scene(decor, origine, n));
        }
        for (const char* effet : kEffetsDeLaForet) {
            std::ofstream(Fichier(std::string("Scripts/") + effet + ".eff"))
                << effet << " = OBJET\n voile x_" << effet << " " << effet << "\n";
            std::ofstream(Fichier(std::string("Scripts/") + effet + ".ses"))
                << "MAPPING :: fondu { NumberOfTextures = 1 SizeX = 1 SizeY = 1 "
                   "SizeTextureX = 1 SizeTextureY = 1 Duree = 8 }\n"
                   "main :: _repere_ { loop ( ) { fondu ( 30 ) ; } ; }";
        }
        iDialogues = CDialogue::FromText(TexteDesDialoguesDeLaForet(), "dialogue.txt");
        iAncien = pClassDialogue;
        pClassDialogue = iDialogues.get();
        Mouvements();
    }
    ~Foret()
    {
        if (IsModeSujet())
            QuitModeSujet();
        if (IsModeDialogue())
            QuitModeDialogue();
        pClassDialogue = iAncien;
    }
    Foret(const Foret&) = delete;
    Foret& operator=(const Foret&) = delete;

    // The instance of that effect ends, as its script would end it.
    static void FinDeLEffet(const std::string& effet, int instance)
    {
        if (CEffets* e = CEffets::GetEffectName(effet); e != nullptr && e->IsActif(instance))
            e->Stop(instance);
    }
    // Every running light and apparition effect ends.
    static void FinDesEffets()
    {
        for (const char* effet : kEffetsDeLaForet)
            if (CEffets* e = CEffets::GetEffectName(effet); e != nullptr && e->IsActif())
                e->Stop();
    }

private:
    std::filesystem::path Fichier(const std::string& nom) const
    {
        const std::filesystem::path p = iWorld.Data() / nom;
        std::filesystem::create_directories(p.parent_path());
        return p;
    }

    // Types built again later (an entity activated anew) get the moves
    // too.
    class Source final : public CTypeSource {
    public:
        Source() : iPrevious(SetTypeSource(this)) {}
        ~Source() override { SetTypeSource(iPrevious); }
        Source(const Source&) = delete;
        Source& operator=(const Source&) = delete;
        bool Build(CType& type) override
        {
            if (iPrevious == nullptr || !iPrevious->Build(type))
                return false;
            Mouvements(type);
            return true;
        }

    private:
        CTypeSource* iPrevious;
    };

    static void Mouvements(CType& type)
    {
        const std::string nom = type.GetName();
        if (nom == "hex") {
            Repos(type, "pause bca");
            Geste(type, "pause bca", "Protege", {"protege bouclier"});
            Repos(type, "protege bouclier");
            Lien(type, "protege bouclier", "Protege", "pause bca");
            Geste(type, "pause", "Prend bca ath", {"prend bca ath", "prend bca ath2", "prend bca ath3", "pause bca"},
                  6);
            for (const char* c : {"Prendre", "Defaut", "Marcher"})
                Lien(type, "pause bca", c, "pause bca");
        } else if (nom == "ath") {
            Geste(type, "pause", "Donne bouclier", {"donne bouclier", "pause bouclier"}, 6);
            Repos(type, "pause bouclier");
            Geste(type, "pause bouclier", "Donne bouclier", {"rend bouclier", "pause"}, 6);
        } else if (nom == "cho") {
            for (const char* repos : {"start", "pause"})
                Geste(type, repos, "Action", {"vol", "vol stop"}, 6);
            Repos(type, "vol stop");
        }
    }

    void Mouvements()
    {
        Mouvements(*iWorld.Scenario().Perso(razadori).GetType());
        // Athena and the owl wait inactive: their types are bound now.
        iWorld.Scenario().Perso(athena).Load_Automate();
        iWorld.Scenario().Objet("x_cho").Load_Automate();
    }

    World& iWorld;
    Source iSource;
    std::unique_ptr<CDialogue> iDialogues;
    CDialogue* iAncien = nullptr;
};

} // namespace mission2_test
