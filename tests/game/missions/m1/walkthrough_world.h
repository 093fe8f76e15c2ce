// Episode 1 played on the scenario harness over the six decors of the demo
// data (their triggers, doors, waypoints, cameras and starting places as
// the game loads them): characters and objects step through the harness's
// automata and walk the decors' paths every frame as the game's loop moves
// them, doors change the decor, and a scripted player teleports the hero,
// presses the keys and picks subjects from the lists. The lines are the
// demo data's own.
#pragma once

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/frame.h"
#include "engine/core/quaternion.h"
#include "game/common/archives.h"
#include "game/common/dialogue.h"
#include "game/entities/effects.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/portes.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/story_startup.h"
#include "game/scenario/tracking.h"
#include "game/shell/frame_loop.h"
#include "game/state/interface_moteur.h"
#include "game/ui/interface_dispatcher.h"
#include "game/world/decor.h"
#include "platform/host/data_path.h"
#include "tests/game/entities/motion_support.h"
#include "tests/game/missions/m1/mission1_world.h"
#include "tests/support/fixtures.h"
#include "tests/support/scenario_harness.h"

namespace walkthrough {

namespace fs = std::filesystem;
using CIM = CInterfaceMoteur;
using V3 = Vezaziz::CT3DVector<float>;
using mission1_test::kEffets;

struct Ligne {
    const char* adresse;  // "1.1.2.6.4"
    bool sujet;           // a subject, offered until played once
};

// Every dialogue the episode's code plays or offers (TexteDesDialogues
// writes six lines each, as the code looks at lines up to the sixth).
inline const Ligne kDialogues[] = {
    {"1.1.1.1.1", true},   {"1.1.1.1.2", true},   {"1.1.1.1.3", true},   {"1.1.1.1.4", true},
    {"1.1.1.1.5", true},   {"1.1.1.1.6", true},   {"1.1.1.1.7", true},   {"1.1.1.1.8", true},
    {"1.1.1.5.1", false},  {"1.1.1.5.2", true},   {"1.1.1.5.3", true},   {"1.1.1.5.4", true},
    {"1.1.1.5.6", true},   {"1.1.1.5.7", true},   {"1.1.1.5.8", true},   {"1.1.1.5.9", true},
    {"1.1.1.5.10", true},  {"1.1.1.5.12", true},  {"1.1.1.7.1", false},  {"1.1.1.7.2", false},
    {"1.1.1.9.1", false},  {"1.1.1.9.2", false},  {"1.1.1.11.1", false}, {"1.1.1.15.1", false},
    {"1.1.1.18.1", false}, {"1.1.1.18.2", true},  {"1.1.1.18.3", true},  {"1.1.1.18.4", true},
    {"1.1.1.18.5", true},  {"1.1.1.18.6", true},  {"1.1.1.18.7", true},  {"1.1.1.20.1", true},
    {"1.1.1.21.1", false}, {"1.1.1.21.2", true},  {"1.1.1.21.3", true},  {"1.1.1.21.4", true},
    {"1.1.1.21.5", true},  {"1.1.1.23.1", false}, {"1.1.1.27.1", false}, {"1.1.1.29.1", false},
    {"1.1.1.29.2", true},  {"1.1.1.29.3", true},  {"1.1.1.29.5", true},  {"1.1.1.32.1", false},
    {"1.1.1.32.3", false}, {"1.1.1.32.4", true},  {"1.1.1.32.5", true},  {"1.1.1.32.6", true},
    {"1.1.1.32.7", true},  {"1.1.1.52.1", false}, {"1.1.1.53.1", false}, {"1.1.1.54.1", false},
    {"1.1.2.1.1", false},  {"1.1.2.1.2", false},  {"1.1.2.1.3", false},  {"1.1.2.3.1", true},
    {"1.1.2.3.2", true},   {"1.1.2.4.1", true},   {"1.1.2.4.2", true},   {"1.1.2.4.3", true},
    {"1.1.2.5.1", false},  {"1.1.2.6.1", false},  {"1.1.2.6.2", true},   {"1.1.2.6.3", true},
    {"1.1.2.6.4", true},   {"1.1.2.6.5", true},   {"1.1.2.6.6", false},  {"1.1.2.6.7", false},
    {"1.1.3.1.1", false},  {"1.1.3.1.2", true},   {"1.1.3.1.3", true},   {"1.1.3.1.4", true},
    {"1.1.3.1.8", false},  {"1.1.3.4.1", false},  {"1.1.3.4.2", true},   {"1.1.3.4.6", true},
    {"1.1.3.6.4", false},  {"1.1.3.8.1", false},  {"1.1.3.8.2", true},   {"1.1.3.8.3", true},
    {"1.1.3.8.4", true},   {"1.1.3.10.1", false}, {"1.1.3.10.2", true},  {"1.1.3.10.3", false},
    {"1.1.3.11.1", false}, {"1.1.3.16.1", false}, {"1.1.3.16.2", true},  {"1.1.3.16.3", true},
    {"1.1.4.1.1", false},  {"1.1.5.1.1", false},  {"1.1.5.1.2", false},  {"1.1.5.1.5", false},
    {"1.1.5.1.7", true},   {"1.1.5.1.8", true},   {"1.1.6.1.1", true},   {"1.1.6.1.2", true},
    {"1.1.6.1.3", true},   {"1.1.6.1.4", true},   {"1.1.6.1.5", true},   {"1.1.6.1.6", false},
    {"1.1.7.2.1", false},  {"1.1.7.2.2", true},   {"1.1.7.2.3", true},   {"1.1.7.4.1", false},
};

inline std::string TexteDesDialogues()
{
    std::string texte;
    for (const Ligne& l : kDialogues) {
        texte += std::string("[") + l.adresse + "]\r\n";
        if (l.sujet)
            texte += std::string("[0.P_AON] ") + l.adresse + "\r\n";
        for (int r = 1; r <= 6; ++r)
            texte += "[" + std::to_string(r) + ".p_hex] Ligne " + std::to_string(r) + ".\r\n";
    }
    return texte;
}

// Faults of the demo data on main that the level code meets; each names
// where it is mended. The camp's trigger "t_pass\xE9_a_cot\xE9" is named in
// the game's code page by the code and in UTF-8 by the decor the kit builds
// (tools/contentkit/decor.cpp keeps the source's bytes).
inline const char* const kFautesDesDonnees[] = {
    "il n'y a aucun trigger t_pass\xE9_a_cot\xE9",
    // Not the data's: the harness has no in-game interface to show what the
    // hero is handed.
    "CInterfaceJeu::RamasseObjet: Aucune interface cr\xE9\xE9" "e !",
    // Nor this: the harness builds a type again, without the positions
    // added here, when the arrest loads the prison in the middle of a frame.
    "GoPersoObjetEtat( p_kop , pause assis menottes ) : le perso ne possede pas l'etat",
};

// The commands the episode queues on its characters.
inline const char* const kCommandes[] = {
    "Assis",        "Attaque",          "Attaque2",     "Attaquer",          "Boit",           "Combattre",
    "Coupe gorge",  "Coupe menottes",   "Crier",        "Debout",            "Donner",         "Ecroule",
    "Fin combattre at4", "Fin combattre at5", "Fin combattre at6", "Fouille", "Garde",         "Garde fin",
    "Jette pierre", "Lance",            "Lancer",       "Meurt fleche",      "Montre",         "Mourir",
    "Noyer",        "Objet main",       "Poser",        "Prend",             "Prend Seau",     "Prend bouteille",
    "Prendre",      "Prendre debout",   "Prendre pierre sol", "Prendre sac", "Prendre sol", "Prendre trousse", "Ranger trousse",
    "Reculer",      "Rend",             "Se Releve",    "Se lever",          "Tombe",          "Tombe pierre",
    "Tombe voleur", "Riposte",          "Sortir epee",  "Rentrer epee",      "Action",
};

// The story's state in one line, for the messages of a failed step.
inline std::string Etat()
{
    const CIM& m = InterfaceMoteur;
    std::ostringstream s;
    s << "position " << int(m.mission) << "." << int(m.episode) << "." << int(m.sequence) << " decor " << m.decors
      << " mode " << int(m.Mode()) << " hero_ia " << (liste_perso && liste_perso->GetFirst()->IsIa())
      << " etat_hero " << m.etat_hero << " aide " << m.etat_aide_nathos << " nathos " << m.etat_nathos << " mikis "
      << m.etat_mikis << " soldat " << m.etat_soldat_plage << " kopeas " << m.etat_kopeas << " deguise "
      << m.razadori_deguise << " garde_ne " << m.etat_garde_ne << " forgeron " << m.etat_forgeron << " arrive_mikis "
      << m.arrive_mikis << " camera " << int(GetNumCamera());
    for (const std::string* nom : {&razadori, &aide_nathos, &nathos, &merops, &mikis, &koppeas, &forgeron, &garde_ne}) {
        if (CPerso* h = IsPerso(*nom)) {
            const V3 p = h->GetPivotRepere()->Translation(Vezaziz::C3DFrame::World());
            s << "\n  " << *nom << " " << h->GetNameDecor() << " at " << p[0] << "," << p[1] << "," << p[2]
              << " anim " << h->GetCurrentAnim() << " queued " << h->liste_action.size() << " moving "
              << h->IsEnDeplacement() << " ia " << h->IsIa() << " actif " << h->IsActif() << " present "
              << h->IsPresent();
        }
    }
    return s.str();
}

class Monde {
public:
    // False (and nothing set up) when the demo data is not built.
    bool Ouvre()
    {
        iBin = test::ProgramPath("meridane").parent_path();
        if (!fs::exists(iBin / "BigFile" / "Objets3D.bf") || !fs::exists(iBin / "BigFile" / "Divers.bf"))
            return false;
        iOldRoot = host::DataRoot();
        // The demo data's archives under a folder of loose effect scripts:
        // the harness's types have none of the frames the demo's scripts
        // name.
        fs::create_directories(iData / "BigFile");
        for (const fs::directory_entry& e : fs::directory_iterator(iBin / "BigFile")) {
            std::error_code lien;
            fs::create_hard_link(e.path(), iData / "BigFile" / e.path().filename(), lien);
            if (lien)
                fs::copy_file(e.path(), iData / "BigFile" / e.path().filename());
        }
        fs::create_directories(iData / "Scripts");
        for (const char* effet : kEffets)
            test::WriteFile(iData / "Scripts" / (std::string(effet) + ".eff"), std::string(effet) + " = OBJET\n");
        // The fades play on a plate of the harness's object types.
        for (const char* fondu : {"fondu_in_blanc", "fondu_out_blanc", "fondu_in_noir", "fondu_out_noir"}) {
            test::WriteFile(iData / "Scripts" / (std::string(fondu) + ".eff"),
                            std::string(fondu) + " = OBJET\n voile x_" + fondu + " " + fondu + "\n");
            test::WriteFile(iData / "Scripts" / (std::string(fondu) + ".ses"),
                            std::string("MAPPING :: fondu { NumberOfTextures = 1 SizeX = 1 SizeY = 1 "
                                        "SizeTextureX = 1 SizeTextureY = 1 Duree = 8 }\n"
                                        "main :: _repere_ { loop ( ) { fondu ( 30 ) ; } ; }"));
        }
        host::SetDataRoot(iData.path());
        OpenBigFile(bfDivers, "Divers.bf");
        OpenBigFile(bfObjets3D, "Objets3D.bf");
        // No movie plays inside a test: the cinematics are asked for and
        // not found.
        std::snprintf(iOldCine, sizeof iOldCine, "%s", Path_Cinematique);
        std::snprintf(Path_Cinematique, sizeof Path_Cinematique, "%s", "SansFilm\\");
        iScenario = std::make_unique<test::Scenario>("");
        OpenBigFile(bfDialogues, "Dialogue.bf");
        iDialogue = std::make_unique<CDialogue>("dialogue.txt");
        SetDialogueClass(iDialogue.get());
        InitNameLieuxDecors("lieux.txt");
        InitEffetGenerique(&InterfaceMoteur);
        // No fade runs yet, whatever ran before.
        gcouleur = 0;
        Idfadein = Idfadeout = 0;
        bfadein = bfadeout = false;
        InterfaceMoteur.Mode(CIM::kModeJeu);
        InterfaceMoteur.mission = 1;
        iOuvert = true;
        return true;
    }
    ~Monde()
    {
        if (!iOuvert)
            return;
        SetDialogueClass(nullptr);
        CEffets::DeleteAll();
        if (decorLoaded)
            free_decor();
        iScenario.reset();
        FreeNameLieuxDecors();
        std::snprintf(Path_Cinematique, sizeof Path_Cinematique, "%s", iOldCine);
        for (CBigFileManager* m : {&bfDivers, &bfObjets3D, &bfDialogues})
            if (m->IsOpen())
                m->Close();
        host::SetDataRoot(iOldRoot);
    }

    test::Scenario& Scenario() { return *iScenario; }
    CDialogue& Dialogues() { return *iDialogue; }

    // One frame of the game's loop in play: objects, characters, effects,
    // the scenario, doors and tracking, then the dialogue line on show.
    void Frame(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            iScenario->Step([this](CIM*) {
                Marchent();
                Ouvrent();
                Tournent();
                GereObjet();
                GerePerso();
                CEffets::gere_effets();
                InterfaceMoteur.ExecuteScenario();
                if ((InterfaceMoteur.Mode() & CIM::kModeJeu) != 0) {
                    GestionPortes();
                    gere_tracking(false);
                }
                // The subtitle plate steps the line on show.
                if (pClassDialogue != nullptr && (InterfaceMoteur.Mode() & CIM::kModeDialogue) != 0)
                    pClassDialogue->GetCurrentRepliqueOfDialogue();
            });
        for (const std::string& message : iScenario->Messages().Take()) {
            bool connue = false;
            for (const char* faute : kFautesDesDonnees)
                connue = connue || message.find(faute) != std::string::npos;
            if (!connue)
                ADD_FAILURE() << "unexpected message: \"" << message << "\"\n" << Etat();
        }
    }

    // The characters' types walk and run along their heading (the
    // harness's types stand still in every state).
    void Marchent()
    {
        std::set<CType*> faits;
        for (CPerso* p = liste_perso != nullptr ? liste_perso->GetFirst() : nullptr; p != nullptr; p = p->GetNext()) {
            CType* type = p->GetType();
            if (type == nullptr || !faits.insert(type).second)
                continue;
            // A type's automaton is built again when its character comes
            // back into the decor on show.
            const auto marche = type->GetmapAnimDatabase().find("Marcher");
            if (marche != type->GetmapAnimDatabase().end() && !marche->second.IsEmpty())
                continue;
            motiontest::Moves(*type, "Marcher", 5, V3(0.0f, 0.0f, 30.0f));
            motiontest::Edge(*type, "Marcher", "Marcher", "Marcher");
            motiontest::Moves(*type, "Courir", 5, V3(0.0f, 0.0f, 60.0f));
            motiontest::Edge(*type, "Courir", "Courir", "Courir");
            motiontest::Still(*type, "pause");
            // The rest positions the level code puts characters in, and
            // the moves it waits for, which come back to "pause".
            for (const char* repos : {"assis", "mort", "mort2", "pause menottes", "pause assis menottes", "pause pot",
                                      "pause sac", "pause alonge at4", "pause alonge at5", "pause alonge at6"})
            {
                // Each holds the reference plate still, as a real model's
                // state does: without a track, the plate stays where the
                // last walk left it and every cycle moves him on by that.
                const auto etat = type->GetCStateAutomata().Find(repos);
                motiontest::Still(*type, repos,
                                  etat != type->GetCStateAutomata().End() ? etat->second.data.length : 1);
                motiontest::Edge(*type, repos, "Defaut", repos);
                motiontest::Edge(*type, repos, "Marcher", "Marcher");
                motiontest::Edge(*type, repos, "Courir", "Courir");
            }
            for (const char* geste : {"se releve", "jette seau", "reception", "alonge ecroule", "ecroule assis stand",
                                      "vol pied gauche", "boit pose", "tombe voleur stand"})
                motiontest::Edge(*type, geste, "Defaut", "pause");
            // The episode's own commands, played from "pause" in a frame.
            for (const char* commande : kCommandes) {
                if (type->GetCStateAutomata().Find(commande) != type->GetCStateAutomata().End())
                    continue;
                motiontest::Edge(*type, "pause", commande, commande);
                motiontest::Edge(*type, commande, "Defaut", "pause");
            }
        }
    }

    // A turn queued towards an entity ends facing it: the harness's turning
    // states do not turn.
    static void Tournent()
    {
        const int gauche = CIM::GetCodeCommande("Tourner \xe0 gauche");
        const int droite = CIM::GetCodeCommande("Tourner \xe0 droite");
        for (CPerso* p = liste_perso != nullptr ? liste_perso->GetFirst() : nullptr; p != nullptr; p = p->GetNext())
            for (const SBufAction& a : p->liste_action)
                if ((a.next_event == gauche || a.next_event == droite) && !a.orient.empty() &&
                    a.orient != "Orientation_definit") {
                    OrientePersoEntite(p->GetName(), a.orient, 1, true);
                    break;
                }
    }

    // The doors' open and closed positions of the objects' types.
    static void Ouvrent()
    {
        std::set<CType*> faits;
        for (CObjet* o = liste_objet != nullptr ? liste_objet->GetFirst() : nullptr; o != nullptr; o = o->GetNext()) {
            CType* type = o->GetType();
            if (type == nullptr || !faits.insert(type).second ||
                type->GetCStateAutomata().Find("closed") != type->GetCStateAutomata().End())
                continue;
            for (const char* repos : {"closed", "start"})
                motiontest::Edge(*type, repos, "Defaut", repos);
        }
    }

    // Frames until the condition holds; false after the limit.
    bool Jusqua(const std::function<bool()>& condition, int limite = 4000)
    {
        for (int i = 0; i < limite; ++i) {
            if (condition())
                return true;
            Frame();
        }
        return condition();
    }

    // The key of a command held for one frame, after a frame with it up:
    // a key held through a blocking dialogue's end counts as read still.
    void Appuie(int commande)
    {
        Frame();
        iScenario->HoldCommande(commande, iScenario->Frame());
        Frame();
    }

    // The hero stands at (x, z) on the ground (or at height y), facing the
    // entity.
    void Mets(float x, float z, const std::string& face = "", float y = 0.0f)
    {
        CPerso& h = iScenario->Perso(razadori);
        Vezaziz::C3DFrame at;
        at.Translation(Vezaziz::C3DFrame::World(), V3(x, y, z));
        at.Rotation(Vezaziz::C3DFrame::World(), h.GetPivotPrincipal()->Rotation(Vezaziz::C3DFrame::World()));
        h.Place(at);
        // The player walks in the decor on show.
        h.SetNameDecor(InterfaceMoteur.decors);
        if (!face.empty())
            OrientePersoEntite(razadori, face, 1, true);
    }

    // The hero stands `d` in front of the character, the two facing each
    // other.
    bool Devant(const std::string& perso, float d = 120.0f)
    {
        const V3 at = iScenario->Perso(perso).GetPivotRepere()->Translation(Vezaziz::C3DFrame::World());
        for (float r : {d, d * 0.75f, d * 0.5f})
            for (int degres = 0; degres < 360; degres += 15) {
                const float a = static_cast<float>(degres) * 3.14159265f / 180.0f;
                Mets(at[0] + std::sin(a) * r, at[2] + std::cos(a) * r, perso, at[1]);
                if (IsDevant(perso, razadori, 60, 0) && IsDevant(razadori, perso, 60, 0))
                    return true;
            }
        return false;
    }

    // The running screen fades end: the harness's fade plates loop.
    static void FinDesFondus()
    {
        for (const char* fondu : {"fondu_in_blanc", "fondu_in_noir"})
            if (CEffets* e = CEffets::GetEffectName(fondu); e != nullptr && e->IsActif(Idfadein))
                e->Stop(Idfadein);
        for (const char* fondu : {"fondu_out_blanc", "fondu_out_noir"})
            if (CEffets* e = CEffets::GetEffectName(fondu); e != nullptr && e->IsActif(Idfadeout))
                e->Stop(Idfadeout);
    }

    // The hero stands `d` from the object (at its height), facing it. An
    // object of the demo data's types bound here measures no extent, and
    // reach adds its radius: it gets a plain one.
    bool DevantObjet(const std::string& objet, float d = 60.0f)
    {
        const auto [at, existe] = Position(objet);
        if (!existe)
            return false;
        CObjet& o = iScenario->Objet(objet);
        if (!(o.GetRadius() > 0.0f))
            o.SetRadius(20.0f);
        for (int degres = 0; degres < 360; degres += 15) {
            const float a = static_cast<float>(degres) * 3.14159265f / 180.0f;
            Mets(at[0] + std::sin(a) * d, at[2] + std::cos(a) * d, objet, at[1]);
            if (IsDevant(razadori, objet, 60, 0))
                return true;
        }
        return false;
    }

    // The player picks the subject from the list on show, as the subject
    // list does with its OK key.
    bool Choisit(uint8_t s, uint8_t ev, uint8_t d)
    {
        // The list takes a choice once the dialogue before it has ended.
        if (!Jusqua([&] { return (InterfaceMoteur.Mode() & CIM::kModeSujet) != 0 &&
                                 (InterfaceMoteur.Mode() & CIM::kModeDialogue) == 0 && Propose(s, ev, d); },
                    2400))
            return false;
        CDialogue& dlg = *pClassDialogue;
        for (std::size_t i = 0; i < dlg.liste_sujet.size(); ++i) {
            const SNumDialogue& n = dlg.liste_sujet[i];
            if (n.sequence == s && n.evenement == ev && n.dialogue == d) {
                dlg.Num_sujet_select = static_cast<std::uint32_t>(i);
                OrienteIntervenantsDialogue(1, 1, s, ev, d);
                dlg.PlayDialogue(1, 1, s, ev, d);
                InterfaceMoteur.UpdateToucheSujet();
                return true;
            }
        }
        return false;
    }

    // The player leaves the subject list.
    void Quitte()
    {
        Jusqua([] { return (InterfaceMoteur.Mode() & CIM::kModeDialogue) == 0; }, 1200);
        QuitModeSujet();
        Frame();
    }

    bool SansDialogue()
    {
        return Jusqua([] { return (InterfaceMoteur.Mode() & (CIM::kModeDialogue | CIM::kModeSujet)) == 0; }, 2400);
    }

private:
    static bool Propose(uint8_t s, uint8_t ev, uint8_t d)
    {
        for (const SNumDialogue& n : pClassDialogue->liste_sujet)
            if (n.sequence == s && n.evenement == ev && n.dialogue == d)
                return true;
        return false;
    }

    test::TempDir iData;
    fs::path iBin, iOldRoot;
    char iOldCine[kPathSize] = {};
    std::unique_ptr<test::Scenario> iScenario;
    std::unique_ptr<CDialogue> iDialogue;
    bool iOuvert = false;
};

} // namespace walkthrough
