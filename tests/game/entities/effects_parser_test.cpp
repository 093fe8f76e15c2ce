/*
 * Runs CEffetsScriptAnalyse over scripts held in strings and checks the tree it builds, the
 * effects it keeps and the exact wording of its reports. Objet and Perso each make a new analyser
 * for their mode and pass the text to Run, which clears the old reports, attaches the callback and
 * starts the analysis; Infos and EffetNomme then read the result of that last call. The tests at
 * the end check LitEnteteEffet in the same manner, giving it a lexer over a header text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/entities/effects_mapping.h"
#include "game/entities/effects_parser.h"
#include "game/entities/effects_transparency.h"
#include "tests/game/entities/console_capture.h"

namespace {

const char* const kDefinitions = "MAPPING :: feu { NumberOfTextures = 4 SizeX = 4 SizeY = 1 SizeTextureX = 1 "
                                 "SizeTextureY = 1 Duree = 8 }\n"
                                 "TRANSPARENCY :: lueur { NbKeys = 2 Degree0 = 0, 0, 0 Degree10 = 255, 255, 255 }\n";

// The example of an object schedule: a loop for ever around a parallel
// group whose branches start at frames 0 and 10, then another object.
const std::string kExemple = std::string(kDefinitions) +
                             "main :: HEX_flamme, HEX_braise {\n"
                             "  loop ( ) { parallelEffects { Frame 0 : { feu ( 25 ) ; } Frame 10 : { lueur ( 30 ) ; } "
                             "} ; } ;\n"
                             "  x_fumee ;\n"
                             "}\n";

// Fixture that holds one analyser at a time together with the reports and the console output it
// caused.
class Parser : public ::testing::Test {
protected:
    // Reads the script in object mode against these parts (none: not
    // checked); false on a fault, whose reports are in iErreurs.
    bool Objet(const std::string& text, const std::vector<std::string>* parts = nullptr)
    {
        // The type name "torche" comes back in the messages about frames. The list of parts is
        // handed over by address, so the vector of the caller has to live through the analysis.
        iAnalyse = std::make_unique<CEffetsScriptAnalyse>(effet_objet, "torche", parts);
        return Run(text);
    }
    // The same for character mode, where no object type is named.
    bool Perso(const std::string& text, const std::vector<std::string>* parts = nullptr)
    {
        iAnalyse = std::make_unique<CEffetsScriptAnalyse>(effet_perso, "", parts);
        return Run(text);
    }
    // The reports are cleared first, so a test can run several scripts and count the reports of
    // each from zero. The callback has to be set before Analyse, which does the reporting. "essai"
    // is the script name that the reports quote.
    bool Run(const std::string& text)
    {
        iErreurs.clear();
        iAnalyse->SetRapport([this](const std::string& e) { iErreurs.push_back(e); });
        return iAnalyse->Analyse(text.c_str(), static_cast<int>(text.size()), "essai");
    }
    // Read this again after each Objet or Perso, since they replace the analyser it comes from.
    const CListeInfos& Infos() const { return *iAnalyse->GetArbreObjet(); }
    // Gives a borrowed pointer, or null if no effect of that name was kept. The tests use the null
    // to show that a definition was refused.
    CEffetsspeciaux* EffetNomme(const std::string& nom) const
    {
        for (const Effet& e : iAnalyse->GetEffets())
            if (e.nom_effet == nom)
                return e.effet.get();
        return nullptr;
    }

    std::unique_ptr<CEffetsScriptAnalyse> iAnalyse;
    std::vector<std::string> iErreurs;
    ConsoleCapture iConsole;
};

TEST_F(Parser, TheExampleScriptGivesItsTree)
{
    // The first report is added to the failure text, with a check for the empty list so that
    // indexing it cannot go wrong.
    ASSERT_TRUE(Objet(kExemple)) << (iErreurs.empty() ? "" : iErreurs[0]);
    EXPECT_TRUE(iErreurs.empty());
    ASSERT_EQ(Infos().size(), 2u);
    EXPECT_EQ(Infos()[0].nom_frame, "HEX_flamme");
    EXPECT_EQ(Infos()[1].nom_frame, "HEX_braise");
    EXPECT_EQ(Infos()[0].Ordre, Infos()[1].Ordre) << "the parts of one section share its tree";
    ASSERT_EQ(Infos()[0].effets.size(), 2u);
    EXPECT_EQ(Infos()[0].effets[0].nom_effet, "feu");
    EXPECT_EQ(Infos()[0].effets[1].nom_effet, "lueur");

    // The root has one child, the block of the section. That block holds the statements in order:
    // the loop at 0 and the x_fumee object at 1.
    const CArbre<Noeud>& root = *Infos()[0].Ordre;
    ASSERT_EQ(root.NbFils(), 1);
    const CArbre<Noeud>& bloc = root[0];
    EXPECT_EQ(bloc.Info().type, noeud_serie);
    ASSERT_EQ(bloc.NbFils(), 2);
    const CArbre<Noeud>& boucle = bloc[0];
    EXPECT_EQ(boucle.Info().type, noeud_loop);
    // Empty parentheses, as in "loop ( )", mean a loop without end, stored as kToujours.
    EXPECT_EQ(boucle.Info().NbLoop, Noeud::kToujours);
    ASSERT_EQ(boucle.NbFils(), 1);
    // The first index steps into the body block of the loop, the second to the first statement of
    // that block.
    const CArbre<Noeud>& groupe = boucle[0][0];
    EXPECT_EQ(groupe.Info().type, noeud_parallel);
    // The group itself carries the mark for "not started", while its branches carry the numbers
    // written after Frame.
    EXPECT_EQ(groupe.Info().FrameDebut, Noeud::kPasDemarre);
    ASSERT_EQ(groupe.NbFils(), 2);
    EXPECT_EQ(groupe[0].Info().FrameDebut, 0u);
    EXPECT_EQ(groupe[1].Info().FrameDebut, 10u);
    EXPECT_EQ(groupe[1][0].Info().type, noeud_effet);
    // Compares addresses: the node has to point to the very effect held in the list of the
    // analyser, not to a copy.
    EXPECT_EQ(groupe[1][0].Info().pEffet, EffetNomme("lueur"));
    const Noeud& objet = bloc[1].Info();
    // x_fumee has no definition and no parentheses, and still it is accepted: it becomes an object
    // node that keeps the name as text.
    EXPECT_EQ(objet.type, noeud_obj_effet);
    EXPECT_EQ(objet.nomObjet, "x_fumee");
    EXPECT_EQ(EffetNomme("feu")->GetFrameRate(), 25);
}

TEST_F(Parser, CallsAndLoops)
{
    const std::string d = kDefinitions;
    ASSERT_TRUE(Objet(d + "main :: a { loop ( 0 ) { feu ( 10 , 25 ) ; } ; lueur ( x ) ; }"));
    const CArbre<Noeud>& bloc = (*Infos()[0].Ordre)[0];
    // A written count is stored both as the current and as the initial value.
    EXPECT_EQ(bloc[0].Info().NbLoop, 0u);
    EXPECT_EQ(bloc[0].Info().NbLoopInit, 0u);
    EXPECT_EQ(EffetNomme("feu")->GetFrameRate(), 25) << "the second number wins";
    // The argument "x" is a name and not a number, so it sets no rate of its own.
    EXPECT_EQ(EffetNomme("lueur")->GetFrameRate(), 30) << "a name gives 30 images a second";
    // The last call of an effect sets its rate for all.
    ASSERT_TRUE(Objet(d + "main :: a { feu ( 10 ) ; feu ( 12 ) ; }"));
    EXPECT_EQ(EffetNomme("feu")->GetFrameRate(), 12);
    EXPECT_EQ(Infos()[0].effets.size(), 1u) << "an effect is listed once";
    // An empty block, an empty group.
    EXPECT_TRUE(Objet(d + "main :: a { } main :: b { parallelEffects { } ; }"));
}

TEST_F(Parser, ErrorsNameTheFileAndTheLine)
{
    const std::string d = kDefinitions;  // two lines
    // A script with one fault, and the first report it has to give.
    struct Case {
        std::string script;
        std::string erreur;
    };
    const Case cases[] = {
        {d + "main :: a {\n feu ( ) ;\n}", "CObjetEffets::appel_effet()\nFichier essai : ')' manquante !! Ligne : 4"},
        {d + "main :: a {\n feu ( 1 , x ) ;\n}",
         "CObjetEffets::appel_effet()\nFichier essai : Num\xe9rique attendu !! Ligne : 4"},
        {d + "main :: a {\n feu 25 ;\n}", "CObjetEffets::appel_effet()\nFichier essai : '(' manquante !! Ligne : 4"},
        {d + "main :: a {\n\n braise ( ) ;\n}",
         "CObjetEffets::appel_effet()\nFichier essai : Nom d'effet inconnu!! Ligne : 5"},
        {d + "main :: a {\n feu ( 1 )\n}", "CObjetEffets::Block()\nFichier essai : ';' manquant !! Ligne : 5"},
        {d + "main :: a {\n feu ( 1 ) ;\n )", "CObjetEffets::Block()\nFichier essai : '}' manquante !! Ligne : 5"},
        {d + "main :: a {\n parallelEffects ( } ;\n}",
         "CObjetEffets::effet_parallel()\nFichier essai : '{' manquante !! Ligne : 4"},
        {d + "main :: a {\n parallelEffects { Frame x : { } } ;\n}",
         "CObjetEffets::effet_parallel()\nFichier essai : Num\xe9rique attendu !! Ligne : 4"},
        {d + "main :: a {\n parallelEffects { Frame 2 { } } ;\n}",
         "CObjetEffets::effet_parallel()\nFichier essai : ':' manquants !! Ligne : 4"},
        {d + "main :: a {\n parallelEffects { Frame 2 : { } ;\n}",
         "CObjetEffets::effet_parallel()\nFichier essai : '}' manquante !! Ligne : 4"},
        {d + "main :: a {\n loop ) { } ;\n}", "CObjetEffets::Boucle()\nFichier essai : '(' manquante !! Ligne : 4"},
        {d + "main :: a {\n loop ( 2 { } ;\n}", "CObjetEffets::Boucle()\nFichier essai : ')' manquante !! Ligne : 4"},
        {d + "main :: a {\n x_" + std::string(28, 'o') + " ;\n}",
         "CObjetEffets::appel_effet()\nFichier essai : nom d'objet trop long (29 caract\xe8res au plus) !! Ligne : 4"},
        {d + "main : a { }", "CEffetsScriptAnalyse::Analyse()\nFichier essai : '::' manquants !! Ligne : 3"},
        {"\nMAPPING : feu { }", "CEffetsScriptAnalyse::Analyse()\nFichier essai : '::' manquants !! Ligne : 2"},
        {"MAPPING :: feu ( }", "CEffetsScriptAnalyse::Analyse()\nFichier essai : '{' manquante !! Ligne : 1"},
        {"main :: a {\n" + std::string(50, 'z') + " ;\n}",
         "CEffetsScriptAnalyse::Analyse()\nFichier essai : texte trop long (49 caract\xe8res au plus) !! Ligne : 2"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Objet(c.script)) << c.script;
        ASSERT_FALSE(iErreurs.empty()) << c.script;
        // Only the first report describes the fault itself; the one about the section may follow
        // it.
        EXPECT_EQ(iErreurs.front(), c.erreur) << c.script;
        // A statement's fault makes its whole section fail.
        if (c.erreur.rfind("CObjetEffets::", 0) == 0) {
            // Reports that begin with "CObjetEffets::" come from inside a section and are followed
            // by a second one that gives up the section.
            ASSERT_EQ(iErreurs.size(), 2u) << c.script;
            EXPECT_EQ(iErreurs[1], "CObjetEffets()\nScript : invalide !!");
        } else {
            // A fault reported by Analyse itself, such as a missing "::" or a text that is too
            // long, stands alone.
            EXPECT_EQ(iErreurs.size(), 1u) << c.script;
        }
    }
}

TEST_F(Parser, FieldFaultsDoNotStopTheScript)
{
    ASSERT_TRUE(Objet("TRANSPARENCY :: t { NbKeys 2\n Degree0 = 0, 0, 0 Degree5 = 9, 9, }\n"
                      "main :: a { t ( 1 ) ; }"));
    ASSERT_EQ(iErreurs.size(), 2u);
    EXPECT_EQ(iErreurs[0], "CObjetEffets::lit_champs()\nFichier essai : '=' manquant !! Ligne : 1");
    // The texts are compared exactly, and this one has a blank before "Fichier" that the report
    // above does not have.
    EXPECT_EQ(iErreurs[1], "CObjetEffets::lit_champs()\n Fichier essai : Num\xe9rique attendu !! Ligne : 2");
    // The number before the fault stands in its place.
    ASSERT_NE(EffetNomme("t"), nullptr);
}

TEST_F(Parser, DefinitionsThatCannotPlayAreRefused)
{
    std::string values = "0";
    // Together with the leading 0 this makes 51 values, one more than a field may hold.
    for (int i = 1; i < 51; ++i)
        values += ", " + std::to_string(i);
    EXPECT_FALSE(Objet("MAPPING :: a { NumberOfTextures = 4 SizeX = 4 SizeY = 1 SizeTextureX = 0 SizeTextureY = 1 "
                       "Duree = 8 }\nTRANSPARENCY :: b { NbKeys = " +
                       values + " }\nmain :: x { a ( 1 ) ; }"));
    // Two reports are for the definitions. The third follows from the first: "a" was refused, so
    // calling it names an unknown effect. The fourth gives up the section.
    ASSERT_EQ(iErreurs.size(), 4u);
    EXPECT_EQ(iErreurs[0],
              "CEffetsScriptAnalyse::Analyse()\nFichier essai : effet a refus\xe9 (SizeX, SizeY, SizeTextureX et "
              "SizeTextureY doivent \xeatre positifs) !! Ligne : 1");
    EXPECT_EQ(iErreurs[1], "CObjetEffets::lit_champs()\nFichier essai : plus de 50 valeurs dans NbKeys !! Ligne : 2");
    EXPECT_EQ(iErreurs[2], "CObjetEffets::appel_effet()\nFichier essai : Nom d'effet inconnu!! Ligne : 3");
    EXPECT_EQ(iErreurs[3], "CObjetEffets()\nScript : invalide !!");
    EXPECT_EQ(EffetNomme("a"), nullptr);
    EXPECT_EQ(EffetNomme("b"), nullptr);
}

TEST_F(Parser, ADefinitionLeftOpenEndsWithTheFile)
{
    // The closing brace is left out on purpose. All fields have been read when the text ends, so
    // the effect is kept without a report.
    EXPECT_TRUE(Objet("MAPPING :: a { NumberOfTextures = 4 SizeX = 4 SizeY = 1 SizeTextureX = 1 SizeTextureY = 1 "
                      "Duree = 8"));
    EXPECT_TRUE(iErreurs.empty());
    EXPECT_NE(EffetNomme("a"), nullptr);
}

// The 40 loops are opened and closed in equal number, so the depth is the one thing that can make
// this script fail. The test does not fix the limit itself, only that 40 is beyond it.
TEST_F(Parser, NestingIsBounded)
{
    std::string deep = kDefinitions;
    deep += "main :: a { ";
    for (int i = 0; i < 40; ++i)
        deep += "loop ( 1 ) { ";
    deep += "feu ( 1 ) ; ";
    for (int i = 0; i < 40; ++i)
        deep += "} ; ";
    deep += "}";
    EXPECT_FALSE(Objet(deep));
    ASSERT_FALSE(iErreurs.empty());
    EXPECT_EQ(iErreurs[0], "CObjetEffets::Block()\nFichier essai : imbrication trop profonde !! Ligne : 3");
}

TEST_F(Parser, FramesOfTheModel)
{
    const std::vector<std::string> parts = {"Dummy01", "HEX_braise", "HEX_flamme", "HEX_socle"};
    // The example names HEX_flamme before HEX_braise, and the added section names HEX_flamme once
    // more with an empty body. Both points are settled by the checks below.
    ASSERT_TRUE(Objet(kExemple + "main :: HEX_flamme { }", &parts));
    // The model's order; the first section naming a frame wins.
    ASSERT_EQ(Infos().size(), 2u);
    EXPECT_EQ(Infos()[0].nom_frame, "HEX_braise");
    EXPECT_EQ(Infos()[1].nom_frame, "HEX_flamme");
    // Had the later, empty section won, HEX_flamme would have a tree of its own.
    EXPECT_EQ(Infos()[0].Ordre, Infos()[1].Ordre);
    // A HEX_ part of the model that no section names is worth a warning on the console but is no
    // fault: the analysis succeeded.
    EXPECT_TRUE(iConsole.Has("Warning!!!! la frame 'HEX_socle' de l'objet de type 'torche'"));
    // Dummy01 is not named by a section either, yet it must draw no warning.
    EXPECT_FALSE(iConsole.Has("'Dummy01'"));

    // The reverse case is a fault: a section may not name a frame that the model lacks.
    EXPECT_FALSE(Objet(std::string(kDefinitions) + "main :: HEX_flamme, HEX_tison { }", &parts));
    ASSERT_EQ(iErreurs.size(), 1u);
    EXPECT_EQ(iErreurs[0], "CEffetsScriptAnalyse::Analyse() : \nLa frame HEX_tison n'existe pas dans l'objet de type "
                           "torche !!");
}

TEST_F(Parser, SectionsWithoutFramesAndEmptyScripts)
{
    // An object section without frames is passed over.
    EXPECT_TRUE(Objet(std::string(kDefinitions) + "main { feu ( 1 ) ; }"));
    ASSERT_EQ(iErreurs.size(), 1u);
    // The literal is split after \xe9 because a hex escape takes in every hex digit that follows,
    // and the "c" of the next letters would be read as one.
    EXPECT_EQ(iErreurs[0], "Pas de frame sp\xe9" "cifi\xe9 dans le script : essai");
    EXPECT_TRUE(Infos().empty());
    // An empty script is valid and silent, unlike the section without frames above, which leaves a
    // report.
    EXPECT_TRUE(Objet(""));
    EXPECT_TRUE(iErreurs.empty());
    EXPECT_TRUE(Infos().empty());
}

TEST_F(Parser, CharacterScripts)
{
    const std::vector<std::string> parts = {"corps", "tete"};
    // A character section names no parts. Its one tree goes to each part in the list, so two parts
    // give two entries that share Ordre.
    ASSERT_TRUE(Perso(std::string(kDefinitions) + "main { lueur ( 30 ) ; }", &parts));
    ASSERT_EQ(Infos().size(), 2u);
    EXPECT_EQ(Infos()[0].nom_frame, "corps");
    EXPECT_EQ(Infos()[0].Ordre, Infos()[1].Ordre);
    // The effect takes its target from the mode of the analyser, as nothing in the script says it.
    EXPECT_EQ(EffetNomme("lueur")->GetCible(), effet_perso);
    EXPECT_TRUE(iConsole.Has("nom = tete"));

    // The object node that object mode accepts is refused here, and the script fails with it.
    EXPECT_FALSE(Perso(std::string(kDefinitions) + "main {\n x_fumee ;\n}", &parts));
    ASSERT_EQ(iErreurs.size(), 2u);
    EXPECT_EQ(iErreurs[0], "CObjetEffets::Block()\nFichier essai : ';' manquant !! Ligne : 4");
    // The closing report of a failed section has another wording in character mode and quotes the
    // script name.
    EXPECT_EQ(iErreurs[1], "CEffetsScriptAnalyse()::Analyse : \nScript : essai invalide !!");

    // "tete" is in the list of parts, so it is the naming itself that is refused and not an
    // unknown name.
    EXPECT_FALSE(Perso("main :: tete { }", &parts));
    ASSERT_EQ(iErreurs.size(), 1u);
    EXPECT_EQ(iErreurs[0], "CEffetsScriptAnalyse : Pas possible de sp\xe9" "cifier des frames pour un effet perso pour "
                           "l'instant !!");
}

// What one reading of a header gave: the return value, the filled header and the reports in their
// order.
struct Header {
    bool ok;
    SEnteteEffet entete;
    std::vector<std::string> erreurs;
};

// Reads a header from memory. The third argument of the lexer is the file name that the reports
// quote. The callback writes into the local result by reference, which holds because it is used
// only during the call.
Header ReadHeader(const std::string& text)
{
    Header h;
    CEffetsScriptLexico lex(text.c_str(), static_cast<int>(text.size()), "essai.eff");
    h.ok = LitEnteteEffet(lex, h.entete, [&](const std::string& e) { h.erreurs.push_back(e); });
    return h;
}

TEST(EffectsHeader, ObjectLines)
{
    // Three words are required on a line, with a frame and "zbuffer" as extras. The second line
    // has "ZBUFFER" right after the script name: it is taken as the flag in either case of letters
    // and not as a frame, so the frame stays "NOFRAME".
    const Header h = ReadHeader("torche = OBJET\n"
                                "torche x_flamme feu HEX_haut zbuffer\n"
                                "'un socle' x_socle 'feu' ZBUFFER\n"
                                "torche x_braise braise\n");
    ASSERT_TRUE(h.ok);
    EXPECT_EQ(h.entete.cible, effet_objet);
    ASSERT_EQ(h.entete.lignes.size(), 3u);
    EXPECT_EQ(h.entete.lignes[0].nom_frame, "HEX_haut");
    EXPECT_TRUE(h.entete.lignes[0].zbuffer);
    EXPECT_EQ(h.entete.lignes[1].nomDB, "un socle");
    EXPECT_EQ(h.entete.lignes[1].nom_frame, "NOFRAME");
    EXPECT_TRUE(h.entete.lignes[1].zbuffer);
    EXPECT_EQ(h.entete.lignes[2].nom_script, "braise");
    EXPECT_FALSE(h.entete.lignes[2].zbuffer);
    EXPECT_EQ(h.entete.lignes[2].ligne, 4);
}

TEST(EffectsHeader, CharacterEffects)
{
    // The target word is accepted in small letters too. A script name follows it directly, without
    // lines of objects.
    const Header h = ReadHeader("aura = perso 'aura'");
    ASSERT_TRUE(h.ok);
    EXPECT_EQ(h.entete.cible, effet_perso);
    EXPECT_EQ(h.entete.nom_script, "aura");
}

TEST(EffectsHeader, FaultsLeaveTheEffectWithoutTarget)
{
    const std::pair<const char*, const char*> cases[] = {
        {"= OBJET", "CEffets::CEffets()\nFichier essai.eff : nom de l'effet attendu !! Ligne : 1"},
        {"torche OBJET", "CEffets::CEffets()\nFichier essai.eff : '=' manquant !! Ligne : 1"},
        {"torche =\n\n LUMIERE a b c", "CEffets::CEffets()\nFichier essai.eff : PERSO ou OBJET attendu !! Ligne : 3"},
        {"torche = OBJET\n a b c\n d b", "CEffets::CEffets()\nFichier essai.eff : ligne d'objet incompl\xe8te !! Ligne : 3"},
        {"torche = PERSO", "CEffets::CEffets()\nFichier essai.eff : nom de script attendu !! Ligne : 1"},
    };
    for (const auto& [text, erreur] : cases) {
        const Header h = ReadHeader(text);
        EXPECT_FALSE(h.ok) << text;
        // Exactly one report shows that reading stops at the first fault and the words behind it
        // cause no further ones.
        ASSERT_EQ(h.erreurs.size(), 1u) << text;
        EXPECT_EQ(h.erreurs[0], erreur);
    }
}

} // namespace
