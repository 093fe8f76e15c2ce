/*
 * Runs effects from their scripts to their end: the .eff header names the objects or the
 * character, the .ses schedule says what plays when, Start makes a numbered instance, and
 * CEffets::gere_effets advances what is running. Time reaches a schedule in two ways: through the
 * animation frame of the object, set by the Frame helper, or through the clock moved by Advance.
 * Scripts and models must be registered before the lookup that reads them. Object pointers belong
 * to their instance and are dead once it is stopped or has ended.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/entities/effects.h"
#include "game/entities/effects_parser.h"
#include "game/entities/effects_schedule_walk.h"
#include "game/entities/effects_script_library.h"
#include "game/entities/effects_elementary.h"
#include "game/entities/objet_effets.h"
#include "game/entities/perso_effets.h"
#include "game/scenario/script_entities.h"
#include "tests/game/entities/effects_support.h"

using namespace Vezaziz;

namespace {

// A texture animation and two transparencies, one long, one of ten frames.
const char* const kDefinitions = "MAPPING :: feu { NumberOfTextures = 4 SizeX = 4 SizeY = 1 SizeTextureX = 1 "
                                 "SizeTextureY = 1 Duree = 8 }\n"
                                 "TRANSPARENCY :: lueur { Type = additive NbKeys = 2 Degree0 = 0, 0, 0 "
                                 "Degree100 = 255, 255, 255 }\n"
                                 "TRANSPARENCY :: eclair { NbKeys = 2 Degree0 = 0, 0, 0 Degree10 = 255, 255, 255 }\n";

// Holds the models and the helpers that write scripts and reach into a running instance. The
// definitions, instances and objects live in global lists, so tests look them up by name and
// number.
class Runtime : public effects_test::World {
protected:
    Runtime()
    {
        iModels.Add("torche", {{"HEX_flamme", "HEX_braise"}});
        iModels.Add("fumee", {{"HEX_volute"}});
        iModels.Add("socle", {{"_repere_"}});
        // The false marks the model without a script. Effects on it ignore the Frame helper's time
        // and have to be driven with Advance.
        iModels.Add("lampe", {{"HEX_flamme"}, false});
        iModels.Add("heros", {{"lhMbassin", "_repere_", "lhDmain"}});
    }

    // The object effect "name" of one object line of that model playing
    // the "main" section given on its parts.
    CEffets* Effet(const std::string& name, const std::string& main, const std::string& model = "torche")
    {
        Script(name + ".eff", name + " = OBJET\n " + model + " x_" + name + " " + name + "\n");
        // The section must name parts that the model has: both parts for torche, HEX_flamme alone
        // otherwise. A model without HEX_flamme, such as fumee, needs its scripts written out in
        // the test.
        Script(name + ".ses", std::string(kDefinitions) + "main :: HEX_flamme" +
                                  (model == "torche" ? ", HEX_braise " : " ") + main);
        // The first lookup of a name reads both scripts, so they are registered before this call.
        return CEffets::GetEffectName(name);
    }

    static CObjetEffets* Objets(CEffets& effet, int instance, std::size_t line = 0)
    {
        const std::list<CObjet*> objets = effet.GetObjetsEffet(instance);
        if (objets.size() <= line)
            return nullptr;
        return static_cast<CObjetEffets*>(*std::next(objets.begin(), static_cast<long>(line)));
    }
    // The copy of the named effect that the object plays on its first part.
    static CEffetsspeciaux* Copie(const CObjetEffets& objet, const std::string& nom)
    {
        // The object must have a schedule, since front() needs at least one entry; an object whose
        // .ses file was not found has none. The name has to match exactly, case included.
        for (const ::Effet& e : objet.GetOrdonnancement().front().effets)
            if (e.nom_effet == nom)
                return e.effet.get();
        return nullptr;
    }
    // The object's animation stands at frame t; the effects advance.
    static void Frame(CObjet& objet, double t)
    {
        // The time is set first, because gere_effets reads the animation's frame to move the
        // schedule's clock. A time lower than the last one counts as a wrap of the animation.
        objet.SetTime(static_cast<float>(t));
        CEffets::gere_effets();
    }
};

TEST_F(Runtime, DefinitionsAreFoundByNameOrRead)
{
    CEffets* torche = Effet("torche", "{ feu ( 30 ) ; }");
    ASSERT_NE(torche, nullptr);
    EXPECT_TRUE(torche->IsRead());
    EXPECT_EQ(torche->GetCible(), effet_objet);
    CEffets* braise = Effet("braise", "{ feu ( 30 ) ; }");
    EXPECT_EQ(CEffets::GetEffectName("TORCHE"), torche);
    EXPECT_EQ(CEffets::GetEffectName("Braise"), braise) << "the last registered is found too";
    EXPECT_EQ(CVectorClass<CEffets>::GetVectorSize(), 2u);

    // A failed lookup returns null and leaves the registry at two definitions, but the name is
    // remembered, which keeps the second lookup silent.
    EXPECT_EQ(CEffets::GetEffectName("absent"), nullptr);
    ExpectMessage("CEffetsScriptLexico() :\n absent.eff Fichier script introuvable !!");
    EXPECT_EQ(CVectorClass<CEffets>::GetVectorSize(), 2u) << "a definition without header is not kept";
    // Level code asks every frame; the missing header was said once.
    EXPECT_EQ(CEffets::GetEffectName("absent"), nullptr);
    EXPECT_TRUE(iMessages.Take().empty());

    EXPECT_TRUE(SupprimeEffet("torche"));
    EXPECT_EQ(CVectorClass<CEffets>::GetVectorSize(), 1u);
    EXPECT_TRUE(NouvelEffet("torche", true));
    EXPECT_EQ(CVectorClass<CEffets>::GetVectorSize(), 2u);
}

TEST_F(Runtime, LinesOfOneScriptShareItsSchedule)
{
    // The first two lines name the same schedule in different case; the second also gives a frame
    // and the zbuffer flag, which belong to the line and not to the shared schedule.
    Script("double.eff", "double = OBJET\n torche x_a feu\n fumee x_b FEU HEX_volute zbuffer\n torche x_c autre\n");
    Script("feu.ses", std::string(kDefinitions) + "main :: HEX_flamme { loop ( ) { feu ( 30 ) ; } ; }");
    Script("autre.ses", std::string(kDefinitions) + "main :: HEX_flamme { feu ( 30 ) ; }");
    CEffets* effet = CEffets::GetEffectName("double");
    ASSERT_NE(effet, nullptr);
    const auto& lignes = effet->GetInfosObjets();
    ASSERT_EQ(lignes.size(), 3u);
    // The same pointer, not equal contents: feu.ses was read once for both lines.
    EXPECT_EQ(lignes[0]->Arbre, lignes[1]->Arbre);
    EXPECT_NE(lignes[0]->Arbre, lignes[2]->Arbre);
    EXPECT_EQ(lignes[1]->nom_frame, "HEX_volute");
    EXPECT_TRUE(lignes[1]->zbuffer);
    // The lines on feu loop and the last one, on autre, does not, so the effect as a whole counts
    // as not looping.
    EXPECT_FALSE(effet->IsLooping()) << "the last line with a schedule decides";
    // The test object of each reading is gone.
    EXPECT_EQ(Objet("x_obj_test"), nullptr);
}

TEST_F(Runtime, InstanceNumbersAndStartsWithoutHeader)
{
    CEffets* torche = Effet("torche", "{ loop ( ) { feu ( 30 ) ; } ; }");
    Cible("x_cible", "socle");
    EXPECT_EQ(torche->Start("x_cible", "", false), 0);
    EXPECT_EQ(torche->Start("x_cible", "", false), 1);
    // Both forms of Start draw from one counter, whether the effect is put on a target or at a
    // frame.
    EXPECT_EQ(torche->Start(C3DFrame()), 2);
    EXPECT_TRUE(torche->IsActif(1));
    // The names are copied now, because Stop deletes the objects and their pointers could not be
    // asked later.
    const std::string un = Objets(*torche, 1)->GetName();
    const std::string deux = Objets(*torche, 2)->GetName();
    // The definition's serial number and the instance number, apart.
    EXPECT_EQ(un.rfind("x_torche_", 0), 0u) << un;
    EXPECT_EQ(un.substr(un.size() - 2), "-1") << un;
    // The names differ in their last digit alone. Cutting one character is enough while the
    // instance numbers are below 10.
    EXPECT_EQ(deux.substr(0, deux.size() - 1), un.substr(0, un.size() - 1));
    torche->Stop(1);
    EXPECT_FALSE(torche->IsActif(1));
    EXPECT_TRUE(torche->IsActif());
    EXPECT_EQ(Objet(un), nullptr) << "a stopped instance's objects are deleted";
    ASSERT_NE(Objet(deux), nullptr);
    torche->Stop();
    EXPECT_FALSE(torche->IsActif());
    EXPECT_EQ(Objet(deux), nullptr);

    CEffets sans("sans", false);
    ExpectMessage("CEffetsScriptLexico() :\n sans.eff Fichier script introuvable !!");
    // Without a header there is nothing to play, yet Start still hands out numbers 0 and 1 and
    // counts the instance as active, so a caller gets a usable number together with the message.
    EXPECT_EQ(sans.Start("x_cible", "", false), 0);
    iMessages.Expect("Effet non charg\xe9 !!");
    EXPECT_EQ(sans.Start("x_cible", "", false), 1);
    iMessages.Expect("Effet non charg\xe9 !!");
    EXPECT_TRUE(sans.IsActif());
}

TEST_F(Runtime, AMissingScheduleIsSaidOnceAndItsObjectsRunUntilStopped)
{
    Script("trou.eff", "trou = OBJET\n torche x_trou perdu\n");
    Script("fosse.eff", "fosse = OBJET\n torche x_fosse PERDU\n");
    CEffets* trou = CEffets::GetEffectName("trou");
    ASSERT_NE(trou, nullptr);
    ExpectMessage("CEffetsScriptLexico() :\n Scripts\\perdu.ses Fichier script introuvable !!");
    // The definition is kept although its schedule is missing: the line stays, with a null Arbre.
    EXPECT_EQ(trou->GetInfosObjets().front()->Arbre, nullptr);
    ASSERT_NE(CEffets::GetEffectName("fosse"), nullptr) << "the same file, said once";

    Cible("x_cible", "socle");
    const int n = trou->Start("x_cible", "", false);
    CObjetEffets* objet = Objets(*trou, n);
    ASSERT_NE(objet, nullptr);
    EXPECT_TRUE(objet->GetOrdonnancement().empty());
    for (int i = 0; i < 5; ++i)
        Frame(*objet, i * 10.0);
    // Not the same as an instance without objects, which ends at the next step: here the object
    // exists and has nothing that could finish, so Stop is what ends it.
    EXPECT_TRUE(trou->IsActif(n)) << "an empty schedule never finishes";
    trou->Stop(n);
    EXPECT_FALSE(trou->IsActif());
}

TEST_F(Runtime, ObjectsOfAnInstance)
{
    // Three lines: the first starts the others. Objects are made from the
    // last line to the first, so that only later lines can be started.
    Script("trois.eff", "trois = OBJET\n torche x_a un\n fumee x_b deux HEX_bas\n fumee x_c trois zbuffer\n");
    // x_a names x_c before x_b, and both were made before x_a. x_c names x_a, which does not exist
    // yet when x_c is made; that reference gives the message expected after the start.
    Script("un.ses", std::string(kDefinitions) + "main :: HEX_flamme { x_c ; x_b ; }");
    Script("deux.ses", std::string(kDefinitions) + "main :: HEX_volute { loop ( ) { feu ( 1 ) ; } ; }");
    Script("trois.ses", std::string(kDefinitions) + "main :: HEX_volute { x_a ; loop ( ) { feu ( 1 ) ; } ; }");
    CEffets* trois = CEffets::GetEffectName("trois");
    ASSERT_NE(trois, nullptr);
    CObjet* cible = Cible("x_cible", "socle");
    cible->GetPivotPrincipal()->Translation(C3DFrame::World(), CT3DVector<float>(100.0f, 0.0f, 0.0f));
    const int n = trois->Start("x_cible", "", false);
    ExpectMessage("CObjetEffets::RemplaceObjets()\n : Objet x_a inconnu !!");

    ASSERT_EQ(trois->GetObjetsEffet(n).size(), 3u);
    CObjetEffets* a = Objets(*trois, n, 0);
    CObjetEffets* b = Objets(*trois, n, 1);
    CObjetEffets* c = Objets(*trois, n, 2);
    EXPECT_TRUE(a->isSpecial());
    // The start walked a's schedule twice: each walk started one object.
    EXPECT_TRUE(a->IsActif());
    EXPECT_TRUE(b->IsActif());
    EXPECT_TRUE(c->IsActif());
    EXPECT_TRUE(c->HasZbuffer());
    EXPECT_FALSE(b->HasZbuffer());
    EXPECT_FALSE(a->IsFlagFixe());
    EXPECT_TRUE(a->IsPresent());
    EXPECT_FLOAT_EQ(a->GetPivotPrincipal()->Translation(C3DFrame::World()).iC[0], 100.0f) << "put on the target";
    EXPECT_EQ(trois->GetObjetsEffetPere(n), a);

    // a's schedule is over: a stops, while b and c still run.
    CEffets::gere_effets();
    EXPECT_FALSE(a->IsActif());
    EXPECT_TRUE(a->terminated);
    EXPECT_TRUE(trois->IsActif(n));
    // An instance ends only when all its objects have stopped.
    // (b and c finish as a did; a does not start them again.)
    const std::string nom = b->GetName();
    // The schedules of b and c are endless loops, so the test sets by hand the state that a
    // finished object has. The name of b was copied above, because the next step deletes the
    // objects.
    for (CObjetEffets* o : {b, c}) {
        o->SetActif(false);
        o->terminated = true;
    }
    CEffets::gere_effets();
    EXPECT_FALSE(trois->IsActif(n));
    EXPECT_FALSE(trois->IsActif());
    EXPECT_EQ(Objet(nom), nullptr);
    EXPECT_TRUE(trois->GetObjetsEffet().empty());
}

TEST_F(Runtime, ExampleScheduleStartsItsBranchesOnTheirFrames)
{
    // One cycle: feu starts at G, the frame at which the group began, and lueur at G + 10. The
    // loop has no count, so the group starts over when both branches are done.
    CEffets* torche =
        Effet("torche", "{ loop ( ) { parallelEffects { Frame 0 : { feu ( 25 ) ; } Frame 10 : { lueur ( 30 ) ; } "
                        "} ; } ; }");
    ASSERT_TRUE(torche->IsLooping());
    const int n = torche->Start(C3DFrame());
    CObjetEffets* objet = Objets(*torche, n);
    ASSERT_NE(objet, nullptr);
    CEffetsspeciaux* feu = Copie(*objet, "feu");
    CEffetsspeciaux* lueur = Copie(*objet, "lueur");
    EXPECT_TRUE(feu->IsActif()) << "the group starts with the instance, at G = 0";
    for (int t = 1; t < 10; ++t) {
        Frame(*objet, t);
        ASSERT_FALSE(lueur->IsActif()) << t;
        EXPECT_EQ(objet->getTransparency(0), 0u);
    }
    Frame(*objet, 10);
    EXPECT_TRUE(lueur->IsActif());
    // The answer is 2 while lueur, which is additive, is running and 0 otherwise. Both parts are
    // asked because each plays its own copies.
    EXPECT_EQ(objet->getTransparency(0), 2u);
    EXPECT_EQ(objet->getTransparency(1), 2u) << "each part has its schedule";
    EXPECT_EQ(objet->getTransparency(2), 0u) << "no such part";

    // The animation wraps at 30: both branches end, the loop starts the
    // group again in the same frame, at G = 30.
    for (int t = 11; t < 30; ++t)
        Frame(*objet, t);
    // The animation steps from 29 to 0 in a state of 30 frames, which is one frame forward: the
    // schedule's clock goes from 29 to 30 and not back to 0.
    Frame(*objet, 0);
    EXPECT_EQ(objet->GetCurrentFrame(), 30);
    EXPECT_TRUE(feu->IsActif());
    EXPECT_FALSE(lueur->IsActif());
    for (int t = 1; t < 10; ++t) {
        Frame(*objet, t);
        ASSERT_FALSE(lueur->IsActif()) << 30 + t;
    }
    Frame(*objet, 10);
    // The second cycle began at G = 30, so lueur is due at 30 + 10 = 40, when the animation itself
    // stands at 10.
    EXPECT_EQ(objet->GetCurrentFrame(), 40);
    EXPECT_TRUE(lueur->IsActif()) << "the second branch again at G + 10";
    EXPECT_TRUE(torche->IsActif(n));
}

TEST_F(Runtime, ASequencePlaysItsEffectsOneAfterTheOther)
{
    // eclair finishes when its frame reaches its last key: feu starts in
    // that frame.
    CEffets* e = Effet("suite", "{ eclair ( 30 ) ; feu ( 30 ) ; }");
    const int n = e->Start(C3DFrame());
    CObjetEffets* objet = Objets(*e, n);
    CEffetsspeciaux* eclair = Copie(*objet, "eclair");
    CEffetsspeciaux* feu = Copie(*objet, "feu");
    // The last key of eclair is at frame 10, so it runs through frames 1 to 9 and holds feu back.
    for (int t = 1; t < 10; ++t) {
        Frame(*objet, t);
        ASSERT_TRUE(eclair->IsActif()) << t;
        ASSERT_FALSE(feu->IsActif()) << t;
    }
    Frame(*objet, 10);
    EXPECT_TRUE(eclair->IsFini());
    EXPECT_TRUE(feu->IsActif());
    EXPECT_EQ(objet->getTransparency(0), 0u) << "eclair has no blending";
    // The keys go from 0 to 255 in ten frames, so frame 9 gives 9 / 10 = 0.9. Frame 10 ends the
    // effect without writing 1.0, and the last colour stays.
    EXPECT_NEAR(objet->getAlpha(0).iC[0], 0.9f, 1e-5) << "the colour a finished effect left";
}

TEST_F(Runtime, ALoopPlaysItsBodyItsNumberOfTimes)
{
    // A model without a script: the effect keeps its own clock.
    CEffets* e = Effet("deux", "{ loop ( 2 ) { eclair ( 30 ) ; } ; }", "lampe");
    const int n = e->Start(C3DFrame());
    CObjetEffets* objet = Objets(*e, n);
    int plays = 1;
    float last = objet->getAlpha(0).iC[0];
    int frames = 0;
    // The limit of 40 stops the test if the schedule does not end. IsActif is asked before the
    // body touches objet, because the step that ends the instance also deletes the object.
    for (; frames < 40 && e->IsActif(n); ++frames) {
        // The colour rises during a play, so a fall means that the body has started again. The
        // count begins at 1 for the first play.
        if (objet->getAlpha(0).iC[0] < last)
            ++plays;
        last = objet->getAlpha(0).iC[0];
        // The small surplus keeps rounding from leaving the clock just short of a frame. Over 20
        // steps it adds up to 0.0002 s, far less than one frame.
        Advance(1.0 / 30.0 + 1e-5);
        CEffets::gere_effets();
    }
    EXPECT_EQ(plays, 2);
    EXPECT_EQ(frames, 20) << "two cycles of ten frames, then the schedule is over";
}

TEST_F(Runtime, TheScheduleClockGoesOnWhenTheAnimationWraps)
{
    CEffets* e = Effet("long", "{ parallelEffects { Frame 40 : { feu ( 30 ) ; } } ; }");
    const int n = e->Start(C3DFrame());
    CObjetEffets* objet = Objets(*e, n);
    // The state is 30 frames long.
    for (int t : {10, 20, 29})
        Frame(*objet, t);
    EXPECT_EQ(objet->GetCurrentFrame(), 29);
    Frame(*objet, 5);
    // From 29 to 5 is a wrap: 1 frame up to 30 and 5 more, so 29 + 6 = 35. The step from 5 to 10
    // then adds 5 and reaches the branch at 40, beyond the length of the state.
    EXPECT_EQ(objet->GetCurrentFrame(), 35);
    EXPECT_FALSE(Copie(*objet, "feu")->IsActif());
    Frame(*objet, 10);
    EXPECT_EQ(objet->GetCurrentFrame(), 40);
    EXPECT_TRUE(Copie(*objet, "feu")->IsActif());
}

TEST_F(Runtime, ActivityAndStoppedTimeReachTheSchedule)
{
    CEffets* e = Effet("long", "{ eclair ( 30 ) ; }");
    const int n = e->Start(C3DFrame());
    CObjetEffets* objet = Objets(*e, n);
    Frame(*objet, 4);
    EXPECT_EQ(objet->GetCurrentFrame(), 4);
    // Activating restarts the schedule's clock.
    objet->SetActif(false);
    objet->SetActif(true);
    // The animation still stands at frame 4; it is the schedule's count that starts again from 0,
    // and the finished flag is cleared with it.
    EXPECT_EQ(objet->GetCurrentFrame(), 0);
    EXPECT_FALSE(objet->terminated);

    // On its own clock, an effect does not count the time stopped.
    CEffets* lampe = Effet("lampe", "{ loop ( ) { lueur ( 30 ) ; } ; }", "lampe");
    CObjetEffets* l = Objets(*lampe, lampe->Start(C3DFrame()));
    Advance(0.5);
    CEffets::gere_effets();
    const float avant = l->getAlpha(0).iC[0];
    // Holds the clock over the next update: the colour found after that half second must be
    // exactly the one before it.
    l->StopTime();
    Advance(0.5);
    CEffets::gere_effets();
    EXPECT_EQ(l->getAlpha(0).iC[0], avant);
    Advance(0.5);
    CEffets::gere_effets();
    // Three half seconds at 30 frames a second make 45 frames, and lueur rises over 100 frames, so
    // 0.45. No call resumes the clock in between; the update after the held one catches up by
    // itself.
    EXPECT_NEAR(l->getAlpha(0).iC[0], 45.0f / 100.0f, 1e-3) << "the held-back time is counted after";
}

TEST_F(Runtime, AFinishedObjectIsReadyToPlayAgain)
{
    Script("deux.eff", "deux = OBJET\n torche x_a un\n torche x_b deux\n");
    // Starting x_b takes up one walk, so eclair begins in the walk after it. x_b loops and keeps
    // the instance alive when x_a is done.
    Script("un.ses", std::string(kDefinitions) + "main :: HEX_flamme { x_b ; eclair ( 30 ) ; }");
    Script("deux.ses", std::string(kDefinitions) + "main :: HEX_flamme { loop ( ) { feu ( 30 ) ; } ; }");
    CEffets* e = CEffets::GetEffectName("deux");
    const int n = e->Start(C3DFrame());
    CObjetEffets* a = Objets(*e, n, 0);
    CEffetsspeciaux* eclair = Copie(*a, "eclair");
    // A start at a frame takes no step at once.
    EXPECT_FALSE(eclair->IsActif());
    CEffets::gere_effets();
    ASSERT_TRUE(eclair->IsActif());
    // eclair started at frame 0, so frame 10 reaches its last key and ends the schedule of a.
    Frame(*a, 10);
    // a's schedule is over: a stops and its effects are reset, while b runs.
    EXPECT_TRUE(e->IsActif(n));
    EXPECT_FALSE(a->IsActif());
    EXPECT_TRUE(a->terminated);
    // In a sequence that goes on, a finished eclair stays marked as finished. Here the whole
    // schedule is over, and the mark must be cleared or the next play would pass over eclair.
    EXPECT_FALSE(eclair->IsFini());
    EXPECT_FALSE(eclair->IsActif());
}

TEST_F(Runtime, AttachedInstancesFollowTheirTarget)
{
    CEffets* e = Effet("torche", "{ loop ( ) { feu ( 30 ) ; } ; }");
    Cible("x_cible", "socle");
    CPerso* heros = Personnage("p_heros", "heros");
    const int n = e->Start("x_cible", "", true);
    CObjetEffets* objet = Objets(*e, n);
    EXPECT_EQ(objet->entite_pere, "x_cible");
    // The link is held on the target's side too, which is why stopping the effect has to take it
    // off again.
    ASSERT_EQ(Objet("x_cible")->liste_entite_link.size(), 1u);

    // On a character's frame.
    const int m = e->Start("p_heros", "lhDmain", true);
    CObjetEffets* tenu = Objets(*e, m);
    EXPECT_EQ(tenu->entite_pere, "p_heros");
    EXPECT_EQ(tenu->frame_attache, "lhDmain");
    ASSERT_NE(heros->GetFrameName("lhDmain"), nullptr);

    e->Stop();
    // The objects are deleted by Stop, so a link left here would point to a dead object.
    EXPECT_TRUE(Objet("x_cible")->liste_entite_link.empty());
}

TEST_F(Runtime, ObjectNamesTooLongAreRefused)
{
    // The base name has 47 characters and is accepted when the script is read; it becomes too long
    // when Start adds the serial and instance numbers.
    Script("long.eff", "long = OBJET\n torche x_" + std::string(45, 'n') + " long\n");
    Script("long.ses", std::string(kDefinitions) + "main :: HEX_flamme { feu ( 30 ) ; }");
    CEffets* e = CEffets::GetEffectName("long");
    const int n = e->Start(C3DFrame());
    const std::vector<std::string> messages = iMessages.Take();
    ASSERT_EQ(messages.size(), 1u);
    // Compared up to the underscore only, since the serial number that follows is not fixed by
    // this test.
    EXPECT_EQ(messages[0].rfind("CEffets::Start() : nom d'objet trop long : x_" + std::string(45, 'n') + "_", 0), 0u);
    EXPECT_TRUE(e->GetObjetsEffet(n).empty());
    // An instance without objects ends with the next step.
    CEffets::gere_effets();
    EXPECT_FALSE(e->IsActif(n));
}

TEST_F(Runtime, AnObjectDeletedByOthersLeavesItsInstance)
{
    Script("deux.eff", "deux = OBJET\n torche x_a un\n torche x_b deux\n");
    Script("un.ses", std::string(kDefinitions) + "main :: HEX_flamme { x_b ; loop ( ) { feu ( 30 ) ; } ; }");
    Script("deux.ses", std::string(kDefinitions) + "main :: HEX_flamme { loop ( ) { feu ( 30 ) ; } ; }");
    CEffets* e = CEffets::GetEffectName("deux");
    const int n = e->Start(C3DFrame());
    ASSERT_EQ(e->GetObjetsEffet(n).size(), 2u);
    // The object is deleted through the general object call, not through its effect, and must take
    // itself out of the instance's list.
    EXPECT_TRUE(SupprimeObjet(Objets(*e, n, 1)->GetName()));
    EXPECT_EQ(e->GetObjetsEffet(n).size(), 1u);
    // The first object's start of it is passed over now.
    CEffets::gere_effets();
    CEffets::gere_effets();
    // a still has x_b in its schedule. Passing over the missing object lets it go on to its own
    // loop, which keeps the instance running.
    EXPECT_TRUE(e->IsActif(n));
}

TEST_F(Runtime, StartingAnObjectThatAlreadyRunsIsPassedAtOnce)
{
    // The tree is walked directly here, without a CEffets. It belongs to analyse, so info, bloc
    // and eclair are valid as long as analyse lives.
    CEffetsScriptAnalyse analyse(effet_objet, "torche", nullptr);
    const std::string text = std::string(kDefinitions) + "main :: a { x_b ; eclair ( 30 ) ; }";
    ASSERT_TRUE(analyse.Analyse(text.c_str(), static_cast<int>(text.size()), "essai"));
    const INFO_ELEMENTS& info = analyse.GetArbreObjet()->front();
    CArbre<Noeud>& bloc = (*info.Ordre)[0];
    ASSERT_TRUE(NouvelObjetEffets("x_b", "torche", nullptr));
    auto* b = static_cast<CObjetEffets*>(Objet("x_b"));
    // Fills in by hand the object that the node x_b refers to, which an instance's start would
    // otherwise look up by name.
    bloc[0].Info().pObjEffet = b;
    CEffetsspeciaux* eclair = info.effets.front().effet.get();

    // Not running: the walk starts it and waits one frame.
    EXPECT_FALSE(parcours_arbre(*info.Ordre, noeud_serie, 0, 0, nullptr, true));
    EXPECT_TRUE(b->IsActif());
    EXPECT_FALSE(eclair->IsActif());
    EXPECT_FALSE(parcours_arbre(*info.Ordre, noeud_serie, 1, 0, nullptr, true));
    EXPECT_TRUE(eclair->IsActif());

    // Running already: passed in the same walk.
    Reactive(*info.Ordre, true);
    // The nodes are made ready for a second pass, but b is left running. eclair has to be stopped
    // and its finished mark cleared as well, or its start could not be seen again.
    eclair->Stop();
    eclair->SetFini(false);
    // Frame 2 alone is enough to start eclair: there is no frame of waiting, because x_b was
    // already active.
    EXPECT_FALSE(parcours_arbre(*info.Ordre, noeud_serie, 2, 0, nullptr, true));
    EXPECT_TRUE(eclair->IsActif());
    // A character's walk passes object starts.
    b->SetActif(false);
    // The false stands for a character's schedule. b was stopped first, so that it would show if
    // the walk had started it.
    Reactive(*info.Ordre, false);
    eclair->Stop();
    eclair->SetFini(false);
    parcours_arbre(*info.Ordre, noeud_serie, 3, 0, nullptr, false);
    EXPECT_FALSE(b->IsActif());
    EXPECT_TRUE(eclair->IsActif());
}

// The two headers name their schedule with and without quotes, and both forms must be read. The
// .ses files come from the tests, before the first lookup of the name.
class CharacterEffects : public Runtime {
protected:
    CharacterEffects()
    {
        Script("aura.eff", "aura = PERSO 'aura'");
        Script("eclat.eff", "eclat = PERSO eclat");
    }
    // One 30th of a second, a little more.
    static constexpr double kFrame = 1.0 / 30.0 + 1e-5;
};

TEST_F(CharacterEffects, ACharacterPlaysTheScheduleOnAllItsParts)
{
    // The section names no parts, so the schedule goes to all three parts of the heros model.
    Script("aura.ses", std::string(kDefinitions) + "main { parallelEffects { Frame 30 : { lueur ( 30 ) ; } } ; }");
    CPerso* heros = Personnage("p_heros", "heros");
    CEffets* aura = CEffets::GetEffectName("aura");
    ASSERT_NE(aura, nullptr);
    EXPECT_EQ(aura->GetCible(), effet_perso);
    const int n = aura->Start("p_heros", "", false);
    ASSERT_TRUE(heros->HaveSpecialEffect());
    CPersoEffets* player = heros->GetSpecialEffect();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetOrdonnancement().size(), 3u);
    // The clock counts whole seconds of the character's frame rate.
    Advance(0.99);
    CEffets::gere_effets();
    EXPECT_EQ(player->getTransparency(), 0u);
    Advance(0.02);
    // 0.99 s changed nothing and 1.01 s in total passes the first whole second, which brings the
    // clock to frame 30 at once and starts lueur.
    CEffets::gere_effets();
    EXPECT_EQ(player->getTransparency(), 2u);
    heros->StopTime();

    // Absent, the character's instance ends.
    heros->SetPresent(false);
    // The step that finds the character absent ends the instance and takes the player away, so the
    // player pointer must not be used after it.
    CEffets::gere_effets();
    EXPECT_FALSE(aura->IsActif(n));
    EXPECT_FALSE(heros->HaveSpecialEffect());
    EXPECT_EQ(heros->GetSpecialEffect(), nullptr);
}

// A texture animation on a character moves the texture by its images and
// leaves its scale as it is, as on an object.
TEST_F(CharacterEffects, ATextureAnimationOnACharacterKeepsTheTextureScale)
{
    Script("aura.ses", std::string(kDefinitions) + "main { loop ( ) { feu ( 30 ) ; } ; }");
    CPerso* heros = Personnage("p_heros", "heros");
    CEffets* aura = CEffets::GetEffectName("aura");
    ASSERT_NE(aura, nullptr);
    aura->Start("p_heros", "", false);
    CPersoEffets* player = heros->GetSpecialEffect();
    ASSERT_NE(player, nullptr);
    bool moved = false;
    for (int second = 0; second < 4; ++second) {
        // A little over a second, so that each update passes a whole second and the character's
        // clock moves.
        Advance(1.01);
        CEffets::gere_effets();
        // The offset may be 0 in a given second, so one non-zero value among the four is enough.
        moved = moved || player->getOffset().iC[0] != 0.0f;
        // The image is a quarter of the texture's width, 1 of 4, and must show in the offset
        // alone: a scale of 0.25 would be wrong here.
        EXPECT_EQ(player->getScale().iC[0], 1.0f) << second;
        EXPECT_EQ(player->getScale().iC[1], 1.0f) << second;
    }
    EXPECT_TRUE(moved) << "the animation runs";
}

TEST_F(CharacterEffects, OneInstanceEndingLeavesTheOthersRunning)
{
    Script("eclat.ses", std::string(kDefinitions) + "main { eclair ( 30 ) ; }");
    CPerso* a = Personnage("p_a", "heros");
    CPerso* b = Personnage("p_b", "heros");
    CEffets* eclat = CEffets::GetEffectName("eclat");
    const int na = eclat->Start("p_a", "", false);
    // a gets 6 frames alone, then both get 5. That makes 11 for a, past the last key at 10, and 5
    // for b, which must still rise in the very step that removes a.
    Advance(6 * kFrame);
    CEffets::gere_effets();
    const int nb = eclat->Start("p_b", "", false);
    const Vezaziz::CT4DVector<float> before = b->GetSpecialEffect()->getAlpha();
    // a's ten frames are over; b is at frame 5.
    Advance(5 * kFrame);
    CEffets::gere_effets();
    EXPECT_FALSE(eclat->IsActif(na));
    EXPECT_FALSE(a->HaveSpecialEffect());
    EXPECT_TRUE(eclat->IsActif(nb));
    EXPECT_GT(b->GetSpecialEffect()->getAlpha().iC[0], before.iC[0]) << "b went on in the same frame";
    // The number is used up even though the character does not exist: after 0 and 1 comes 2,
    // together with the message.
    EXPECT_EQ(eclat->Start("p_inconnu", "", false), 2);
    iMessages.Expect("CEffets::Start() : le perso p_inconnu de l'effet eclat n'existe pas");
}

TEST_F(CharacterEffects, ACharacterDeletedWhileItsEffectRunsEndsItsInstances)
{
    Script("aura.ses", std::string(kDefinitions) + "main { loop ( ) { lueur ( 30 ) ; } ; }");
    Personnage("p_heros", "heros");
    Personnage("p_autre", "heros");
    CEffets* aura = CEffets::GetEffectName("aura");
    const int n = aura->Start("p_heros", "", false);
    const int m = aura->Start("p_autre", "", false);
    liste_perso = Perso("p_heros");
    // The character is deleted without a call to the effect. The instance has to be gone at once,
    // as no step comes before the check.
    liste_perso->Supprime(&liste_perso);
    EXPECT_FALSE(aura->IsActif(n));
    EXPECT_TRUE(aura->IsActif(m));
    // The next frame walks only what is left.
    Advance(1.0);
    // If instance n were still listed, this step would reach a deleted character.
    CEffets::gere_effets();
    EXPECT_TRUE(aura->IsActif(m));
}

} // namespace
