/*
 * Saves running effects to a temporary file through SaveEffetsPermanents, reads the same bytes
 * back through LoadEffetsPermanents and compares the restored objects, numbers and log lines. The
 * saved data is held as byte vectors, so that a test can compare two saves, check the layout or
 * damage a copy. Teardown comes between save and load and deletes the definitions with their
 * objects: pointers taken before it are dead, and effects must be looked up again by name. Loaded
 * instances are numbered afresh from 0, so numbers held elsewhere have to be remapped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "game/common/saved_game_io.h"
#include "game/entities/effects.h"
#include "game/entities/objet_effets.h"
#include "game/state/interface_moteur.h"
#include "tests/game/entities/effects_support.h"

using namespace Vezaziz;

namespace {

// Put before each schedule below, because the schedules play feu and a definition has to stand in
// the same script text as its use.
const char* const kFeu = "MAPPING :: feu { NumberOfTextures = 4 SizeX = 4 SizeY = 1 SizeTextureX = 1 "
                         "SizeTextureY = 1 Duree = 8 }\n";

// The bytes of a file written by f.
template <class F>
std::vector<std::uint8_t> Bytes(F&& f)
{
    std::FILE* file = std::tmpfile();
    f(file);
    // The position after f is the length of the file, which holds as long as f writes straight on
    // and leaves the position at the end.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::ftell(file)));
    std::rewind(file);
    if (!bytes.empty()) {
        EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), file), bytes.size());
    }
    std::fclose(file);
    return bytes;
}

// f reading those bytes.
template <class F>
bool Read(const std::vector<std::uint8_t>& bytes, F&& f)
{
    std::FILE* file = std::tmpfile();
    // Empty input still gives f an open file, already at its end; the truncation test relies on
    // this for its cut at 0.
    if (!bytes.empty())
        std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
    const bool ok = f(file);
    std::fclose(file);
    return ok;
}

class EffectRecords : public effects_test::World {
protected:
    EffectRecords()
    {
        iModels.Add("torche", {{"HEX_flamme"}});
        iModels.Add("socle", {{"_repere_"}});
        iModels.Add("heros", {{"lhMbassin", "_repere_", "lhDmain"}});
        // Two object lines, so an instance of torche owns two objects: front() in the tests is
        // x_flamme and back() is x_braise. Both schedules loop without end, which makes the effect
        // one that is saved.
        Script("torche.eff", "torche = OBJET\n torche x_flamme feu\n torche x_braise braise\n");
        Script("feu.ses", std::string(kFeu) + "main :: HEX_flamme { loop ( ) { feu ( 30 ) ; } ; }");
        Script("braise.ses", std::string(kFeu) + "main :: HEX_flamme { loop ( ) { feu ( 30 ) ; } ; }");
        // Its schedule has no loop, so a running etincelle must be left out of the block.
        Script("etincelle.eff", "etincelle = OBJET\n torche x_etincelle court\n");
        Script("court.ses", std::string(kFeu) + "main :: HEX_flamme { feu ( 30 ) ; }");
        Script("aura.eff", "aura = PERSO aura");
        Script("aura.ses", std::string(kFeu) + "main { loop ( ) { feu ( 30 ) ; } ; }");
    }

    // What the saved-game loader does before the effects block: every
    // effect definition goes, and their objects.
    static void Teardown() { CEffets::DeleteAll(); }

    static C3DFrame At(float x, float y, float z, const CQuaternion& q = CQuaternion())
    {
        C3DFrame frame;
        frame.Translation(C3DFrame::World(), CT3DVector<float>(x, y, z));
        frame.Rotation(C3DFrame::World(), q);
        return frame;
    }
    static std::vector<std::uint8_t> Block()
    {
        return Bytes([](std::FILE* f) { EXPECT_TRUE(SaveEffetsPermanents(f)); });
    }
    static bool Load(const std::vector<std::uint8_t>& bytes) { return Read(bytes, LoadEffetsPermanents); }
};

TEST_F(EffectRecords, ALoopingEffectComesBackAtItsPlacements)
{
    CEffets* torche = CEffets::GetEffectName("torche");
    ASSERT_TRUE(torche->IsLooping());
    const CQuaternion quart(CT3DVector<float>(0.0f, 1.0f, 0.0f), 1.5707964f);
    const int n = torche->Start(At(10.0f, 20.0f, 30.0f, quart));
    // The second object has moved on its own.
    const std::list<CObjet*> objets = torche->GetObjetsEffet(n);
    // Both objects started at (10, 20, 30). Moving one of them shows that the file holds a
    // placement per object and not the frame given to Start: after the load the first is still at
    // x = 10 and the second at x = -5.
    objets.back()->GetPivotPrincipal()->Translation(C3DFrame::World(), CT3DVector<float>(-5.0f, 0.0f, 7.0f));

    const std::vector<std::uint8_t> saved = Block();
    Teardown();
    EXPECT_EQ(liste_objet, nullptr) << "the effect objects went with their definition";
    ASSERT_TRUE(Load(saved));
    // The old torche pointer died in Teardown, so the definition is asked for again by name.
    CEffets* reloaded = CEffets::GetEffectName("torche");
    ASSERT_NE(reloaded, nullptr);
    EXPECT_TRUE(reloaded->IsActif(0)) << "restarted under a new number";
    const std::list<CObjet*> again = reloaded->GetObjetsEffet(0);
    ASSERT_EQ(again.size(), 2u);
    const CT3DVector<float> first = again.front()->GetPivotPrincipal()->Translation(C3DFrame::World());
    EXPECT_NEAR(first.iC[0], 10.0f, 1e-4);
    EXPECT_NEAR(first.iC[2], 30.0f, 1e-4);
    const CQuaternion q = again.front()->GetPivotPrincipal()->Rotation(C3DFrame::World());
    // A quaternion and its negative are the same rotation, so the sign may differ after the load
    // and magnitudes are compared.
    EXPECT_NEAR(std::fabs(q.iC[1]), std::fabs(quart.iC[1]), 1e-5);
    EXPECT_NEAR(again.back()->GetPivotPrincipal()->Translation(C3DFrame::World()).iC[0], -5.0f, 1e-4);
    EXPECT_TRUE(iMessages.HasLine(" Chargement de l'instance 0 de l'effet torche : ok "));

    // The file read back writes the same file.
    EXPECT_EQ(Block(), saved);
}

TEST_F(EffectRecords, TheBlockFraming)
{
    CEffets* torche = CEffets::GetEffectName("torche");
    torche->Start(At(1.0f, 2.0f, 3.0f));
    CEffets* etincelle = CEffets::GetEffectName("etincelle");
    etincelle->Start(At(0.0f, 0.0f, 0.0f));
    ASSERT_FALSE(etincelle->IsLooping());
    const std::vector<std::uint8_t> saved = Block();
    // i32 1, the name, u32 one instance, i32 0, u8 placed, two placements of
    // 28 bytes, the instance's marker, then the block's marker.
    const std::size_t marker = 16;
    // In numbers: 4 + 9 + 4 + 4 + 1 + 56 + 16 + 16 = 110 bytes. The name takes 2 bytes of length
    // and 7 for "torche" with its closing zero.
    ASSERT_EQ(saved.size(), 4u + (2 + 7) + 4 + 4 + 1 + 2 * 28 + marker + marker);
    EXPECT_EQ(saved[0], 1);
    // A marker is written like a name: the length 14 in two bytes, low byte first, then 13
    // characters and a zero, 16 bytes in all.
    const std::vector<std::uint8_t> chunk = {0x0E, 0x00, 'C', 'h', 'u', 'n', 'k', ' ', 'd',
                                             'e',  ' ',  't', 'e', 's', 't', 0x00};
    EXPECT_TRUE(std::equal(chunk.begin(), chunk.end(), saved.end() - 16));
    EXPECT_TRUE(std::equal(chunk.begin(), chunk.end(), saved.end() - 32));
    EXPECT_TRUE(iMessages.HasLine("Nom de l'effet : etincelle ==> Effet temporaire !!"));
    EXPECT_TRUE(iMessages.HasLine("Nom de l'effet : torche ==> Effet permanent !! "));

    // A stopped effect is not kept either.
    torche->Stop();
    const std::vector<std::uint8_t> none = Block();
    // The definition is still there but has no running instance, so 20 bytes remain: a count of 0
    // and the block's own marker.
    ASSERT_EQ(none.size(), 4u + marker);
    EXPECT_EQ(none[0], 0);
}

TEST_F(EffectRecords, AnAttachedInstanceComesBackOnItsFather)
{
    Cible("x_cible", "socle");
    CEffets* torche = CEffets::GetEffectName("torche");
    torche->Start("x_cible", "HEX_haut", true);
    const std::vector<std::uint8_t> saved = Block();
    EXPECT_TRUE(iMessages.HasLine("Entite p\xe8re = x_cible - Frame = HEX_haut"));
    Teardown();
    // Nothing makes x_cible again before the load: it is not an effect object, so it outlives
    // Teardown and the instance can be attached to it by name.
    ASSERT_TRUE(Load(saved));
    CEffets* reloaded = CEffets::GetEffectName("torche");
    const std::list<CObjet*> objets = reloaded->GetObjetsEffet(0);
    ASSERT_EQ(objets.size(), 2u);
    EXPECT_EQ(objets.front()->entite_pere, "x_cible");
    EXPECT_EQ(objets.front()->frame_attache, "HEX_haut");
    EXPECT_EQ(Block(), saved);
}

TEST_F(EffectRecords, ACharacterRecordHasNoMarker)
{
    Personnage("p_heros", "heros");
    CEffets* aura = CEffets::GetEffectName("aura");
    // The schedule of aura is an endless loop and IsLooping still answers false, so the record is
    // taken from SaveEffect directly and not from a block.
    ASSERT_TRUE(aura->IsLooping() == false) << "only object effects know they loop";
    aura->Start("p_heros", "", false);
    const std::vector<std::uint8_t> record = Bytes([&](std::FILE* f) { EXPECT_TRUE(aura->SaveEffect(f)); });
    // 18 bytes: a count of 1, a zero i32, the length 8 in two bytes, then "p_heros" and its
    // closing zero. An object effect's record would end with a marker here.
    const std::vector<std::uint8_t> expected = {1, 0, 0, 0, 0, 0, 0, 0, 8, 0, 'p', '_', 'h', 'e', 'r', 'o', 's', 0};
    EXPECT_EQ(record, expected);
    aura->Stop();
    ASSERT_TRUE(Read(record, [&](std::FILE* f) { return aura->LoadEffect(f); }));
    // The definition was not deleted this time, so its numbering goes on: the first start had 0
    // and the loaded instance gets 1.
    EXPECT_TRUE(aura->IsActif(1));
    EXPECT_TRUE(Perso("p_heros")->HaveSpecialEffect());
}

TEST_F(EffectRecords, SavedNumbersFollowTheirInstances)
{
    CEffets* torche = CEffets::GetEffectName("torche");
    for (int i = 0; i < 4; ++i)
        torche->Start(At(static_cast<float>(i), 0.0f, 0.0f));
    torche->Stop(0);
    torche->Stop(2);
    const std::vector<std::uint8_t> saved = Block();
    Teardown();
    ASSERT_TRUE(Load(saved));
    // Numbers kept in the game state become the new ones, or none.
    int torches = 3, autre = 1, rien = -1, inconnu = 3;
    // Instances 1 and 3 were running at the save and came back as 0 and 1, so 3 becomes 1 and 1
    // becomes 0. The name is matched without regard to case. A number of -1 stays, and a name that
    // is no saved effect, such as feu, gives -1.
    CEffets::RemapInstance("TORCHE", torches);
    CEffets::RemapInstance("torche", autre);
    CEffets::RemapInstance("torche", rien);
    CEffets::RemapInstance("feu", inconnu);
    EXPECT_EQ(torches, 1);
    EXPECT_EQ(autre, 0);
    EXPECT_EQ(rien, -1);
    EXPECT_EQ(inconnu, -1);
    CEffets* reloaded = CEffets::GetEffectName("torche");
    // Instance 3 was started at x = 3, so finding x = 3 under the new number proves that it leads
    // to the same instance and not just to a valid one.
    EXPECT_NEAR(reloaded->GetObjetsEffet(torches).front()->GetPivotPrincipal()->Translation(C3DFrame::World()).iC[0],
                3.0f, 1e-5);
}

TEST_F(EffectRecords, TheGameStateFollowsItsTorchesThroughALoad)
{
    Script("fir.eff", "fir = OBJET\n torche x_fir feu\n");
    CEffets* fir = CEffets::GetEffectName("fir");
    fir->Start(At(0.0f, 0.0f, 0.0f));
    fir->Start(At(1.0f, 0.0f, 0.0f));
    fir->Stop(0);
    CInterfaceMoteur& etat = InterfaceMoteur;
    // Instance 1 of fir is the one left running and comes back as 0. Load itself must rewrite
    // these fields, since the test makes no call to RemapInstance.
    etat.idEffTorcheQGN = 1;   // burning
    etat.idEffTorcheALE = 0;   // stopped before the save
    etat.idEffetCristal3 = 1;  // an effect that was not saved
    etat.no_fx1 = -1;
    const std::vector<std::uint8_t> saved = Block();
    Teardown();
    ASSERT_TRUE(Load(saved));
    fir = CEffets::GetEffectName("fir");
    EXPECT_EQ(etat.idEffTorcheQGN, 0) << "the torch runs under its new number";
    EXPECT_TRUE(fir->IsActif(etat.idEffTorcheQGN)) << "the decor sees it burn and lights no second one";
    EXPECT_EQ(etat.idEffTorcheALE, -1);
    EXPECT_EQ(etat.idEffetCristal3, -1);
    EXPECT_EQ(etat.no_fx1, -1);
    // InterfaceMoteur is global and outlives the test, so the numbers are cleared for whatever
    // runs after it.
    etat.idEffTorcheQGN = etat.idEffTorcheALE = etat.idEffetCristal3 = -1;
}

TEST_F(EffectRecords, TruncatedAndCorruptBlocksFailCleanly)
{
    CEffets* torche = CEffets::GetEffectName("torche");
    torche->Start(At(1.0f, 2.0f, 3.0f));
    Cible("x_cible", "socle");
    torche->Start("x_cible", "", true);
    const std::vector<std::uint8_t> saved = Block();
    // Cuts at each length from 0 to one byte short of the whole, through a placed instance, an
    // attached one and the markers. Teardown comes first in each round, so that effects left by
    // the round before cannot affect the next.
    for (std::size_t cut = 0; cut < saved.size(); ++cut) {
        Teardown();
        EXPECT_FALSE(Load(std::vector<std::uint8_t>(saved.begin(), saved.begin() + static_cast<long>(cut)))) << cut;
    }
    // A marker that does not match.
    std::vector<std::uint8_t> wrong = saved;
    // The last 16 bytes are the block's marker, so this byte lies in the marker of the last
    // instance, at offset 12 of 16. Flipping 0x20 turns the first 'e' of "test" into 'E': a
    // difference of case alone must be refused.
    wrong[wrong.size() - 20] ^= 0x20;
    Teardown();
    EXPECT_FALSE(Load(wrong));
    EXPECT_TRUE(iMessages.HasLine("Probl\xe8me de chargement des effets!!"));
    // Counts beyond reason.
    Teardown();
    // Low byte first, this is a count of 2147483647 effects with no data behind it. The block
    // further down has a good name followed by 4294967295 instances.
    EXPECT_FALSE(Load({0xFF, 0xFF, 0xFF, 0x7F}));
    Teardown();
    EXPECT_FALSE(Load({1, 0, 0, 0, 7, 0, 't', 'o', 'r', 'c', 'h', 'e', 0, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST_F(EffectRecords, NamesFromTheFileAreCheckedBeforeAFileIsOpened)
{
    // One effect whose name has 11 bytes: the ten characters of ..\auraxyz and a zero.
    const std::vector<std::uint8_t> block = {1, 0, 0, 0, 11, 0, '.', '.', '\\', 'a', 'u', 'r', 'a', 'x', 'y', 'z', 0};
    EXPECT_FALSE(Load(block));
    iMessages.Expect("CEffets() : nom d'effet invalide : ..\\auraxyz");
    EXPECT_TRUE(iMessages.HasLine("Effet ..\\auraxyz non charg\xe9 !!"));
    for (const std::string& line : iMessages.Lines())
        EXPECT_EQ(line.find("bufferName"), std::string::npos) << line;
}

} // namespace
