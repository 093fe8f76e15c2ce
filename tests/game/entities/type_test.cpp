/*
 * Checks how CType builds a character or object type from its files: an automaton text that names
 * the states, the animation databases and the model, or a single main database when there is no
 * text. Each type links itself into the global list liste_type as it is built, and Supprime takes
 * it out again. Some faults make the type invalid, while others leave it valid and are only
 * written to the console, so the tests check both the type and the captured messages. The last
 * test feeds in files cut or damaged in many places and checks that a type built earlier is not
 * disturbed.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/entities/type.h"
#include "game/state/interface_moteur.h"
#include "tests/game/entities/console_capture.h"
#include "tests/game/entities/loose_data.h"
#include "tests/game/entities/model_files.h"

namespace {

// Fills a data folder with small models and animations that the automata refer to. The types a
// test builds belong to liste_type and not to the test.
class TypeFiles : public ::testing::Test {
protected:
    TypeFiles()
    {
        model::Write(iData / "Anim_per/modele.db", model::Model({"_repere_", "lhDmain", "lhMbassin"}, 0, false));
        // The argument shows up later in the state lengths: 25 gives 24 and 10 gives 9, one less,
        // but 1 stays 1, so a state never has length 0.
        model::Write(iData / "Anim_per/p_pause.db", model::Animation(25));
        model::Write(iData / "Anim_per/p_marche.db", model::Animation(1));
        model::Write(iData / "Anim_obj/o_ouvre.db", model::Animation(10));
        Vezaziz::CDBDatabase coffre = model::Model({"_repere_"}, 0, false);
        // This instance, placed under the reference plate, is what makes IsPivot true for the
        // chest.
        model::AddInstance(coffre, "_pivot_a", 0, "_repere_");
        model::Write(iData / "Anim_obj/coffre.db", coffre);
    }
    ~TypeFiles() override
    {
        // Supprime moves liste_type to the previous type, so the loop ends when the list is empty.
        // It must run while the list is still the one the test filled.
        while (liste_type != nullptr)
            liste_type->Supprime(&liste_type);
    }

    void Aut(const std::string& relative, const std::string& text) { test::WriteFile(iData / relative, text); }
    // The constructor links the new type into liste_type, so a caller may drop the pointer: the
    // destructor of the fixture finds the type through the list.
    CType* Build(const char* name, int kind) { return new CType(&liste_type, name, kind, false); }

    LooseData iData;
    ConsoleCapture iConsole;
};

} // namespace

TEST_F(TypeFiles, CharacterTypeFromItsAutomaton)
{
    Aut("Auto_per/t_heros.aut", "perso modele radius:30 fs:24\n"
                                "pause p_pause true VS:-20 {\n Defaut pause\n Marcher marche\n}\n"
                                "marche p_marche false pas.wav end {\n Defaut pause\n}\n");
    CType* const type = Build("t_heros", CType::perso);
    EXPECT_TRUE(type->IsValide());
    EXPECT_TRUE(type->IsScript());
    EXPECT_FALSE(type->IsSquelette());
    EXPECT_TRUE(type->Is3ds());
    EXPECT_TRUE(type->IsPlaqueRepere());
    EXPECT_EQ(type->GetFrameRate(), 24);
    EXPECT_FLOAT_EQ(type->GetTypeRadius(), 30.0f);
    // The first state in the text becomes the current one.
    EXPECT_EQ(type->GetCurrent(), "pause");
    CStateAutomata& a = type->GetCStateAutomata();
    ASSERT_EQ(a.Size(), 2u);
    const AnimationState& pause = a["pause"].data;
    EXPECT_EQ(pause.length, 24);
    // The true or false after the database name sets flagColl2D, and VS: sets speedVariation.
    EXPECT_TRUE(pause.flagColl2D);
    EXPECT_EQ(pause.speedVariation, -20);
    const AnimationState& marche = a["marche"].data;
    EXPECT_EQ(marche.length, 1);
    EXPECT_FALSE(marche.flagColl2D);
    // The word "end" at the close of the state line clears joue_depart.
    EXPECT_FALSE(marche.joue_depart);
    // Without sound the text is kept as written.
    EXPECT_EQ(marche.name_bruitage, "pas.wav");
    // The command code selects the edge named "Marcher".
    EXPECT_EQ(Transition(a, type->GetCurrentState(), CInterfaceMoteur::GetCodeCommande("Marcher")), a.Find("marche"));
    // Code 0 follows the "Defaut" edge.
    EXPECT_EQ(Transition(a, a.Find("marche"), 0), a.Find("pause"));
    EXPECT_FALSE(iConsole.Has("MessageError"));
    EXPECT_FALSE(iConsole.Has("---->"));
}

TEST_F(TypeFiles, ObjectTypesGetAStopState)
{
    // The states may come before the model line, and "stop" is used as a target without being
    // described: an object type adds that state itself.
    Aut("Auto_obj/t_coffre.aut", "ouvre o_ouvre {\nDefaut stop\n}\nobjet coffre\n");
    CType* const type = Build("t_coffre", CType::objet);
    EXPECT_TRUE(type->IsValide());
    EXPECT_EQ(type->GetCurrent(), "ouvre");
    CStateAutomata& a = type->GetCStateAutomata();
    ASSERT_NE(a.Find("stop"), a.End());
    // The state line has no true or false, and the flag is then false.
    EXPECT_FALSE(a["ouvre"].data.flagColl2D);
    EXPECT_EQ(a["ouvre"].data.length, 9);
    EXPECT_TRUE(type->IsPlaqueRepere());
    EXPECT_TRUE(type->IsPivot());
    EXPECT_NE(type->GetCollisionElementSet(), nullptr);
    // The stop state without a default edge is no fault.
    EXPECT_FALSE(iConsole.Has("---->"));
}

TEST_F(TypeFiles, AMissingAnimationDatabaseInvalidatesTheType)
{
    // Reading stops at the state whose database is missing, so "later", though well formed, never
    // enters the automaton.
    Aut("Auto_per/t_x.aut", "perso modele\nabsent p_absent true {\nDefaut absent\n}\nlater p_pause true {\n}\n");
    CType* const type = Build("t_x", CType::perso);
    EXPECT_FALSE(type->IsValide());
    EXPECT_TRUE(iConsole.Has(
        "MessageError:CType::CType() Anim_per\\p_absent.db :impossible d'ouvrir ce fichier, ligne 2 dans t_x "));
    EXPECT_EQ(type->GetCStateAutomata().Find("later"), type->GetCStateAutomata().End());
}

TEST_F(TypeFiles, AMissingModelDatabaseInvalidatesTheType)
{
    Aut("Auto_per/t_x.aut", "pause p_pause true {\nDefaut pause\n}\nperso absent\n");
    CType* const type = Build("t_x", CType::perso);
    EXPECT_FALSE(type->IsValide());
    // The model message has a space before the comma and the animation message has none. Both are
    // matched letter by letter.
    EXPECT_TRUE(iConsole.Has(
        "MessageError:CType::CType() Anim_per\\absent.db :impossible d'ouvrir ce fichier , ligne 3 dans t_x "));
}

TEST_F(TypeFiles, WithoutAutomatonTheMainDatabaseRestsInPause)
{
    model::Write(iData / "Objets3D/t_caisse.db", model::Model({"_repere_"}, 0, false));
    CType* const type = Build("t_caisse", CType::objet);
    // With no text, the main database supplies one state, "pause", whose default transition leads
    // back to itself and which plays for a length of 1.
    EXPECT_TRUE(type->IsValide());
    EXPECT_FALSE(type->IsScript());
    EXPECT_EQ(type->GetCurrent(), "pause");
    CStateAutomata& a = type->GetCStateAutomata();
    EXPECT_EQ(a.Size(), 1u);
    EXPECT_EQ(Transition(a, type->GetCurrentState(), 0), type->GetCurrentState());
    EXPECT_EQ(PlayedLength(type->GetCurrentState()->second.data), 1);
    EXPECT_FALSE(iConsole.Has("MessageError"));

    // A character without an automaton is still valid, but unlike an object it is reported.
    model::Write(iData / "Anim_per/t_nu.db", model::Model({"_repere_"}, 0, false));
    EXPECT_TRUE(Build("t_nu", CType::perso)->IsValide());
    EXPECT_TRUE(
        iConsole.Has("MessageError:CType::CType() t_nu ce type de perso n'a pas de fichier d'automate d'animation !"));

    // With neither text nor main database there is nothing to build from, and the type is invalid.
    EXPECT_FALSE(Build("t_rien", CType::objet)->IsValide());
    EXPECT_TRUE(iConsole.Has("MessageError:CType::CType(t_rien): il n'y a pas de fichier d'automate ni d'anim "
                             "principal pour ce type..."));
}

TEST_F(TypeFiles, TypesAreKeyedByKindAndName)
{
    model::Write(iData / "Objets3D/t_double.db", model::Model({"_repere_"}, 0, false));
    model::Write(iData / "Anim_per/t_double.db", model::Model({"_repere_"}, 0, false));
    // The same name under two kinds gives two types, each read from the folder of its kind. A
    // search by name alone would mix them up.
    CType* const objet = Build("t_double", CType::objet);
    CType* const perso = Build("t_double", CType::perso);
    EXPECT_NE(objet, perso);
    EXPECT_EQ(liste_type->GetTypeName("t_double", CType::objet), objet);
    EXPECT_EQ(liste_type->GetTypeName("t_double", CType::perso), perso);
    EXPECT_EQ(liste_type->GetTypeName("t_autre", CType::perso), nullptr);
    // The newest is designated; deleting it hands the list to its previous.
    EXPECT_EQ(liste_type, perso);
    // The pointer is passed by address because the type being removed is the one that liste_type
    // designates. Afterwards the older type is the head and has no next.
    perso->Supprime(&liste_type);
    EXPECT_EQ(liste_type, objet);
    EXPECT_EQ(objet->GetNext(), nullptr);
}

TEST_F(TypeFiles, ACharacterModelMustStartWithItsReferencePlate)
{
    // The plate is present but is not the first instance. The type stays valid and only loses its
    // reference plate, with an error on the console.
    model::Write(iData / "Anim_per/mauvais.db", model::Model({"A_premier", "_repere_"}, 0, false));
    Aut("Auto_per/t_m.aut", "perso mauvais\npause p_pause true {\nDefaut pause\n}\n");
    CType* const type = Build("t_m", CType::perso);
    EXPECT_TRUE(type->IsValide());
    EXPECT_FALSE(type->IsPlaqueRepere());
    EXPECT_TRUE(iConsole.Has("MessageError:CType::CType(t_m): L'anim de ce type de personnage ne comporte pas de "
                             "plaque nomm\xE9 _repere_ , ligne 1 "));
}

TEST_F(TypeFiles, SkinnedModelsFindTheirPlatesByKind)
{
    // Three skinned models: the first names its plate _REPERE, the second puts its own prefix
    // before it, HEX_REPERE, and the third has no such plate.
    model::Write(iData / "Anim_per/max.db", model::Model({"BASSIN", "_REPERE", "MAIND"}, 1, true));
    model::Write(iData / "Anim_per/nichi.db", model::Model({"HEX", "HEX_BASSIN", "HEX_MAIND", "HEX_REPERE"}, 1, false));
    model::Write(iData / "Anim_per/sans.db", model::Model({"HEX_BASSIN"}, 1, false));
    Aut("Auto_per/t_max.aut", "perso max\npause p_pause true {\nDefaut pause\n}\n");
    Aut("Auto_per/t_nichi.aut", "perso nichi\npause p_pause true {\nDefaut pause\n}\n");
    Aut("Auto_per/t_sans.aut", "perso sans\npause p_pause true {\nDefaut pause\n}\n");
    CType* const max = Build("t_max", CType::perso);
    EXPECT_TRUE(max->IsSquelette());
    EXPECT_TRUE(max->Is3ds());
    EXPECT_TRUE(max->IsPlaqueRepere());
    CType* const nichi = Build("t_nichi", CType::perso);
    EXPECT_TRUE(nichi->IsSquelette());
    EXPECT_TRUE(nichi->IsNichi());
    EXPECT_TRUE(nichi->IsPlaqueRepere());
    // Checked before t_sans is built, because that type does write an error.
    EXPECT_FALSE(iConsole.Has("MessageError"));
    EXPECT_FALSE(Build("t_sans", CType::perso)->IsPlaqueRepere());
    // PPP_repere is fixed text in the message and not built from the model's prefix.
    EXPECT_TRUE(iConsole.Has("MessageError:CType::CType(t_sans): L'anim de ce type de personnage ne comporte pas "
                             "de plaque nomm\xE9 PPP_repere , ligne 1"));
}

TEST_F(TypeFiles, MalformedAutomataEndWithTheirErrors)
{
    // No closing brace: the edges run to the end, the missing state is
    // reported by the check.
    Aut("Auto_obj/t_a.aut", "ouvre o_ouvre {\nDefaut ailleurs\n");
    CType* const a = Build("t_a", CType::objet);
    EXPECT_TRUE(a->IsValide());
    EXPECT_TRUE(iConsole.Has("----> attention l'etat : ailleurs dans le noeud : ouvre n'existe pas  <------------"));
    // No opening brace: the state has no edges.
    Aut("Auto_obj/t_b.aut", "ouvre o_ouvre son fin\n");
    EXPECT_TRUE(Build("t_b", CType::objet)->IsValide());
    EXPECT_TRUE(iConsole.Has("----> attention il n'y \xE0 pas d'\xE9tat Defaut dans le noeud : ouvre"));
    // The text ends at a NUL.
    Aut("Auto_obj/t_c.aut", std::string("ouvre o_ouvre {\nDefaut stop\n}\n") + '\0' + "x absent {\n}\n");
    CType* const c = Build("t_c", CType::objet);
    EXPECT_TRUE(c->IsValide());
    // "ouvre" and the added "stop".
    EXPECT_EQ(c->GetCStateAutomata().Size(), 2u);
    // A 2,000-byte database name is cut to 1,023 bytes and does not open.
    Aut("Auto_obj/t_d.aut", "ouvre " + std::string(2000, 'n') + " {\n}\n");
    EXPECT_FALSE(Build("t_d", CType::objet)->IsValide());
    EXPECT_TRUE(iConsole.Has(".db :impossible d'ouvrir ce fichier, ligne 1 dans t_d "));
}

TEST_F(TypeFiles, WithSoundTheStateTextIsCounted)
{
    globalSound = true;
    Aut("Auto_obj/t_son.aut", "ouvre o_ouvre grince-pas.wav {\nDefaut stop\n}\n");
    CType* const type = Build("t_son", CType::objet);
    // With sound on, the text is stored with its count in front and the extension is kept. With
    // sound off it stays as written.
    EXPECT_EQ(type->GetCStateAutomata()["ouvre"].data.name_bruitage, "2-grince-pas.wav");
    EXPECT_TRUE(type->GetCStateAutomata()["ouvre"].data.joue_depart);
}

TEST_F(TypeFiles, TheBaseRotationIsTheModelSeenFromItsReferencePlate)
{
    // Half a radian about y, which is about (0, 0.247, 0, 0.969) as a quaternion.
    const Vezaziz::CQuaternion turn(Vezaziz::CT3DVector<float>(0.0f, 1.0f, 0.0f), 0.5f);
    Vezaziz::CDBDatabase flat = model::Model({"_repere_"}, 0, false);
    flat.instances["_repere_"].rotation = turn;
    model::Write(iData / "Anim_per/tourne.db", flat);
    Vezaziz::CDBDatabase skinned = model::Model({"BASSIN", "_REPERE"}, 1, true);
    skinned.instances["_REPERE"].rotation = turn;
    model::Write(iData / "Anim_per/tourne_max.db", skinned);
    // The flat model and the skinned one find their plates by different names, yet must give the
    // same base.
    for (const char* name : {"tourne", "tourne_max"}) {
        Aut("Auto_per/t_" + std::string(name) + ".aut",
            "perso " + std::string(name) + "\npause p_pause true {\nDefaut pause\n}\n");
        const CType* const type = Build(("t_" + std::string(name)).c_str(), CType::perso);
        const Vezaziz::CQuaternion base = type->GetBase();
        // A quaternion and its negative are the same rotation, so the sign of w is aligned first.
        // The base is then the inverse of the plate's rotation: x, y and z negated and w kept,
        // about (0, -0.247, 0, 0.969).
        const float sign = base[3] * turn[3] >= 0.0f ? 1.0f : -1.0f;
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(base[i], -sign * turn[i], 1e-5f) << name;
        EXPECT_NEAR(base[3], sign * turn[3], 1e-5f) << name;
    }
}

TEST_F(TypeFiles, ACorruptDatabaseIsReportedLikeAMissingOne)
{
    // The file opens but cannot be read as a database. The reading error is reported first, then
    // the same message as for a missing file.
    test::WriteFile(iData / "Anim_per/casse.db", std::string("not a scene database at all"));
    Aut("Auto_per/t_casse.aut", "perso casse\npause p_pause true {\nDefaut pause\n}\n");
    CType* const type = Build("t_casse", CType::perso);
    EXPECT_FALSE(type->IsValide());
    EXPECT_TRUE(iConsole.Has("Anim_per\\casse.db : "));
    EXPECT_TRUE(iConsole.Has("CType::CType() Anim_per\\casse.db :impossible d'ouvrir ce fichier , ligne 1 dans t_casse "));
}

// Files cut short or damaged at any byte: the type is built from what
// holds, or refused with the game's message naming it; the type built
// before it stays in the list as it was.
TEST_F(TypeFiles, CutOrDamagedFilesBuildOrRefuseTheTypeAndLeaveTheOnesBefore)
{
    const std::string automaton = "perso modele radius:30 fs:24\n"
                                  "pause p_pause true VS:-20 {\n Defaut pause\n Marcher marche\n}\n"
                                  "marche p_marche false pas.wav end {\n Defaut pause\n}\n";
    Aut("Auto_per/t_avant.aut", automaton);
    CType* const before = Build("t_avant", CType::perso);
    // Built from the intact files. Those files are overwritten later, so this type must not depend
    // on them once it is built.
    ASSERT_TRUE(before->IsValide());
    const std::size_t states = before->GetCStateAutomata().Size();
    const std::vector<std::uint8_t> model = test::ReadFile(iData / "Anim_per/modele.db");
    const std::vector<std::uint8_t> pause = test::ReadFile(iData / "Anim_per/p_pause.db");

    // One case holds the full contents of all three files. The loop below rewrites them all each
    // time, so that damage from one case does not carry over to the next.
    struct Damage {
        std::string what;
        std::string automaton;
        std::vector<std::uint8_t> model, pause;
    };
    std::vector<Damage> damages;
    for (std::size_t at = 0; at < automaton.size(); ++at)
        damages.push_back({"automaton cut at " + std::to_string(at), automaton.substr(0, at), model, pause});
    // A character array filled letter by letter has no closing NUL, so sizeof gives the number of
    // entries.
    static const char kJunk[] = {'{', '}', '"', ' ', '\n', '\xff'};
    for (std::size_t at = 0; at < automaton.size(); at += 3) {
        std::string broken = automaton;
        broken[at] = kJunk[at % sizeof kJunk];
        damages.push_back({"automaton damaged at " + std::to_string(at), broken, model, pause});
    }
    for (const auto* bytes : {&model, &pause})
        for (std::size_t k = 0; k < 16; ++k) {
            // Sixteen evenly spaced positions; the first is 0, which makes the cut file empty.
            const std::size_t at = bytes->size() * k / 16;
            std::vector<std::uint8_t> cut(bytes->begin(), bytes->begin() + static_cast<long>(at));
            std::vector<std::uint8_t> broken = *bytes;
            // Flipping bits with a value other than 0 always changes the byte, so no case is left
            // undamaged by chance.
            broken[at] ^= 0xA5;
            const bool isModel = bytes == &model;
            const std::string which = isModel ? "model" : "animation";
            damages.push_back({which + " cut at " + std::to_string(at), automaton, isModel ? cut : model,
                               isModel ? pause : cut});
            damages.push_back({which + " damaged at " + std::to_string(at), automaton, isModel ? broken : model,
                               isModel ? pause : broken});
        }

    for (const Damage& d : damages) {
        Aut("Auto_per/t_x.aut", d.automaton);
        test::WriteFile(iData / "Anim_per/modele.db", d.model);
        test::WriteFile(iData / "Anim_per/p_pause.db", d.pause);
        // The message looked for below must come from this type and not from an earlier one.
        iConsole.Clear();
        CType* const type = Build("t_x", CType::perso);
        // Either outcome is accepted, since some damage still leaves a usable type. A refusal,
        // however, must be reported and name the type.
        if (!type->IsValide()) {
            EXPECT_TRUE(iConsole.Has("MessageError:CType::CType") && iConsole.Has("t_x")) << d.what;
        }
        // Valid or not, the type is in the list, right after t_avant, and has to be removed like
        // any other.
        EXPECT_EQ(type->GetPrevious(), before) << d.what;
        type->Supprime(&liste_type);
        // Once the damaged type is gone, the list, the search by name and the number of states
        // must be as they were before it.
        EXPECT_EQ(liste_type, before) << d.what;
        EXPECT_EQ(liste_type->GetTypeName("t_avant", CType::perso), before) << d.what;
        EXPECT_TRUE(before->IsValide()) << d.what;
        EXPECT_EQ(before->GetCStateAutomata().Size(), states) << d.what;
    }
}
