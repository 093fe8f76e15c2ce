// Sequence 3 of episode 1, the hero in the Lestrygons' gaol "GEO": the
// way back to the town, the far guards, the capture's move to sequence 4,
// the prisoners' guard, the sleeper by the drop (his alarms, his run, his
// watch and his rounds), the drop, the entrance guard, then the prisoners
// (setting them free, their getaway, their talk) and the plank (pulled,
// carried, laid across or put down), each run through the episode's
// frame; then the gaol played on the game's frame loop from the town's
// door to the capture, with a save and a load in the middle.
//
// The walks are not played: the harness's figures walk on the spot, and
// a test puts each walker where it was sent (see port_world.h for the
// gaol's ground).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/common/dialogue.h"
#include "game/entities/script_orientation.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_music.h"
#include "game/scenario/shared_episode_functions.h"
#include "game/scenario/tracking.h"
#include "game/sound/sound_game.h"
#include "media/bigfile/bigfile_writer.h"
#include "platform/host/audio_device.h"
#include "platform/host/data_path.h"
#include "tests/game/missions/m3/fatal_shot.h"
#include "tests/game/missions/m3/hoist_world.h"
#include "tests/game/sound/audio_test_support.h"
#include "tests/game/sound/story_music.h"

namespace {

using namespace hoist_test;
using Ints = std::vector<int>;
using Strings = std::vector<std::string>;

const std::string kGoutte = "x_goutte";
// This name and the next are used in two ways: with .APC appended as entries of the archive that
// Bruitages writes, and bare when a test asks whether the noise plays. Both uses have to stay on
// the same constant, or a noise would be looked for that the archive does not hold.
const std::string kBruitDesArmes = "tapearmesgeoles";
const std::string kBruitDeLaPlanche = "tireplanche";
// The drop's test compares its table's ligne field with these two pointers by address, not by
// text. A row therefore has to name the constant itself; a literal with the same letters need not
// compare equal.
const char* const kSousLaGoutte = "_____Sous la goutte";
const char* const kPasSousLaGoutte = "_____Pas sous la goutte";
const char* const kArmes = "Razadori fait du bruit avec les armes";

// The game's sound effects on a null sound device, with the gaol's two
// noises in the effects' archive.
class Bruitages {
public:
    // The steps are checked with EXPECT because gtest's fatal assertions cannot be used in a
    // constructor. A failed step is reported and the ones after it still run.
    Bruitages()
    {
        host::SetAudioDevices({host::MixerDevice(host::AudioBackend::Null)});
        EXPECT_EQ(Sdmgr.Initialize(VORNSND_VERSION, 0), 1);
        EXPECT_EQ(Sdmgr.Open(soundtest::Window(), Sdmgr.GetDevice(0), CSM_MODE_3D), 1);
        Sdmgr.SetOutputConfig(22050, 16, 2);
        const std::vector<std::uint8_t> bruit = audiotest::Apc(audiotest::Tone(2000, 1), 1);
        using bigfile::WriterEntry;
        // The archive is written under the data root first, because the Open further down finds it
        // there by its bare file name. Both entries hold the same samples, so the tests tell the
        // two noises apart by name alone.
        EXPECT_TRUE(bigfile::WriteArchiveFile(
            host::DataRoot() / "Bruitage.bf",
            {WriterEntry::Folder("Bruitage", {WriterEntry::File(kBruitDesArmes + ".APC", bruit),
                                              WriterEntry::File(kBruitDeLaPlanche + ".APC", bruit)})}));
        // bfBruitages is a global that outlives a test, so it can come in still open on another
        // archive. It is closed first so that Open works on the file just written.
        if (bfBruitages.IsOpen())
            bfBruitages.Close();
        EXPECT_EQ(bfBruitages.Initialize(VORNBF_VERSION), 1);
        EXPECT_EQ(bfBruitages.Open("Bruitage.bf"), 1);
        // The global sound switch is kept here and given back by the destructor, so that turning
        // the sound on for these tests does not leak into the tests that run after them.
        iSon = globalSound;
        globalSound = true;
        SoundGame = new CSoundGame();
        SoundGame->SetVolBruitage(100);
    }
    ~Bruitages()
    {
        // SoundGame goes first, while the archive and the sound manager it was created over are
        // still open. The device list is emptied last, once the manager has been closed.
        delete SoundGame;
        SoundGame = nullptr;
        bfBruitages.Close();
        globalSound = iSon;
        Sdmgr.Close();
        host::SetAudioDevices({});
    }
    // A copy's destructor would delete SoundGame and close the archive and the manager a second
    // time, so there can be only the one object per test.
    Bruitages(const Bruitages&) = delete;
    Bruitages& operator=(const Bruitages&) = delete;

    // Whether the noise was started, and silence again.
    static bool Entendu(const std::string& bruit)
    {
        // Stopping the noise makes an answer good for one check: asked again, it is false unless
        // the noise has been started anew. The table tests rely on this, since a noise left from
        // one row would otherwise count for the next.
        const bool joue = IsSoundPlaying(bruit);
        if (joue)
            StopSound(bruit);
        return joue;
    }

private:
    bool iSon = true;
};

// The player takes subject d of the gaol's event ev (3, 1, 3, ev, d) from
// the list on screen.
void Prend(std::uint8_t ev, std::uint8_t d)
{
    // The episode sees a subject as taken when it is off, so switching it off is all the choice
    // amounts to. The list on screen is closed first, as it would be once the player has chosen.
    if (IsModeSujet())
        QuitModeSujet();
    SetSujetOff(3, 1, 3, ev, d);
}

// The gaol as the town's door leaves it: the story in sequence 3, the cast
// at its places, the hero at the door facing north, far from every guard,
// and the drop hanging in the gaol. The prisoners' greeting has been
// heard (their event's next dialogue is the second), unless a test says
// otherwise.
class Gaol : public AuPalais {
protected:
    // The body runs after the AuPalais base and the iBruitages member are built, so the sound is
    // already up when the world is put in place. The decor is loaded before the sequence, the drop
    // and the hero are set, so these settings are made on the gaol and not on the decor before it.
    Gaol()
    {
        iPort.MiseEnPlace();
        LoadDecor("GEO", &I);
        I.sequence = 3;
        I.evenement = 1;
        ReplaceOrigine(kGoutte);
        Port::Mets(razadori, 0.0f, 0.0f, "t_her_trone");
        // With dialogue 1 next, a hero in front of the first prisoner has the greeting started on
        // him frame after frame. Dialogue 2 keeps that talk out of the tests that put him there
        // for something else; the talk's own tests set it back to 1.
        SetNumDialogue(3, 1, 3, 2, 2);
        // The commands as the story's earlier subject lists leave them
        // saved: leaving a list, even one not shown, gives these back.
        I.SaveAllCommandeState();
        iPort.Messages().ClearLines();
    }


    // As a member it is destroyed before the AuPalais base, so the sound is shut down while the
    // world is still there.
    Bruitages iBruitages;
    CIM& I = InterfaceMoteur;
};

// ---- The decor ----

TEST_F(Gaol, TheCastStandsAtItsPlacesAndTheFirstFramesStirNobody)
{
    // The table holds pointers to the names rather than copies, and the expected x and z on the
    // floor. The tolerance of 1 leaves room for rounding in the placing.
    for (const auto& [ent, x, z] :
         {std::tuple<const std::string*, float, float>{&prisonnier1, -1000, 0}, {&prisonnier2, -1000, 150},
          {&lestrygon4_geole, -1000, -600}, {&lestrygon1_geole, 2000, 1500}, {&lestrygon6_geole, -2000, 3500},
          {&lestrygon7_geole, -1000, 3500}, {&lestrygon8_geole, 400, -1000}, {&planche, -500, 600}}) {
        const auto [ox, oz] = Sol(*ent);
        EXPECT_NEAR(ox, x, 1.0f) << *ent;
        EXPECT_NEAR(oz, z, 1.0f) << *ent;
        // The plank is an object and not a character, so IsPerso finds nothing for it and its
        // decor is read through IsObjet instead.
        EXPECT_EQ(IsPerso(*ent) != nullptr ? IsPerso(*ent)->GetNameDecor() : IsObjet(*ent)->GetNameDecor(), "GEO")
            << *ent;
    }
    EXPECT_EQ(IsObjet(kGoutte)->GetNameDecor(), "GEO");
    EXPECT_EQ(GetObjetAnim(kGoutte), "tombe sol");
    EXPECT_EQ(GetPersoAnim(lestrygon1_geole), "dort");
    EXPECT_EQ(GetPersoAnim(lestrygon4_geole), "dort");
    // The story is compared as one text before and after, so that a change to any state it prints
    // fails the test, not only a change to the guards looked at above.
    const std::string avant = Histoire();
    Pas(3);
    EXPECT_EQ(Histoire(), avant);
    EXPECT_FALSE(GetIa(razadori));
}

// The three rows show that both conditions are needed: in LES with the guard active the sequence
// goes from 3 to 2, while LES with him inactive and POR with him active stay at 3.
TEST_F(Gaol, OutOfTheGaolOnlyTheTownWithThePrisonersGuardUpSendsTheStoryBack)
{
    struct Cas {
        const char* decor;
        bool gardeActif;
        bool retour;
    };
    // What the gaol's machines would do in the gaol: the capture's move,
    // the prisoners' guard getting up, the far guards' charge.
    I.etat_anthipathes = 1;
    I.etat_lestrygon4_geole = 1;
    // The hero stands right on the far guards' waypoint, well within the 100 at which their
    // machine would set off. If the gaol's machines ran in another decor, the guards would charge
    // and the checks below would fail.
    Port::Mets(razadori, Sol("pp_23geo").first, Sol("pp_23geo").second);
    for (const Cas c : {Cas{"LES", true, true}, Cas{"LES", false, false}, Cas{"POR", true, false}}) {
        LoadDecor(c.decor, &I);
        I.sequence = 3;
        if (c.gardeActif)
            Active(lestrygon4_geole);
        else
            Desactive(lestrygon4_geole);
        const std::string avant = Histoire();
        Pas();
        EXPECT_EQ(I.sequence, c.retour ? 2 : 3) << c.decor << c.gardeActif;
        // The sequence is put back before the comparison so that the text can be compared whole.
        // The step back to 2 is then the one difference allowed, and anything else the frame
        // touched shows up.
        I.sequence = 3;
        EXPECT_EQ(Histoire(), avant) << c.decor << c.gardeActif;
        EXPECT_TRUE(Actions(lestrygon4_geole).empty()) << c.decor << c.gardeActif;
        EXPECT_FALSE(GetIa(razadori)) << c.decor << c.gardeActif;
    }
}

// ---- The far guards ----

struct FondDeLaGeole {
    // One row per far guard's machine. The pointers to members let a single loop drive either
    // machine: etat is the state that the row's waypoint sets off, autre the one that has to stay
    // at 0 meanwhile.
    const char* point;
    float portee;
    std::int32_t CIM::*etat;
    std::int32_t CIM::*autre;
};

const FondDeLaGeole kFonds[] = {
    {"pp_23geo", 100.0f, &CIM::etat_lestrygon6_geole, &CIM::etat_lestrygon7_geole},
    {"pp_22geo", 150.0f, &CIM::etat_lestrygon7_geole, &CIM::etat_lestrygon6_geole},
};

// Either machine sends both guards, waits in state 1 until both stand by the hero, and has them
// shoot on going to 2. The distance is strict: for pp_23geo with its reach of 100, a hero at 100
// stirs nobody and one at 99 brings both.
TEST_F(Gaol, NearingEitherFarWaypointBringsBothFarGuardsWhoShootOnceBothStandThere)
{
    for (const FondDeLaGeole& f : kFonds) {
        I.*f.etat = 0;
        I.*f.autre = 0;
        const auto [x, z] = Sol(f.point);
        Port::Mets(razadori, x, z - f.portee);
        // MarchesDuPas plays a frame as Pas does and returns the walks asked for during it. The
        // state checks that follow therefore see the result of that frame, and adding a Pas
        // between them would test a later one.
        EXPECT_TRUE(MarchesDuPas().empty()) << f.point;
        EXPECT_EQ(I.*f.etat, 0) << f.point;
        Port::Mets(razadori, x, z - f.portee + 1.0f);
        EXPECT_EQ(MarchesDuPas(), (Strings{"p_le06 p_hex Marcher 150 1 0", "p_le07 p_hex Marcher 150 1 0"}))
            << f.point;
        EXPECT_EQ(I.*f.etat, 1) << f.point;
        EXPECT_EQ(I.*f.autre, 0) << f.point;
        EXPECT_TRUE(GetIa(razadori)) << f.point;
        for (const std::string* g : {&lestrygon6_geole, &lestrygon7_geole})
            EXPECT_EQ(Destination(*g), razadori) << f.point << " " << *g;

        // 1: both must be there, standing.
        Pas(2);
        EXPECT_EQ(I.*f.etat, 1) << f.point;
        Arrive(lestrygon6_geole, razadori);
        Pas();
        EXPECT_EQ(I.*f.etat, 1) << f.point << ": one of them";
        Arrive(lestrygon7_geole, razadori);
        // The second guard has arrived but lies in the sleeping pose, which shows that arriving is
        // not enough. Back in the standing pose, the very next frame moves the machine to 2.
        GoPersoObjetEtat(lestrygon7_geole, "dort", false);
        Pas();
        EXPECT_EQ(I.*f.etat, 1) << f.point << ": the other not standing";
        GoPersoObjetEtat(lestrygon7_geole, "pause", false);
        Pas();
        EXPECT_EQ(I.*f.etat, 2) << f.point;
        EXPECT_TRUE(TirMortel(lestrygon6_geole)) << f.point;
        EXPECT_EQ(Actions(lestrygon7_geole), Strings{"Attaque 1"}) << f.point << ": his shot is not the fatal one";
        // 2: once.
        Pas(3);
        EXPECT_EQ(Actions(lestrygon6_geole).size(), 1u) << f.point;
        EXPECT_EQ(Actions(lestrygon7_geole).size(), 1u) << f.point;
        // The row ends with the hero under the script and a shot in each guard's queue. Left
        // there, the second row would find GetIa true before anything happened and the old shots
        // among the new.
        StopIa(razadori);
        for (const std::string* g : {&lestrygon6_geole, &lestrygon7_geole})
            Calme(*g);
    }
}

TEST_F(Gaol, BothFarGuardMachinesRunAtOnceAndEachQueuesItsOwnShots)
{
    // Both machines are put in state 1 with both guards in place, so both fire in one frame and
    // give orders to the same two guards. Guard 6 ends with two shots, of which only the first
    // carries the flag; guard 7 ends with one.
    I.etat_lestrygon6_geole = I.etat_lestrygon7_geole = 1;
    Arrive(lestrygon6_geole, "pp_23geo");
    Arrive(lestrygon7_geole, "pp_23geo");
    Pas();
    EXPECT_EQ(I.etat_lestrygon6_geole, 2);
    EXPECT_EQ(I.etat_lestrygon7_geole, 2);
    // The game has one fatal flag, which the first shot takes; the second
    // guard's second shot, the same as his first and not cumulated, adds
    // nothing to his queue.
    EXPECT_EQ(Actions(lestrygon6_geole),
              (Strings{kTirMortel, "Attaque 1 SendPersoObjetCommande p_hex Meurt fleche > p_hex"}));
    EXPECT_EQ(Actions(lestrygon7_geole), Strings{"Attaque 1"});

    // One machine sets off while the other still waits for both guards to
    // stand by the hero.
    Calme(lestrygon6_geole);
    Calme(lestrygon7_geole);
    I.etat_lestrygon6_geole = 0;
    I.etat_lestrygon7_geole = 1;
    const auto [x, z] = Sol("pp_23geo");
    // At 99 from pp_23geo the hero is inside the reach of 100, so guard 6's machine goes from 0 to
    // 1. Guard 6 is already walking to pp_22geo, which keeps guard 7's machine waiting in 1.
    Port::Mets(razadori, x, z - 99.0f);
    VaPretEntite(lestrygon6_geole, "pp_22geo", false, "Marcher", -1.0f, -1.0f, "", true, false, false);
    Pas();
    EXPECT_EQ(I.etat_lestrygon6_geole, 1);
    EXPECT_EQ(I.etat_lestrygon7_geole, 1) << "the guards are on their way";
}

// ---- The capture's move to sequence 4 ----

TEST_F(Gaol, TheCaptureMovesTheStoryToSequenceFourAndTheFrameGoesOn)
{
    // Only the value 1 moves the story. 0 and 2, on either side of it, must leave the sequence,
    // the event and the day as they were set, while the guards' machines go on in all three cases.
    for (std::int32_t anthipathes : {0, 2, 1}) {
        I.sequence = 3;
        // The event and the day start at 7 and 3 because the move writes 1 and 0. Starting values
        // equal to the written ones would hide a reset that did not happen.
        I.evenement = 7;
        I.jour = 3;
        I.etat_anthipathes = anthipathes;
        // The rest of the frame: the prisoners' guard getting up, the
        // entrance guard coming.
        I.etat_lestrygon4_geole = 1;
        I.etat_lestrygon8_geole = 0;
        // 199 from the waypoint is just inside the entrance guard's limit of 200, so his machine
        // has something to do in this frame. His state reaching 1 shows that the frame goes on
        // after the move to sequence 4.
        Devant("pp_04geo", 0.0f, -199.0f);
        Pas();
        const bool capture = anthipathes == 1;
        EXPECT_EQ(I.sequence, capture ? 4 : 3) << anthipathes;
        EXPECT_EQ(I.evenement, capture ? 1 : 7) << anthipathes;
        EXPECT_EQ(I.jour, capture ? 0 : 3) << anthipathes;
        EXPECT_EQ(I.etat_anthipathes, capture ? 0 : anthipathes) << anthipathes;
        EXPECT_EQ(I.etat_lestrygon4_geole, 2) << anthipathes;
        EXPECT_EQ(Actions(lestrygon4_geole), Strings{"Se leve 1"}) << anthipathes;
        EXPECT_EQ(I.etat_lestrygon8_geole, 1) << anthipathes;
        Calme(lestrygon4_geole);
        Calme(lestrygon8_geole);
        StopIa(razadori);
    }
}

// ---- The prisoners' guard ----

TEST_F(Gaol, ThePrisonersGuardWakesInHisZoneAndRunsOnlyAtAHeroBeyond300)
{
    // Beside his zone, nothing.
    Devant("t_reveille_les", 200.0f, 0.0f);
    Pas(2);
    EXPECT_EQ(I.etat_lestrygon4_geole, 0);
    Place("t_reveille_les", razadori);
    Pas();
    // Waking takes two frames: this one goes from 0 to 1 with nothing queued, the next from 1 to 2
    // with the order to get up. The rows below start straight from 1.
    EXPECT_EQ(I.etat_lestrygon4_geole, 1);
    EXPECT_TRUE(Actions(lestrygon4_geole).empty()) << "from the next frame";

    struct Cas {
        float distance;
        bool court;
    };
    // The limit is strict. At 300 the guard only gets up and the tracker stays on the hero; at 301
    // he also runs at the hero and becomes the one tracked. He gets up in both cases.
    for (const Cas c : {Cas{300.0f, false}, Cas{301.0f, true}}) {
        I.etat_lestrygon4_geole = 1;
        // The tracker is set to a known target first, so that the row in which the guard does not
        // run can show that it was left alone.
        Track(razadori);
        Devant(lestrygon4_geole, 0.0f, c.distance);
        const Strings marches = MarchesDuPas();
        EXPECT_EQ(I.etat_lestrygon4_geole, 2) << c.distance;
        EXPECT_TRUE(GetIa(razadori)) << c.distance;
        EXPECT_EQ(Actions(lestrygon4_geole), Strings{"Se leve 1"}) << c.distance;
        EXPECT_EQ(marches, c.court ? Strings{"p_le201 p_hex Courir 100 1 0"} : Strings{}) << c.distance;
        EXPECT_EQ(name_entite_tracker, c.court ? lestrygon4_geole : razadori) << c.distance;
        Calme(lestrygon4_geole);
        StopIa(razadori);
    }
}

// State 2 waits until the guard's queue is empty and his walk is over, then chooses. With both
// prisoners' states at 0 he shoots and goes to 10; with either at 1 or 2 he goes to 3 and the fade
// in starts without a shot.
TEST_F(Gaol, ThePrisonersGuardShootsWhenBothAreInTheirCellsAndOtherwiseTheCaptureFadesIn)
{
    struct Cas {
        std::int32_t p1, p2;
        bool tir;
    };
    for (const Cas c : {Cas{0, 0, true}, Cas{1, 0, false}, Cas{2, 0, false}, Cas{0, 1, false}, Cas{0, 2, false}}) {
        I.etat_prisonnier1 = c.p1;
        I.etat_prisonnier2 = c.p2;
        // The flag may still be up from the row before. It is lowered so that finding it up at the
        // end of the row means that this row's guard started the fade.
        bfadein = false;
        I.etat_lestrygon4_geole = 2;
        // Still getting up, then still on his way: he waits.
        SendPersoObjetCommande(lestrygon4_geole, "Se leve", 1, true);
        Pas();
        EXPECT_EQ(I.etat_lestrygon4_geole, 2) << c.p1 << c.p2;
        VidePersoObjetCommande(lestrygon4_geole);
        VaPretEntite(lestrygon4_geole, razadori, false, "Courir", 100.0f, 100.0f, razadori, true, false, false);
        Pas();
        EXPECT_EQ(I.etat_lestrygon4_geole, 2) << c.p1 << c.p2;
        StopPerso(lestrygon4_geole);
        Pas();
        EXPECT_EQ(I.etat_lestrygon4_geole, c.tir ? 10 : 3) << c.p1 << c.p2;
        EXPECT_EQ(Tire(lestrygon4_geole), c.tir) << c.p1 << c.p2;
        if (c.tir) {
            EXPECT_TRUE(TirMortel(lestrygon4_geole));
        }
        EXPECT_EQ(bfadein, !c.tir) << c.p1 << c.p2;
        EXPECT_EQ(gcouleur, 0) << c.p1 << c.p2;
        // Both ends are final for this machine.
        Pas(2);
        EXPECT_EQ(I.etat_lestrygon4_geole, c.tir ? 10 : 3) << c.p1 << c.p2;
        // The fade is finished and the guard's state cleared before the next row. Otherwise a
        // guard left in state 3 with his fade over would go on to the capture and move the story
        // out of sequence 3.
        Port::FinDesFondus();
        Calme(lestrygon4_geole);
        I.etat_lestrygon4_geole = 0;
        Pas();
    }
}

TEST_F(Gaol, OnceTheCaptureHasFadedInTheGuardSleepsAgainAtHisPlaceAndTheNextFrameIsSequenceFour)
{
    I.etat_prisonnier1 = 2;
    I.etat_lestrygon4_geole = 3;
    // The test starts the fade itself, in place of state 2. State 3 does nothing but wait for its
    // end, so the two frames played while it runs must change nothing.
    FadeIn(0);
    // He is moved off his place at (-1000, -600) and stood up, so that both his return and his
    // going back to sleep are visible once the fade has ended.
    Port::Mets(lestrygon4_geole, -900.0f, 0.0f);
    GoPersoObjetEtat(lestrygon4_geole, "pause", false);
    Pas(2);
    EXPECT_EQ(I.etat_lestrygon4_geole, 3) << "the fade runs";
    EXPECT_EQ(I.etat_anthipathes, 0);

    Port::FinDesFondus();
    Pas();
    EXPECT_EQ(I.etat_lestrygon4_geole, 0);
    EXPECT_EQ(I.etat_anthipathes, 1);
    EXPECT_TRUE(bfadeout) << "the capture's fade out";
    EXPECT_EQ(gcouleur, 0);
    EXPECT_EQ(GetPersoAnim(lestrygon4_geole), "dort");
    const auto [x, z] = Sol(lestrygon4_geole);
    EXPECT_NEAR(x, -1000.0f, 1.0f);
    EXPECT_NEAR(z, -600.0f, 1.0f);
    EXPECT_EQ(I.sequence, 3);

    // The frame that sets etat_anthipathes to 1 leaves the sequence at 3. The value is taken up
    // one frame later, which moves the story to 4 and clears it, so the checks before and after
    // this call must not be merged.
    Pas();
    EXPECT_EQ(I.sequence, 4);
    EXPECT_EQ(I.evenement, 1);
    EXPECT_EQ(I.etat_anthipathes, 0);
}

// ---- The sleeper by the drop ----

// The sleeper at his place, busy (on his way somewhere, something queued),
// and the hero busy too: the sleeper's own rows stand still, and only his
// alarms move him.
class GaolSleeper : public Gaol {
protected:
    static void Occupes()
    {
        // He is put back at his own place for every row, as the rows with the hero near him and
        // those with the weapons need him at a known spot.
        Port::Mets(lestrygon1_geole, 2000.0f, 1500.0f);
        VaPretEntite(lestrygon1_geole, "pp_43geo", false, "Marcher", -1.0f, -1.0f, "", true, false, false);
        SendPersoObjetCommande(lestrygon1_geole, "Marcher", 1, false);
        // State 10 waits for the hero's queue to empty before the sleeper runs. A busy hero
        // therefore keeps the state that the weapons set from moving on before the test has read
        // it.
        SendPersoObjetCommande(razadori, "Marcher", 1, false);
    }
    static void Calmes()
    {
        Calme(lestrygon1_geole);
        Calme(razadori);
        StopIa(razadori);
    }
};

// Both alarms are tried from each listed state. 0 and the states from 21 on react, while the
// listed ones from 1 to 20 do not. State 20, sent by the plank but not yet on his way, is still
// deaf; 21, already running, is not.
TEST_F(GaolSleeper, TheSleepersAlarmsSoundOnlyAsleepOrAboveTwenty)
{
    enum Alarme { armes, pres };
    struct Cas {
        std::int32_t etat;
        bool alerte;
    };
    const Cas kCas[] = {
        {0, true},   {1, false},  {3, false},  {4, false},  {10, false}, {11, false}, {12, false},
        {20, false}, {21, true},  {22, true},  {23, true},  {30, true},  {31, true},  {32, true},
        {33, true},  {34, true},
    };
    for (const Alarme alarme : {armes, pres}) {
        for (const Cas& c : kCas) {
            const std::string quoi = std::string(alarme == armes ? "weapons " : "near ") + std::to_string(c.etat);
            I.etat_lestrygon1_geole = c.etat;
            Occupes();
            if (alarme == armes)
                Place("t_bruit_armes", razadori);
            else
                Devant(lestrygon1_geole, 0.0f, -149.0f);
            // The lines of the row before are dropped, or the weapons' line from an earlier state
            // would count as heard in a row where it must not appear.
            iPort.Messages().ClearLines();
            Pas();
            // The state expected after the frame. From 22 the weapons give 10 and a near hero
            // gives 3; from 12 either alarm leaves 12.
            const std::int32_t suite = !c.alerte ? c.etat : alarme == armes ? 10 : 3;
            EXPECT_EQ(I.etat_lestrygon1_geole, suite) << quoi;
            EXPECT_EQ(Ligne(kArmes), c.alerte && alarme == armes) << quoi;
            EXPECT_EQ(Bruitages::Entendu(kBruitDesArmes), c.alerte && alarme == armes) << quoi;
            if (c.alerte && alarme == armes) {
                EXPECT_TRUE(GetIa(razadori)) << quoi;
            }
            if (c.alerte && alarme == pres) {
                // "Marcher 1" was queued by Occupes. The order to get up is added behind it, which
                // shows that the near alarm neither waits for an empty queue nor clears it.
                EXPECT_EQ(Actions(lestrygon1_geole), (Strings{"Marcher 1", "Se leve 1"}))
                    << quoi << ": he gets up at once";
            }
            Calmes();
        }
    }
}

TEST_F(GaolSleeper, AHeroNearTheSleeperWakesHimOnlyWithin150)
{
    // Exactly 150 away is still out of reach; the limit is strict, so 149 is the first whole
    // distance that wakes him.
    Devant(lestrygon1_geole, 0.0f, -150.0f);
    Pas(2);
    EXPECT_EQ(I.etat_lestrygon1_geole, 0);
    EXPECT_TRUE(Actions(lestrygon1_geole).empty());
    Devant(lestrygon1_geole, 0.0f, -149.0f);
    Pas();
    EXPECT_EQ(I.etat_lestrygon1_geole, 3);
    EXPECT_EQ(Actions(lestrygon1_geole), Strings{"Se leve 1"});
    // 3: up, he shoots; 4 is final.
    Pas(2);
    EXPECT_EQ(I.etat_lestrygon1_geole, 3);
    // State 3 holds until the order to get up has left his queue. The test empties it by hand to
    // stand for the movement having been played, and the next frame queues the shot.
    VidePersoObjetCommande(lestrygon1_geole);
    Pas();
    EXPECT_EQ(I.etat_lestrygon1_geole, 4);
    EXPECT_TRUE(TirMortel(lestrygon1_geole));
    Pas(3);
    EXPECT_EQ(Actions(lestrygon1_geole).size(), 1u);
    EXPECT_EQ(I.etat_lestrygon1_geole, 4);
}

TEST_F(GaolSleeper, TheWeaponsTakeTheHeroOverAtOnceAndTheSleeperRunsOnceHisQueueIsEmpty)
{
    // The hero is given something to do before he touches the weapons, so that the machine stops
    // in state 10 and the alarm can be checked apart from the run that follows it.
    SendPersoObjetCommande(razadori, "Marcher", 1, false);
    Place("t_bruit_armes", razadori);
    EXPECT_TRUE(MarchesDuPas().empty());
    EXPECT_EQ(I.etat_lestrygon1_geole, 10);
    EXPECT_TRUE(GetIa(razadori));
    EXPECT_TRUE(Ligne(kArmes));
    EXPECT_TRUE(Bruitages::Entendu(kBruitDesArmes));

    // 10: the hero still busy, the sleeper waits; then he runs at him.
    Pas(2);
    EXPECT_EQ(I.etat_lestrygon1_geole, 10);
    VidePersoObjetCommande(razadori);
    const Strings marches = MarchesDuPas();
    EXPECT_EQ(marches, Strings{"p_le101 p_hex Courir 100 1 0"});
    EXPECT_EQ(I.etat_lestrygon1_geole, 11);
    EXPECT_EQ(name_entite_tracker, lestrygon1_geole);
    EXPECT_EQ(Actions(lestrygon1_geole), Strings{"Se leve 1"});
    EXPECT_EQ(Lignes(kArmes), 0u) << "the weapons clatter once";

    // 11: on his way, the hero farther than 200 turns to him.
    VidePersoObjetCommande(lestrygon1_geole);
    Pas();
    EXPECT_EQ(I.etat_lestrygon1_geole, 11);
    ASSERT_EQ(Actions(razadori).size(), 1u);
    // The order is recognised by how it starts and, on the next line, by whom it is aimed at. The
    // side he turns to is left open, as it follows from how he happens to stand.
    EXPECT_EQ(Actions(razadori).front().rfind("Tourner", 0), 0u);
    EXPECT_NE(Actions(razadori).front().find("> p_le101"), std::string::npos);
    VidePersoObjetCommande(razadori);
    // At exactly 200 he no longer turns: the order is given only beyond that distance. His queue
    // was emptied just before, so an empty queue here means that none was added.
    Devant(lestrygon1_geole, 200.0f, 0.0f);
    Pas();
    EXPECT_TRUE(Actions(razadori).empty()) << "within 200 he does not turn";

    // There, he shoots; 12 is final.
    StopPerso(lestrygon1_geole);
    // He has arrived but still has something queued. Both have to be over before he shoots, so
    // this step fails if the machine looks at his walk alone.
    SendPersoObjetCommande(lestrygon1_geole, "Marcher", 1, false);
    Pas();
    EXPECT_EQ(I.etat_lestrygon1_geole, 11) << "something still queued";
    VidePersoObjetCommande(lestrygon1_geole);
    Pas();
    EXPECT_EQ(I.etat_lestrygon1_geole, 12);
    EXPECT_TRUE(TirMortel(lestrygon1_geole));
    Pas(3);
    EXPECT_EQ(I.etat_lestrygon1_geole, 12);
    EXPECT_EQ(Actions(lestrygon1_geole).size(), 1u);
}

TEST_F(GaolSleeper, ThePlanksNoiseSendsHimToKeepWatchWhereHeTakesAHeroComingWithin400)
{
    I.etat_lestrygon1_geole = 20;
    // Carrying the plank is set in the story but the hero is not yet in the carrying pose. State
    // 20 goes by the pose, so the sleeper stays until "pause pot" is set below.
    I.porte_sac = 1;
    // Out of his sight, by the plank.
    Devant(planche, 0.0f, -100.0f);
    EXPECT_TRUE(MarchesDuPas().empty());
    EXPECT_EQ(I.etat_lestrygon1_geole, 20) << "the hero not yet carrying it";

    // 20: the hero with the plank on his shoulder, the sleeper sets off.
    GoPersoObjetEtat(razadori, "pause pot", false);
    EXPECT_EQ(MarchesDuPas(), Strings{"p_le101 pp_43geo Courir 30 1 0"});
    EXPECT_EQ(I.etat_lestrygon1_geole, 21);
    EXPECT_TRUE(GetIa(razadori));
    EXPECT_EQ(name_entite_tracker, lestrygon1_geole);
    EXPECT_EQ(Actions(lestrygon1_geole), (Strings{"Se leve 1", "Regard droite 1"}));

    // 21: there, he is put on his watch's way and walks to it, the hero
    // free again.
    Pas(2);
    EXPECT_EQ(I.etat_lestrygon1_geole, 21);
    Arrive(lestrygon1_geole, "pp_43geo");
    EXPECT_EQ(MarchesDuPas(), Strings{"p_le101 pp_07geo Marcher 10 1 0"});
    EXPECT_EQ(I.etat_lestrygon1_geole, 22);
    // He arrived at pp_43geo and now stands at pp_11geo: the frame itself moved him there, and the
    // walk to pp_07geo starts from that point. The same frame gives the tracker and the commands
    // back to the hero.
    EXPECT_LT(Distance(lestrygon1_geole, "pp_11geo"), 1.0f);
    EXPECT_EQ(name_entite_tracker, razadori);
    EXPECT_FALSE(GetIa(razadori));

    // 22: there, he keeps watch.
    Pas(2);
    EXPECT_EQ(I.etat_lestrygon1_geole, 22);
    Arrive(lestrygon1_geole, "pp_07geo");
    Pas();
    EXPECT_EQ(I.etat_lestrygon1_geole, 23);

    // 23: a hero 400 away goes unseen, at 399 he is taken.
    Devant(lestrygon1_geole, -400.0f, 0.0f);
    Pas(2);
    EXPECT_EQ(I.etat_lestrygon1_geole, 23);
    Devant(lestrygon1_geole, -399.0f, 0.0f);
    EXPECT_EQ(MarchesDuPas(), Strings{"p_le101 p_hex Marcher 150 1 0"});
    EXPECT_EQ(I.etat_lestrygon1_geole, 1);
    EXPECT_TRUE(GetIa(razadori));
    EXPECT_EQ(name_entite_tracker, lestrygon1_geole);

    // 1: there, he stands up and shoots.
    Pas(2);
    EXPECT_EQ(I.etat_lestrygon1_geole, 1);
    // This ends his walk without moving him. States 1 and 2 then take a frame each, and 3 waits
    // for him to have got up, so the way from being seen to the shot is 1, 2, 3, 4.
    Calme(lestrygon1_geole);
    Pas();
    EXPECT_EQ(I.etat_lestrygon1_geole, 2);
    Pas();
    EXPECT_EQ(I.etat_lestrygon1_geole, 3);
    EXPECT_EQ(Actions(lestrygon1_geole), Strings{"Se leve 1"});
    VidePersoObjetCommande(lestrygon1_geole);
    Pas();
    EXPECT_EQ(I.etat_lestrygon1_geole, 4);
    EXPECT_TRUE(TirMortel(lestrygon1_geole));
}

TEST_F(GaolSleeper, TheDropOnTheHerosHeadBringsTheWatchOverAndHeGoesToSleepAtHisNewPlace)
{
    // He has to be in 23, keeping watch, for the drop to bring him. The drop's own test shows that
    // a sleeper in 0 or 20 is left alone by it.
    I.etat_lestrygon1_geole = 23;
    Arrive(lestrygon1_geole, "pp_07geo");
    Place("t_stoppe_goutte", razadori);
    Pas();
    EXPECT_EQ(I.etat_lestrygon1_geole, 30);
    EXPECT_TRUE(GetIa(razadori));
    EXPECT_EQ(Actions(razadori), Strings{"Defaut 3"});
    EXPECT_TRUE(Ligne(kSousLaGoutte));

    // 30: once the hero has flinched, the sleeper runs over.
    Pas(2);
    EXPECT_EQ(I.etat_lestrygon1_geole, 30);
    // Giving the hero back and emptying his queue stand for the flinch having been played; until
    // then state 30 keeps the sleeper where he is.
    StopIa(razadori);
    VidePersoObjetCommande(razadori);
    EXPECT_EQ(MarchesDuPas(), Strings{"p_le101 pp_11geo Courir 30 1 0"});
    EXPECT_EQ(I.etat_lestrygon1_geole, 31);
    EXPECT_TRUE(GetIa(razadori));
    EXPECT_EQ(name_entite_tracker, lestrygon1_geole);
    EXPECT_EQ(Actions(lestrygon1_geole), Strings{"Se leve 1"});

    // 31: there, he is put on his way to his new place, the hero free.
    Pas(2);
    EXPECT_EQ(I.etat_lestrygon1_geole, 31);
    // The order to get up is still in his queue from the frame before. It is cleared along with
    // the walk, so that he counts as having arrived with nothing left to do.
    Calme(lestrygon1_geole);
    Arrive(lestrygon1_geole, "pp_11geo");
    EXPECT_EQ(MarchesDuPas(), Strings{"p_le101 pp_51geo Courir 10 1 0"});
    EXPECT_EQ(I.etat_lestrygon1_geole, 32);
    // As on the way to his watch, arriving moves him: from pp_11geo he is put at pp_43geo, and the
    // run to pp_51geo starts there.
    EXPECT_LT(Distance(lestrygon1_geole, "pp_43geo"), 1.0f);
    EXPECT_EQ(name_entite_tracker, razadori);
    EXPECT_FALSE(GetIa(razadori));

    // 32: there, he looks round; 33: then walks on; 34: there, asleep.
    Pas(2);
    EXPECT_EQ(I.etat_lestrygon1_geole, 32);
    Arrive(lestrygon1_geole, "pp_51geo");
    Pas();
    EXPECT_EQ(I.etat_lestrygon1_geole, 33);
    EXPECT_EQ(Actions(lestrygon1_geole),
              (Strings{"Tourner \xe0 gauche 1", "Regard droite 1", "Regard gauche 1"}));
    // The walk is asked for one frame after the three looks were queued, without the test emptying
    // the queue in between: state 33 does not wait for them.
    EXPECT_EQ(MarchesDuPas(), Strings{"p_le101 pp_62geo Marcher 10 1 1"});
    EXPECT_EQ(I.etat_lestrygon1_geole, 34);
    Pas(2);
    EXPECT_EQ(I.etat_lestrygon1_geole, 34);
    GoPersoObjetEtat(lestrygon1_geole, "pause", false);
    Arrive(lestrygon1_geole, "pp_62geo");
    Pas();
    EXPECT_EQ(I.etat_lestrygon1_geole, 0);
    EXPECT_EQ(GetPersoAnim(lestrygon1_geole), "dort");

    // Asleep again, the weapons wake him as before.
    SendPersoObjetCommande(razadori, "Marcher", 1, false);
    Place("t_bruit_armes", razadori);
    Pas();
    EXPECT_EQ(I.etat_lestrygon1_geole, 10);
}

TEST_F(GaolSleeper, OnHisWayToHisNewPlaceHeSpotsAHeroWithin400OutsideTheHidingPlace)
{
    struct Cas {
        const char* quoi;
        std::int32_t etat;
        bool arrive;    // at the end of his walk
        bool cachette;  // the hero in the hiding place
        float distance;
        bool vu;
    };
    // States 32 and 34 spot a hero nearer than 400 unless he is in the hiding place; 33 spots
    // nobody. The distances all stay above 150, because from these states a nearer hero would set
    // off the near alarm and send the sleeper to 3 instead.
    const Cas kCas[] = {
        {"looking round, 399", 32, false, false, 399, true},
        {"looking round, 400", 32, false, false, 400, false},
        {"looking round, hidden at 200", 32, false, true, 200, false},
        {"done looking round, 399", 32, true, false, 399, true},
        {"done looking round, hidden", 32, true, true, 200, false},
        {"to his place, 399", 34, false, false, 399, true},
        {"to his place, 400", 34, false, false, 400, false},
        {"to his place, hidden at 160", 34, false, true, 160, false},
        {"walking on, 399", 33, false, false, 399, false},
    };
    for (const Cas& c : kCas) {
        I.etat_lestrygon1_geole = c.etat;
        // South of the hero, in or beside the hiding place, looking south
        // away from him.
        const auto [x, z] = Sol("t_cachette");
        if (c.cachette) {
            Place("t_cachette", razadori);
            Port::Mets(lestrygon1_geole, x, z - c.distance, "pp_47geo");
        } else {
            // 400 to the side of the hiding place's middle the hero is outside it. The two
            // assertions below check the distance and the trigger, so that a change in the ground
            // breaks the setup openly and not the result.
            Port::Mets(razadori, x - 400.0f, z);
            Port::Mets(lestrygon1_geole, x - 400.0f, z - c.distance, "pp_47geo");
        }
        ASSERT_NEAR(Distance(razadori, lestrygon1_geole), c.distance, 0.5f) << c.quoi;
        ASSERT_EQ(DansTrigger("t_cachette", razadori), c.cachette) << c.quoi;
        if (!c.arrive)
            VaPretEntite(lestrygon1_geole, "pp_62geo", false, "Marcher", 10.0f, 10.0f, "", true, false, false);
        // A look is queued beforehand so that the spotted rows can show it dropped: only the turn
        // to the hero may be left in the queue.
        SendPersoObjetCommande(lestrygon1_geole, "Regard gauche", 1, true);
        Track(razadori);
        Pas();
        if (c.vu) {
            // Stopped, his looks dropped, turning to the hero: from 1 he
            // stands up and shoots.
            EXPECT_EQ(I.etat_lestrygon1_geole, 1) << c.quoi;
            EXPECT_FALSE(IsEnDeplacement(lestrygon1_geole)) << c.quoi;
            EXPECT_EQ(name_entite_tracker, lestrygon1_geole) << c.quoi;
            const Strings file = Actions(lestrygon1_geole);
            EXPECT_TRUE(file.size() == 1u && file.front().rfind("Tourner", 0) == 0 &&
                        file.front().find("> p_hex") != std::string::npos)
                << c.quoi << " " << testing::PrintToString(file);
        } else {
            // The row is held to "not 1" and not to one exact state, because some rows move on by
            // themselves. Arrived in 32 and with the hero hidden, for instance, he goes on with
            // his round.
            EXPECT_NE(I.etat_lestrygon1_geole, 1) << c.quoi;
            EXPECT_EQ(name_entite_tracker, razadori) << c.quoi;
        }
        Calme(lestrygon1_geole);
        StopIa(razadori);
    }
}

// ---- The drop ----

TEST_F(Gaol, TheDropFallsOnTheHerosHeadUnderItAndBackToTheGroundOnceHeHasLeft)
{
    // Two things are decided apart in one frame: the drop's movement, which changes only when it
    // does not fit where the hero stands, and the watch, which comes over from state 23 whenever
    // the hero is under the drop, even if it already falls on his head.
    struct Cas {
        const char* quoi;
        bool dessous;
        const char* anim;
        std::int32_t dormeur;
        const char* ligne;
        const char* suiteAnim;
        bool guet;  // the watch comes over
    };
    const Cas kCas[] = {
        {"under it, on the ground", true, "tombe sol", 0, kSousLaGoutte, "tombe sur tete", false},
        {"under it, on his head", true, "tombe sur tete", 0, nullptr, "tombe sur tete", false},
        {"under it, other", true, "pause", 0, nullptr, "pause", false},
        {"under it, the sleeper sent by the plank", true, "tombe sol", 20, kSousLaGoutte, "tombe sur tete", false},
        {"under it, the watch kept", true, "tombe sol", 23, kSousLaGoutte, "tombe sur tete", true},
        {"under it on his head, the watch kept", true, "tombe sur tete", 23, nullptr, "tombe sur tete", true},
        {"away, on his head", false, "tombe sur tete", 0, kPasSousLaGoutte, "tombe sol", false},
        {"away, on the ground", false, "tombe sol", 0, nullptr, "tombe sol", false},
        {"away, other", false, "pause", 0, nullptr, "pause", false},
        {"away, the watch kept", false, "tombe sol", 23, nullptr, "tombe sol", false},
    };
    for (const Cas& c : kCas) {
        I.etat_lestrygon1_geole = c.dormeur;
        // The sleeper stands at his watch's place in all the rows, so that his state is what makes
        // the difference between them and not where he is.
        Arrive(lestrygon1_geole, "pp_07geo");
        if (c.dessous)
            Place("t_stoppe_goutte", razadori);
        else
            Devant("t_stoppe_goutte", 0.0f, -200.0f);
        ASSERT_TRUE(GoPersoObjetEtat(kGoutte, c.anim, false)) << c.quoi;
        iPort.Messages().ClearLines();
        Pas();
        // This compares pointers: a row without a line holds null, which differs from both
        // constants, so neither line may be written for it.
        EXPECT_EQ(Ligne(kSousLaGoutte), c.ligne == kSousLaGoutte) << c.quoi;
        EXPECT_EQ(Ligne(kPasSousLaGoutte), c.ligne == kPasSousLaGoutte) << c.quoi;
        // A resting drop takes its command in the same frame.
        EXPECT_EQ(GetObjetAnim(kGoutte), c.suiteAnim) << c.quoi;
        EXPECT_EQ(I.etat_lestrygon1_geole, c.guet ? 30 : c.dormeur) << c.quoi;
        EXPECT_EQ(GetIa(razadori), c.guet) << c.quoi;
        EXPECT_EQ(Actions(razadori), c.guet ? Strings{"Defaut 3"} : Strings{}) << c.quoi;
        Calme(razadori);
        StopIa(razadori);
        VidePersoObjetCommande(kGoutte);
    }
}

// ---- The entrance guard ----

TEST_F(Gaol, TheEntranceGuardTakesAHeroWithin200OfHisWaypointAndShootsHimThere)
{
    // The limit is strict here as well: two frames at 200 leave him in 0, and one frame at 199
    // sends him.
    Devant("pp_04geo", 0.0f, 200.0f);
    Pas(2);
    EXPECT_EQ(I.etat_lestrygon8_geole, 0);
    Devant("pp_04geo", 0.0f, 199.0f);
    EXPECT_EQ(MarchesDuPas(), Strings{"p_le08 p_hex Marcher 200 1 0"});
    EXPECT_EQ(I.etat_lestrygon8_geole, 1);
    EXPECT_EQ(Camera_Lock, 1);
    EXPECT_TRUE(GetIa(razadori));
    EXPECT_EQ(name_entite_tracker, lestrygon8_geole);
    EXPECT_FALSE(Tire(lestrygon8_geole)) << "not in the same frame";

    // 1: on his way, then with something queued, he waits.
    Pas(2);
    EXPECT_EQ(I.etat_lestrygon8_geole, 1);
    // His walk is over but something is queued, so he still waits in 1. With the queue emptied the
    // next frame takes him to 2, and the shot is queued once however many frames follow.
    StopPerso(lestrygon8_geole);
    SendPersoObjetCommande(lestrygon8_geole, "Marcher", 1, false);
    Pas();
    EXPECT_EQ(I.etat_lestrygon8_geole, 1);
    VidePersoObjetCommande(lestrygon8_geole);
    Pas();
    EXPECT_EQ(I.etat_lestrygon8_geole, 2);
    EXPECT_EQ(name_entite_tracker, razadori);
    EXPECT_TRUE(TirMortel(lestrygon8_geole));
    Pas(3);
    EXPECT_EQ(Actions(lestrygon8_geole).size(), 1u);
}

// ---- The prisoners ----

// The hero can stand in front of the prisoners from the corridor east of
// their cells: 80 east of either, facing him, or 60 east of the middle
// of the two, facing west, in front of both.
class GaolPrisoners : public Gaol {
protected:
    // The name is recognised by its address, so callers have to pass the two globals themselves
    // and not copies. Null puts the hero about 300 away, still turned to the first prisoner, so
    // that it is the distance that keeps him from being in front. Any other pointer leaves him
    // where he is.
    static void DevantDe(const std::string* qui)
    {
        if (qui == nullptr) {
            Port::Mets(razadori, -700.0f, 50.0f, prisonnier1);
        } else if (qui == &prisonnier1 || qui == &prisonnier2) {
            Devant(*qui, 80.0f, 0.0f);
        }
    }
    static void DevantDesDeux() { Port::Mets(razadori, -940.0f, 75.0f, "pp_10geo"); }
};

// The taken subject is what starts it and the hero's place decides who is freed. With both in
// front only the first is set free; with nobody in front the list closes, the subject comes back
// on offer and nothing else happens.
TEST_F(GaolPrisoners, TakingTheFreeingSubjectSetsFreeThePrisonerInFrontTheFirstWhenBoth)
{
    enum Qui { personne, premier, second, lesDeux };
    for (const Qui q : {personne, premier, second, lesDeux}) {
        I.etat_prisonnier1 = I.etat_prisonnier2 = 0;
        if (q == premier)
            DevantDe(&prisonnier1);
        else if (q == second)
            DevantDe(&prisonnier2);
        else if (q == lesDeux)
            DevantDesDeux();
        else
            DevantDe(nullptr);
        // The places were chosen by hand, so each row first proves that the hero is in front of
        // whom it says. Without this a changed reach would look like a fault in the freeing.
        ASSERT_EQ(IsDevant(razadori, prisonnier1, 60.0f, 0.0f), q == premier || q == lesDeux) << q;
        ASSERT_EQ(IsDevant(razadori, prisonnier2, 60.0f, 0.0f), q == second || q == lesDeux) << q;
        ClearSujet();
        AddSujet(3, 1, 3, 2, 2);
        AfficheListeSujet(true, false, false, true);
        ASSERT_TRUE(IsModeSujet());
        // Switching the subject off while its list is on screen is how the test takes it. The
        // frame that follows has to close the list and put the subject back on offer, in the row
        // with nobody in front too.
        SetSujetOff(3, 1, 3, 2, 2);
        Track(razadori);
        const Strings marches = MarchesDuPas();
        EXPECT_FALSE(IsModeSujet()) << q;
        EXPECT_TRUE(IsSujetOn(3, 1, 3, 2, 2)) << q << ": it stays on offer";
        const std::string* libre = q == personne ? nullptr : q == second ? &prisonnier2 : &prisonnier1;
        EXPECT_EQ(I.etat_prisonnier1, libre == &prisonnier1 ? 1 : 0) << q;
        EXPECT_EQ(I.etat_prisonnier2, libre == &prisonnier2 ? 1 : 0) << q;
        EXPECT_EQ(GetIa(razadori), libre != nullptr) << q;
        if (libre == nullptr) {
            EXPECT_TRUE(marches.empty()) << q;
            EXPECT_TRUE(Actions(razadori).empty()) << q;
            continue;
        }
        EXPECT_EQ(marches, Strings{*libre + " pp_10geo Courir 30 1 0"}) << q;
        EXPECT_EQ(name_entite_tracker, *libre) << q;
        EXPECT_EQ(Actions(*libre), Strings{"Se leve 1"}) << q;
        EXPECT_EQ(Actions(razadori), (Strings{"Prendre sol 1", "Reculer 1"})) << q;
        for (const std::string* p : {&prisonnier1, &prisonnier2})
            Calme(*p);
        Calme(razadori);
        StopIa(razadori);
    }
}

TEST_F(GaolPrisoners, WithTheFreeingSubjectOnOfferNobodyIsSetFree)
{
    // The hero stands where a prisoner would be freed, and the subject is on, that is, not taken.
    // It alone is missing for the freeing, so it alone is what holds it back.
    DevantDe(&prisonnier1);
    SetSujetOn(3, 1, 3, 2, 2);
    Pas(2);
    EXPECT_EQ(I.etat_prisonnier1, 0);
    EXPECT_FALSE(GetIa(razadori));
}

// The limit is strict, at 400 from pp_10geo, and counts for a running prisoner alone: one in state
// 0 at 399 stays. At most one leaves per frame, so with both at 399 the states go from 1 and 1 to
// 2 and 1, the second still running.
TEST_F(GaolPrisoners, AFreedPrisonerGetsAwayWithin400OfTheWayOutAndWakesTheirGuard)
{
    struct Cas {
        const char* quoi;
        std::int32_t p1;
        float d1;
        std::int32_t p2;
        float d2;
        std::int32_t suite1, suite2;
    };
    const Cas kCas[] = {
        {"the first at 399", 1, 399, 0, 1000, 2, 0},
        {"the first at 400", 1, 400, 0, 1000, 1, 0},
        {"the second at 399", 0, 1000, 1, 399, 0, 2},
        {"both at 399: the first this frame", 1, 399, 1, 399, 2, 1},
        {"in his cell at 399", 0, 399, 0, 1000, 0, 0},
    };
    for (const Cas& c : kCas) {
        // A prisoner who got away in the row before was made inactive, so both are brought back
        // before each row.
        Active(prisonnier1);
        Active(prisonnier2);
        I.etat_lestrygon4_geole = 0;
        I.etat_prisonnier1 = c.p1;
        I.etat_prisonnier2 = c.p2;
        const auto [x, z] = Sol("pp_10geo");
        // The two are set off from the way out along different axes, so that they do not stand on
        // the same spot in the row where both are at 399.
        Port::Mets(prisonnier1, x + c.d1, z);
        Port::Mets(prisonnier2, x, z + c.d2);
        // The hero is put under the script and the tracker on the prisoner, so that the getaway
        // can be seen giving both back. In the rows without one they must stay as set here.
        RunIa(razadori);
        Track(prisonnier1);
        Pas();
        EXPECT_EQ(I.etat_prisonnier1, c.suite1) << c.quoi;
        EXPECT_EQ(I.etat_prisonnier2, c.suite2) << c.quoi;
        const bool parti = c.suite1 == 2 || c.suite2 == 2;
        EXPECT_EQ(IsActive(prisonnier1), c.suite1 != 2) << c.quoi;
        EXPECT_EQ(IsActive(prisonnier2), c.suite2 != 2) << c.quoi;
        EXPECT_EQ(I.etat_lestrygon4_geole, parti ? 1 : 0) << c.quoi;
        EXPECT_EQ(GetIa(razadori), !parti) << c.quoi;
        EXPECT_EQ(name_entite_tracker, parti ? razadori : prisonnier1) << c.quoi;
        StopIa(razadori);
    }
}

TEST_F(GaolPrisoners, WithoutAKeyTheirTalkStartsInFrontOfTheFirstWhileTheGreetingIsNext)
{
    // Three conditions are needed together: the first prisoner in front, still active, and
    // dialogue 1 next. The second, third and fourth rows each take one of them away.
    struct Cas {
        const char* quoi;
        const std::string* devant;
        bool parti;  // the first one gone
        int prochain;
        bool parole;
    };
    const Cas kCas[] = {
        {"the first, the greeting next", &prisonnier1, false, 1, true},
        {"the first, the greeting heard", &prisonnier1, false, 2, false},
        {"the second, the greeting next", &prisonnier2, false, 1, false},
        {"the first gone, the greeting next", &prisonnier1, true, 1, false},
    };
    for (const Cas& c : kCas) {
        if (c.parti)
            Desactive(prisonnier1);
        else
            Active(prisonnier1);
        DevantDe(c.devant);
        SetNumDialogue(3, 1, 3, 2, static_cast<std::uint8_t>(c.prochain));
        // The greeting is marked as played and the subject as taken, the opposite of what the talk
        // leaves behind. A talk that starts undoes both, and one that does not start leaves both
        // as set here.
        pClassDialogue->GetRepliqueOnly(3, 1, 3, 1, 3, 2)->consult = 1;
        SetSujetOff(3, 1, 3, 2, 3);
        Pas();
        EXPECT_EQ(IsModeDialogue(), c.parole) << c.quoi;
        EXPECT_EQ(IsModeSujet(), c.parole) << c.quoi;
        EXPECT_EQ(IsRepliquePlay(3, 1, 3, 1, 3, 2), !c.parole) << c.quoi;
        EXPECT_EQ(IsSujetOn(3, 1, 3, 2, 3), c.parole) << c.quoi;
        if (c.parole) {
            EXPECT_EQ(ListeAffichee(), (Ints{2, 3})) << c.quoi;
            EXPECT_EQ(pClassDialogue->bloquant, 1) << c.quoi;
            EXPECT_EQ(pClassDialogue->quit_after, 1) << c.quoi;
        }
        QuitModeSujet();
        Calme(razadori);
    }
}

TEST_F(GaolPrisoners, WhileTheGreetingIsNextTheTalkStartsAgainOnEveryFrame)
{
    DevantDe(&prisonnier1);
    SetNumDialogue(3, 1, 3, 2, 1);
    Pas();
    ASSERT_TRUE(IsModeDialogue());
    // Nothing but the event's next dialogue holds the talk back: set back
    // to the greeting, it starts again over itself, frame after frame.
    for (int i = 0; i < 3; ++i) {
        SetNumDialogue(3, 1, 3, 2, 1);
        pClassDialogue->GetRepliqueOnly(3, 1, 3, 1, 3, 2)->consult = 1;
        SetSujetOff(3, 1, 3, 2, 2);
        ClearSujet();
        Pas();
        EXPECT_FALSE(IsRepliquePlay(3, 1, 3, 1, 3, 2)) << i;
        EXPECT_EQ(ListeAffichee(), (Ints{2, 3})) << i;
        EXPECT_TRUE(IsModeDialogue()) << i;
    }
    // Played, the greeting is no longer the event's next dialogue: the
    // talk is left be.
    Port::FinDuDialogue();
    EXPECT_NE(GetNumNextDialogue(3, 1, 3, 2), 1);
    QuitModeSujet();
    Pas(2);
    EXPECT_FALSE(IsModeSujetOrDialogue());
}

TEST_F(GaolPrisoners, TheTalkTurnsTheHeroToTheFirstWithin300AndOtherwiseToTheSecond)
{
    // The second in front, a little to the hero's right; the first to his
    // left, near or far.
    for (const float ecart : {299.0f, 301.0f}) {
        Port::Mets(prisonnier2, -1000.0f, 100.0f);
        Port::Mets(razadori, -900.0f, 50.0f, "pp_10geo");
        // Puts the first prisoner at the exact distance while keeping him 200 to the side. For
        // 299: 299 squared less 200 squared is 49401, whose root is about 222.3, so he stands at x
        // -1122.3 and z -150.
        Port::Mets(prisonnier1, -900.0f - std::sqrt(ecart * ecart - 200.0f * 200.0f), 50.0f - 200.0f);
        ASSERT_NEAR(Distance(razadori, prisonnier1), ecart, 0.5f);
        ASSERT_TRUE(IsDevant(razadori, prisonnier2, 60.0f, 0.0f));
        ASSERT_FALSE(IsDevant(razadori, prisonnier1, 60.0f, 0.0f));
        // With these two subjects taken, the action key in front of the second prisoner starts the
        // talk again instead of opening a list. The turn tested here comes with that talk.
        SetSujetOff(3, 1, 3, 2, 4);
        SetSujetOff(3, 1, 3, 1, 3);
        Appuie(CIM::action);
        ASSERT_TRUE(IsModeDialogue()) << ecart;
        const Strings file = Actions(razadori);
        ASSERT_EQ(file.size(), 1u) << ecart << testing::PrintToString(file);
        EXPECT_NE(file.front().find(ecart < 300.0f ? "> p_pr1" : "> p_pr201"), std::string::npos)
            << ecart << " " << file.front();
        QuitModeSujet();
        Calme(razadori);
    }
}

TEST_F(GaolPrisoners, TheActionKeyOpensTheSubjectsOfThePrisonerInFrontWhileBothAreInTheirCells)
{
    // What the key does depends on who is in front and on the two subjects, and nothing happens
    // unless both prisoners' states are 0. In front of the second, both taken gives the talk
    // again, otherwise the list with subject 4; in front of the first it is always the longer
    // list.
    enum Suite { rien, reprise, listeDuSecond, listeDuPremier };
    struct Cas {
        const char* quoi;
        const std::string* devant;
        bool gardes, geant;  // 3.1.3.2.4 and 3.1.3.1.3 on offer
        std::int32_t p1, p2;
        Suite suite;
    };
    const Cas kCas[] = {
        {"the second, both subjects taken", &prisonnier2, false, false, 0, 0, reprise},
        {"the second, the guards on offer", &prisonnier2, true, false, 0, 0, listeDuSecond},
        {"the second, the giant on offer", &prisonnier2, false, true, 0, 0, listeDuSecond},
        {"the second, both on offer", &prisonnier2, true, true, 0, 0, listeDuSecond},
        {"the first", &prisonnier1, true, false, 0, 0, listeDuPremier},
        {"the first, both taken", &prisonnier1, false, false, 0, 0, listeDuPremier},
        {"nobody", nullptr, false, false, 0, 0, rien},
        {"the second, the first running", &prisonnier2, false, false, 1, 0, rien},
        {"the first, the second gone", &prisonnier1, true, true, 0, 2, rien},
    };
    for (const Cas& c : kCas) {
        I.etat_prisonnier1 = c.p1;
        I.etat_prisonnier2 = c.p2;
        DevantDe(c.devant);
        c.gardes ? SetSujetOn(3, 1, 3, 2, 4) : SetSujetOff(3, 1, 3, 2, 4);
        c.geant ? SetSujetOn(3, 1, 3, 1, 3) : SetSujetOff(3, 1, 3, 1, 3);
        // Subject 3 is taken beforehand so that the row with the talk can show it put back on
        // offer.
        SetSujetOff(3, 1, 3, 2, 3);
        ClearSujet();
        Appuie(CIM::action);
        EXPECT_EQ(IsModeSujet(), c.suite != rien) << c.quoi;
        EXPECT_EQ(IsModeDialogue(), c.suite == reprise) << c.quoi;
        switch (c.suite) {
        case rien:
            EXPECT_TRUE(ListeAffichee().empty()) << c.quoi;
            // Where nothing opens, the two subjects must be just as the row set them; the other
            // cases rewrite them.
            EXPECT_EQ(IsSujetOn(3, 1, 3, 2, 4), c.gardes) << c.quoi;
            EXPECT_EQ(IsSujetOn(3, 1, 3, 1, 3), c.geant) << c.quoi;
            break;
        case reprise:
            EXPECT_EQ(ListeAffichee(), (Ints{2, 3})) << c.quoi;
            EXPECT_TRUE(IsSujetOn(3, 1, 3, 2, 3)) << c.quoi;
            break;
        case listeDuSecond:
            // The guards on offer, and then neither subject any more.
            EXPECT_EQ(ListeAffichee(), Ints{4}) << c.quoi;
            EXPECT_TRUE(IsSujetOff(3, 1, 3, 2, 4)) << c.quoi;
            EXPECT_TRUE(IsSujetOff(3, 1, 3, 1, 3)) << c.quoi;
            EXPECT_EQ(pClassDialogue->bloquant, 0) << c.quoi;
            break;
        case listeDuPremier:
            // This has to be fatal, since back() below is undefined on an empty list. The list
            // gives only the last number of each subject, so the event is checked too: the 3 here
            // belongs to event 1 and is not subject 3 of event 2.
            ASSERT_EQ(ListeAffichee(), (Ints{4, 3})) << c.quoi;
            EXPECT_EQ(pClassDialogue->liste_sujet.back().evenement, 1) << c.quoi << ": the giant's";
            EXPECT_TRUE(IsSujetOn(3, 1, 3, 2, 4)) << c.quoi;
            EXPECT_TRUE(IsSujetOn(3, 1, 3, 1, 3)) << c.quoi;
            EXPECT_EQ(pClassDialogue->bloquant, 0) << c.quoi;
            break;
        }
        QuitModeSujet();
        Calme(razadori);
    }
}

// ---- The plank ----

class GaolPlank : public GaolPrisoners {
protected:
    static void DevantLaPlanche() { Devant(planche, 0.0f, -80.0f); }
    // True only while all three commands are available. A false answer says that at least one is
    // off, not that all of them are.
    static bool CommandesDInventaire()
    {
        const CIM& I = InterfaceMoteur;
        return I.configKey[CIM::epee].valide != 0 && I.configKey[CIM::inventaire].valide != 0 &&
               I.configKey[CIM::enleve_en_main].valide != 0;
    }
};

// planche_place decides the noise: from 0 it goes to 1, the noise starts and the sleeper goes to
// 20; from 1 or 2 it is kept and nobody hears. What the hero holds changes only his queue, where
// putting it away comes before taking the plank.
TEST_F(GaolPlank, OnlyTheFirstPullMakesTheNoiseThatSendsTheSleeper)
{
    enum Main { vide, epeeEnMain, autre };
    struct Cas {
        const char* quoi;
        Main main;
        std::int32_t place;
        std::int32_t p1;
        Strings file;
        bool bruit;
    };
    const std::string prend = "Prendre pot sol 1 MetEnMain p_hex x_pgl";
    const Cas kCas[] = {
        {"empty-handed", vide, 0, 0, {prend}, true},
        {"sword in hand", epeeEnMain, 0, 0, {"Rentrer epee 1 EnleveEnMain p_hex", prend}, true},
        {"a stone in hand", autre, 0, 0, {"Ranger trousse 1 EnleveEnMain p_hex", prend}, true},
        {"pulled before", vide, 1, 0, {prend}, false},
        {"laid across before", epeeEnMain, 2, 0, {"Rentrer epee 1 EnleveEnMain p_hex", prend}, false},
        {"a prisoner running", vide, 0, 1, {prend}, true},
    };
    for (const Cas& c : kCas) {
        // Each row starts with free hands and the inventory's commands on, because a pull sets the
        // first to 1 and turns the others off. Left at 1, the hero would count as carrying and the
        // next row's press would do nothing.
        I.porte_sac = 0;
        I.planche_place = c.place;
        I.etat_lestrygon1_geole = 0;
        I.etat_prisonnier1 = c.p1;
        I.SetCommandeInventaireValide(true);
        EnleveEnMain(razadori);
        if (c.main == epeeEnMain) {
            ASSERT_TRUE(MetEnMain(razadori, epee, ""));
        } else if (c.main == autre) {
            ASSERT_TRUE(MetEnMain(razadori, Inventaire(razadori).front(), ""));
        }
        DevantLaPlanche();
        Appuie(CIM::action);
        EXPECT_EQ(Actions(razadori), c.file) << c.quoi;
        EXPECT_EQ(I.porte_sac, 1) << c.quoi;
        EXPECT_FALSE(CommandesDInventaire()) << c.quoi;
        EXPECT_EQ(I.planche_place, c.place == 0 ? 1 : c.place) << c.quoi;
        EXPECT_EQ(Bruitages::Entendu(kBruitDeLaPlanche), c.bruit) << c.quoi;
        EXPECT_EQ(I.etat_lestrygon1_geole, c.bruit ? 20 : 0) << c.quoi;
        Calme(razadori);
    }
}

TEST_F(GaolPlank, ThePlankIsPulledOnlyInFrontOfItOnlyOnAPressAndNotWhileCarrying)
{
    struct Cas {
        const char* quoi;
        bool devant, appui;
        std::uint8_t porte;
    };
    // Each row takes away one condition for the pull: the place, the press, or the free hands. The
    // inventory's commands are turned on first, so that finding them on afterwards shows that no
    // part of the pull ran.
    for (const Cas c : {Cas{"beside it", false, true, 0}, Cas{"no press", true, false, 0},
                        Cas{"carrying it", true, true, 1}}) {
        I.porte_sac = c.porte;
        I.SetCommandeInventaireValide(true);
        if (c.devant)
            DevantLaPlanche();
        else
            Devant(planche, 300.0f, 0.0f);
        if (c.appui)
            Appuie(CIM::action);
        else
            Pas();
        EXPECT_TRUE(Actions(razadori).empty()) << c.quoi;
        EXPECT_EQ(I.porte_sac, c.porte) << c.quoi;
        EXPECT_EQ(I.planche_place, 0) << c.quoi;
        EXPECT_TRUE(CommandesDInventaire()) << c.quoi;
        EXPECT_FALSE(Bruitages::Entendu(kBruitDeLaPlanche)) << c.quoi;
    }
}

TEST_F(GaolPlank, OnePressOfTheActionKeyAnswersBothTheTalkAndThePlank)
{
    // The plank leaning by the second prisoner's cell.
    {
        C3DFrame at;
        at.Translation(C3DFrame::World(), V3(-1000.0f, 0.0f, 180.0f));
        IsObjet(planche)->Place(at);
    }
    // A place from which both the second prisoner and the plank are in front of the hero and the
    // first prisoner is not. The three assertions hold this down, since a small shift would leave
    // only one of the two answering the key.
    Port::Mets(razadori, -930.0f, 140.0f, prisonnier2);
    ASSERT_TRUE(IsDevant(razadori, prisonnier2, 60.0f, 0.0f));
    ASSERT_TRUE(IsDevant(razadori, planche, 60.0f, 0.0f));
    ASSERT_FALSE(IsDevant(razadori, prisonnier1, 60.0f, 0.0f));
    Appuie(CIM::action);
    // The talk does not use up the key: in the same frame the second prisoner's list opens, the
    // plank is taken and its noise sends the sleeper to 20.
    EXPECT_TRUE(IsModeSujet());
    EXPECT_EQ(ListeAffichee(), Ints{4});
    EXPECT_EQ(I.porte_sac, 1);
    EXPECT_EQ(Actions(razadori), Strings{"Prendre pot sol 1 MetEnMain p_hex x_pgl"});
    EXPECT_EQ(I.etat_lestrygon1_geole, 20);
}

TEST_F(GaolPlank, ALandingWithThePlankEndsInTheCarryingPoseOnceTheHeroStandsAndThatFrameDoesNothingElse)
{
    struct Cas {
        const char* quoi;
        std::uint8_t porte;
        std::int32_t chute;
        const char* anim;
        std::int32_t suite;
        const char* suiteAnim;
        bool pose;  // the use key puts the plank down in the same frame
    };
    // chute_objet goes to 1 when a hero carrying the plank is in the landing pose, and stays there
    // until he stands. Then it goes back to 0 and the pose becomes "pause pot". Only in that frame
    // is the use key left unanswered; in the other rows with the plank it still puts it down.
    const Cas kCas[] = {
        {"landing with it", 1, 0, "reception", 1, "reception", true},
        {"landing without it", 0, 0, "reception", 0, "reception", false},
        {"landed, still landing", 1, 1, "reception", 1, "reception", true},
        {"landed, standing", 1, 1, "pause", 0, "pause pot", false},
        {"carrying, standing", 1, 0, "pause", 0, "pause", true},
    };
    for (const Cas& c : kCas) {
        I.porte_sac = c.porte;
        I.chute_objet = c.chute;
        // In front of the place to put it down, the use key pressed.
        Devant("t_pose_pgl", 0.0f, -80.0f);
        ASSERT_TRUE(GoPersoObjetEtat(razadori, c.anim, false)) << c.quoi;
        Appuie(CIM::utiliser);
        EXPECT_EQ(I.chute_objet, c.suite) << c.quoi;
        EXPECT_EQ(GetPersoAnim(razadori), c.suiteAnim) << c.quoi;
        EXPECT_EQ(Actions(razadori).size(), c.pose ? 1u : 0u) << c.quoi;
        Calme(razadori);
    }
}

TEST_F(GaolPlank, TheUseKeyStrikesWithTheSwordOrLaysThePlankAcrossOrPutsItDown)
{
    enum Suite { rien, coup, enTravers, aTerre };
    struct Cas {
        const char* quoi;
        bool epeeEnMain;
        std::uint8_t porte;
        const char* ou;     // the hero's trigger (in its middle) or "" elsewhere
        const char* face;   // the entity he faces
        bool occupe;        // something queued on the hero
        Suite suite;
    };
    // The sword's blow needs no particular place. Laying the plank across needs the trigger and
    // the right facing, putting it down needs the second place, and anything already queued on the
    // hero stops both the blow and the laying across.
    const Cas kCas[] = {
        {"sword in hand", true, 0, "", "pp_08geo", false, coup},
        {"sword in hand, busy", true, 0, "", "pp_08geo", true, rien},
        {"carrying, across the gap, facing it", false, 1, "t_pose_planche", "pp_08geo", false, enTravers},
        {"carrying, across the gap, facing away", false, 1, "t_pose_planche", "t_pose_pgl", false, rien},
        {"carrying, busy", false, 1, "t_pose_planche", "pp_08geo", true, rien},
        {"carrying, at the second place", false, 1, "pgl", "t_pose_pgl", false, aTerre},
        {"carrying, elsewhere", false, 1, "", "pp_08geo", false, rien},
        {"empty-handed, across the gap", false, 0, "t_pose_planche", "pp_08geo", false, rien},
    };
    for (const Cas& c : kCas) {
        I.porte_sac = c.porte;
        I.planche_place = 1;
        // These start at values that the results change: a blow clears bool_hero_tape, and laying
        // the plank across turns its collision on and takes planche_place from 1 to 2. In the rows
        // without a result they must stay.
        I.bool_hero_tape = 1;
        I.SetCommandeInventaireValide(c.porte == 0);
        StopCollision(planche);
        EnleveEnMain(razadori);
        if (c.epeeEnMain) {
            ASSERT_TRUE(MetEnMain(razadori, epee, ""));
        }
        // "pgl" is a mark of this table and not a trigger's name: the hero is then put 80 in front
        // of t_pose_pgl, not in the middle of a trigger.
        if (std::string(c.ou) == "pgl") {
            Devant("t_pose_pgl", 0.0f, -80.0f);
        } else if (*c.ou != '\0') {
            const auto [x, z] = Sol(c.ou);
            Port::Mets(razadori, x, z, c.face);
        } else {
            Port::Mets(razadori, 1000.0f, 1000.0f, c.face);
        }
        if (c.occupe)
            SendPersoObjetCommande(razadori, "Marcher", 1, false);
        // In the busy rows the queue already holds the walk, so "nothing happens" means an
        // unchanged queue and not an empty one.
        const Strings avant = Actions(razadori);
        Appuie(CIM::utiliser);
        const Strings file = Actions(razadori);
        switch (c.suite) {
        case rien:
            EXPECT_EQ(file, avant) << c.quoi;
            EXPECT_EQ(I.porte_sac, c.porte) << c.quoi;
            EXPECT_EQ(I.bool_hero_tape, 1) << c.quoi;
            EXPECT_EQ(CommandesDInventaire(), c.porte == 0) << c.quoi;
            EXPECT_EQ(I.planche_place, 1) << c.quoi;
            break;
        case coup:
            ASSERT_EQ(file, Strings{"Combattre 1 [flag]"}) << c.quoi;
            EXPECT_EQ(I.bool_hero_tape, 0) << c.quoi;
            // The printed queue shows only that an entry has a flag. Comparing the toggle itself
            // proves that the blow is tied to bool_hero_tape, which has just been cleared, and not
            // to some other flag.
            EXPECT_EQ(IsPerso(razadori)->liste_action.back().bascule, Bascule(I.bool_hero_tape)) << c.quoi;
            break;
        case enTravers:
            EXPECT_EQ(file, Strings{"Pose pot 1 PoseObjetLieu p_hex x_pgl t_planche"}) << c.quoi;
            EXPECT_EQ(I.porte_sac, 0) << c.quoi;
            EXPECT_TRUE(CommandesDInventaire()) << c.quoi;
            EXPECT_NE(IsObjet(planche)->IsCollision(), 0) << c.quoi;
            EXPECT_EQ(I.planche_place, 2) << c.quoi;
            break;
        case aTerre:
            EXPECT_EQ(file, Strings{"Pose pot 1 PoseObjetLieu p_hex x_pgl t_pose_pgl"}) << c.quoi;
            EXPECT_EQ(I.porte_sac, 0) << c.quoi;
            EXPECT_TRUE(CommandesDInventaire()) << c.quoi;
            // Put down, the plank keeps its collision off and planche_place at 1, unlike laid
            // across. Its next pull will therefore be silent, but it does not count as a way over.
            EXPECT_EQ(IsObjet(planche)->IsCollision(), 0) << c.quoi;
            EXPECT_EQ(I.planche_place, 1) << c.quoi;
            break;
        }
        Calme(razadori);
    }
}

TEST_F(GaolPlank, PutDownThePlankFreesTheHerosHandsAndIsTakenUpAgainWithoutANoise)
{
    DevantLaPlanche();
    Appuie(CIM::action);
    ASSERT_EQ(I.porte_sac, 1);
    ASSERT_EQ(I.etat_lestrygon1_geole, 20);
    EXPECT_TRUE(Bruitages::Entendu(kBruitDeLaPlanche));
    // The sleeper is put back to sleep by hand. If the second pull made its noise he would go to
    // 20 again, so the 0 checked at the end proves that it did not.
    I.etat_lestrygon1_geole = 0;
    Calme(razadori);

    Devant("t_pose_pgl", 0.0f, -80.0f);
    Appuie(CIM::utiliser);
    EXPECT_EQ(Actions(razadori), Strings{"Pose pot 1 PoseObjetLieu p_hex x_pgl t_pose_pgl"});
    EXPECT_EQ(I.porte_sac, 0);
    EXPECT_TRUE(CommandesDInventaire());
    Calme(razadori);
    // Put down, the use key does nothing more.
    Appuie(CIM::utiliser);
    EXPECT_TRUE(Actions(razadori).empty());

    DevantLaPlanche();
    Appuie(CIM::action);
    EXPECT_EQ(Actions(razadori), Strings{"Prendre pot sol 1 MetEnMain p_hex x_pgl"});
    EXPECT_EQ(I.porte_sac, 1);
    EXPECT_FALSE(CommandesDInventaire());
    EXPECT_EQ(I.planche_place, 1);
    EXPECT_FALSE(Bruitages::Entendu(kBruitDeLaPlanche));
    EXPECT_EQ(I.etat_lestrygon1_geole, 0);
}

// ---- The gaol on the game's frame loop ----

class GaolWalkthrough : public ::testing::Test {
protected:
    // The story starts one sequence earlier, in the town, so that entering the gaol is played too.
    // No dialogue, prisoner or guard is set by hand here; what the gaol does comes from the
    // frames.
    GaolWalkthrough()
    {
        iPort.MiseEnPlace();
        LoadDecor("LES", &I);
        I.sequence = 2;
        I.evenement = 1;
        // At the town's gaol door, out of its guards' sight.
        Port::Mets(razadori, -3000.0f, 1000.0f);
        I.SaveAllCommandeState();
        iPort.Messages().ClearLines();
    }
    // Plays frames until the condition holds and tells whether it did. The limit keeps a story
    // that is stuck from running for ever: the step then fails instead.
    bool Jusqua(const std::function<bool()>& condition, int limite = 600) { return iPort.Jusqua(condition, limite); }

    Palan iPalan;
    // iPort refers into iPalan, and members are built in the order in which they are declared, so
    // iPalan has to stay above it.
    Port& iPort = iPalan.Monde();
    CIM& I = InterfaceMoteur;
};

// This is a macro because a failed ASSERT returns only from the function it stands in: in a helper
// the test would run on. The lambda captures by reference, so the condition is worked out anew
// each time. A failure prints the condition's text and the story as it stands.
#define ETAPE(condition) ASSERT_TRUE(Jusqua([&] { return (condition); })) << #condition << "\n" << Histoire()

TEST_F(GaolWalkthrough, FromTheTownsDoorThroughThePrisonersTalkSavedAndLoadedToTheCapture)
{
    const audiotest::StoryMusic musiques({44});
    // Putting the hero in the door's trigger changes the decor by itself, which is checked before
    // this test asks for a frame. The sequence is waited for, as it follows in the frames after.
    Place("t_geoles01", razadori);
    ASSERT_EQ(I.decors, "GEO");
    ETAPE(I.sequence == 3);
    EXPECT_TRUE(IsMusiquePlaying(44));
    // The gaol lights its torches, an effect this world does not have.
    iPort.Messages().Expect("CEffetsScriptLexico() :");
    iPort.Frame(5);
    EXPECT_EQ(I.etat_lestrygon1_geole, 0);
    EXPECT_EQ(I.etat_lestrygon4_geole, 0);
    EXPECT_EQ(I.etat_lestrygon8_geole, 0);

    // In front of the first prisoner, his greeting, then their subjects.
    Port::Mets(razadori, -920.0f, 0.0f, prisonnier1);
    ETAPE(IsModeDialogue());
    // The greeting is ended by the test, and the list that came up with it has to remain. Being
    // played also means that it is no longer the next dialogue, so the five frames below must not
    // start it again.
    Port::FinDuDialogue();
    ETAPE(IsModeSujet() && !IsModeDialogue());
    EXPECT_EQ(ListeAffichee(), (Ints{2, 3}));
    iPort.Frame(5);
    EXPECT_TRUE(IsModeSujet()) << "the greeting is not heard again";

    // The player asks who he is.
    Prend(2, 3);
    iPort.Frame(3);
    EXPECT_EQ(I.etat_prisonnier1, 0);

    // Saved and loaded in front of him: the story goes on as it stood.
    {
        const std::string histoire = Histoire(), bloc = Bloc();
        // The story is wiped before the load, so that what is compared afterwards comes out of the
        // saved block and is not left over in memory. Saving again and comparing the blocks also
        // covers state that the story's text does not print.
        I.Init();
        ASSERT_TRUE(Charge(bloc));
        I.Mode(CIM::kModeJeu);
        EXPECT_EQ(Histoire(), histoire);
        EXPECT_EQ(Bloc(), bloc);
    }

    // He sets him free: the prisoner gets up and runs for the way out.
    Prend(2, 2);
    ETAPE(I.etat_prisonnier1 == 1);
    EXPECT_EQ(I.etat_prisonnier2, 0);
    EXPECT_TRUE(GetIa(razadori));
    ETAPE(IsEnDeplacement(prisonnier1));
    EXPECT_EQ(GetEntitePoursuivie(prisonnier1), "pp_10geo");
    // The figures walk on the spot, so he would never come within 400 of the way out by himself.
    // The test puts him there, and the frames that follow see him gone.
    Arrive(prisonnier1, "pp_10geo");
    ETAPE(I.etat_prisonnier1 == 2);
    EXPECT_FALSE(IsActive(prisonnier1));

    // Their guard wakes, gets up and runs at the hero; there, the capture
    // fades in.
    ETAPE(I.etat_lestrygon4_geole == 2);
    // He runs because the hero is far enough: the hero at (-920, 0) and the guard at (-1000, -600)
    // are about 605 apart, beyond the 300 at which he would only get up.
    EXPECT_EQ(Destination(lestrygon4_geole), razadori);
    Arrive(lestrygon4_geole, razadori);
    ETAPE(I.etat_lestrygon4_geole == 3);
    // One prisoner has left, his state being 2, so the guard takes the capture's way and does not
    // shoot. This is also why GameOver is still 0 at the end.
    EXPECT_FALSE(Tire(lestrygon4_geole));
    EXPECT_TRUE(bfadein);
    EXPECT_EQ(I.sequence, 3);
    Port::FinDesFondus();
    ETAPE(I.sequence == 4);
    EXPECT_EQ(I.evenement, 1);
    EXPECT_EQ(I.jour, 0);
    EXPECT_EQ(I.etat_anthipathes, 0);
    EXPECT_EQ(I.etat_lestrygon4_geole, 0);
    EXPECT_EQ(GetPersoAnim(lestrygon4_geole), "dort");
    EXPECT_EQ(I.GameOver, 0);
    // The rest of the gaol slept through it.
    EXPECT_EQ(I.etat_prisonnier2, 0);
    // The other guards are checked last, after the whole walk: nothing on the way from the door to
    // the capture may have set off their machines.
    for (const std::int32_t etat : {I.etat_lestrygon1_geole, I.etat_lestrygon6_geole, I.etat_lestrygon7_geole,
                                    I.etat_lestrygon8_geole})
        EXPECT_EQ(etat, 0);
    EXPECT_TRUE(iPort.Messages().HasLine(" fir.eff Fichier script introuvable !!"));
}

} // namespace
