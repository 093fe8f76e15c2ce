/*
 * Writes the characters and objects of a small world to temporary files, reads them back, and
 * checks that nothing is lost and that bad input is refused. SaveWorldIn and LoadWorld are mirror
 * images: creation, state, sort pointers, type bindings and links must come in the same order on
 * both sides. The Records fixture first fills its entities with queued actions, an inventory, a
 * path and renamed textures, so that the records have something to carry. Other tests cut records
 * short, flip bits in them or read single sections by hand.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "game/common/saved_game_io.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/record_io.h"
#include "game/entities/script_actions.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_inventory.h"
#include "game/state/interface_moteur.h"
#include "game/world/recherche_chemin.h"
#include "platform/host/random.h"
#include "tests/game/entities/motion_support.h"
#include "tests/game/world/world_test_support.h"
#include "tests/support/fixtures.h"
#include "tests/support/scenario_harness.h"

using namespace Vezaziz;
using motiontest::V3;

namespace {

// unique_ptr calls its deleter only for a non-null pointer, so fclose is not reached with null.
// Closing a tmpfile also removes it.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File FileOf(const std::string& bytes)
{
    File f(std::tmpfile());
    std::fwrite(bytes.data(), 1, bytes.size(), f.get());
    // Back to the first byte, where the reader has to start.
    std::rewind(f.get());
    return f;
}

// Runs a writer on a temporary file and returns what it wrote. A writer that reports failure fails
// the test here.
template <class Write>
std::string BytesOf(Write&& write)
{
    File f(std::tmpfile());
    EXPECT_TRUE(write(f.get()));
    // The position after the last write is the size of the record.
    const long size = std::ftell(f.get());
    std::rewind(f.get());
    std::string bytes(static_cast<std::size_t>(size), '\0');
    EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), f.get()), bytes.size());
    return bytes;
}

// The entities cover different cases: an object to carry, an inactive character, a turned chest,
// and a lamp that is absent and so has no type bound.
constexpr const char* kWorld = R"(
decor PAG
waypoint pp_00pag 0 0 0 radius 10
waypoint pp_01pag 0 0 -300 radius 10
link pp_00pag pp_01pag
perso p_hex hex PAG 0 0 0 yaw 30
perso p_bob hex PAG 200 0 -50 inactive
objet x_epee epee PAG 10 0 0
objet x_coffre coffre PAG 50 0 -100 yaw 90
objet x_lampe lampe PAG 0 0 0 absent
)";

// Every section of the characters and objects, in the saved game's order;
// the types are bound again objects first, or, as the saved game does,
// characters first.
bool SaveWorldIn(std::FILE* f, bool persosFirst)
{
    // Both lists must hold at least one entity, since the walks start from their global pointers.
    std::uint16_t persos = 0, objets = 0;
    for (CPerso* p = liste_perso->GetFirst(); p != nullptr; p = p->GetNext())
        ++persos;
    for (CObjet* o = liste_objet->GetFirst(); o != nullptr; o = o->GetNext())
        ++objets;
    // Each count goes before its section. Once a step fails, ok stays false and the && keeps the
    // later ones from writing.
    bool ok = SaveShort(objets, f);
    for (CObjet* o = liste_objet->GetFirst(); o != nullptr; o = o->GetNext())
        ok = ok && o->savecreate(f);
    ok = ok && SaveShort(persos, f);
    for (CPerso* p = liste_perso->GetFirst(); p != nullptr; p = p->GetNext())
        ok = ok && p->savecreate(f);
    // The count is written a second time because the states form a section of their own, after
    // every entity has been created.
    ok = ok && SaveShort(persos, f);
    for (CPerso* p = liste_perso->GetFirst(); p != nullptr; p = p->GetNext())
        ok = ok && p->save(f);
    ok = ok && SaveShort(objets, f);
    for (CObjet* o = liste_objet->GetFirst(); o != nullptr; o = o->GetNext())
        ok = ok && o->save(f);
    // Sort pointers, bindings and links refer to entities by now known to the reader, so they
    // follow the creation and state sections.
    if (!(ok && saveobjetpointeurtri(f) && savepersopointeurtri(f)))
        return false;
    const bool bindings = persosFirst ? updatesaveperso(f) && updatesaveobjet(f)
                                      : updatesaveobjet(f) && updatesaveperso(f);
    return bindings && savelinkobjet(f) && savelinkperso(f);
}

bool SaveWorld(std::FILE* f) { return SaveWorldIn(f, false); }
bool SaveWorldPersosFirst(std::FILE* f) { return SaveWorldIn(f, true); }

// Leaves references taken earlier dangling, the fixture's hex and bob among them. Tests that go on
// after this fetch their entities again by name.
void DeleteWorld()
{
    while (liste_perso != nullptr)
        liste_perso->Supprime(&liste_perso);
    while (liste_objet != nullptr)
        liste_objet->Supprime(&liste_objet);
}

// persosFirst must have the value the bytes were written with, because it decides which binding
// section is read first. The data must create at least one character and one object, as the later
// loops start from the lists.
bool LoadWorld(std::FILE* f, bool persosFirst = false)
{
    std::uint16_t n = 0;
    bool ok = LoadShort(n, f);
    for (unsigned i = 0; ok && i < n; ++i)
        ok = CObjet_loadcreate(f);
    ok = ok && LoadShort(n, f);
    for (unsigned i = 0; ok && i < n; ++i)
        ok = CPerso_loadcreate(f);
    ok = ok && LoadShort(n, f);
    // States are read in list order, so creation has to rebuild the list in the order in which it
    // was saved.
    for (CPerso* p = liste_perso->GetFirst(); ok && p != nullptr; p = p->GetNext())
        ok = p->load(f);
    ok = ok && LoadShort(n, f);
    for (CObjet* o = liste_objet->GetFirst(); ok && o != nullptr; o = o->GetNext())
        ok = o->load(f);
    if (!(ok && loadobjetpointeurtri(f) && loadpersopointeurtri(f)))
        return false;
    const bool bindings = persosFirst ? updateloadperso(f) && updateloadobjet(f)
                                      : updateloadobjet(f) && updateloadperso(f);
    return bindings && loadlinkobjet(f) && loadlinkperso(f);
}

// A world whose entities have been given contents for most parts of a record; hex and bob stay
// valid until DeleteWorld.
class Records : public ::testing::Test {
protected:
    Records() : hex(world.Perso("p_hex")), bob(world.Perso("p_bob"))
    {
        // Some of everything a record holds.
        AddObjetInventaire("p_hex", "x_epee", "");
        MetEnMain("p_hex", "x_epee", "");
        // The flag to toggle has to be a story variable, here a field of InterfaceMoteur, because
        // a record stores its index and not its address.
        SendPersoObjetCommande("p_hex", "Action", 2, false, "Track", "x_coffre", "", "", "", "",
                               reinterpret_cast<bool*>(&InterfaceMoteur.cailloux_vol));
        SendPersoObjetCommande("p_hex", "Reculer", 1, false, "", "", "", "", "", "", nullptr, "x_coffre");
        SendPersoObjetCommande("x_coffre", "Action", 3, false, "", "", "", "", "", "", nullptr,
                               "Orientation_definit", CQuaternion(0.0f, 0.6f, 0.0f, 0.8f));
        std::string target = "pp_01pag";
        V3 dest(0, 0, -300);
        bob.VaLaBas(dest, 30.0f, target, false, "Marcher", -1.0f, "x_lampe", true, false, false);
        bob.GetMapPasBruitages()["pas"] = "pasbois";
        bob.nom_map["hex_corps.tga"] = "hex_sang.tga";
        // A few steps take p_hex and the chest out of their initial state, so that the records
        // also hold animations under way.
        world.Step([&](CInterfaceMoteur*) {
            hex.Bouge(0);
            world.Objet("x_coffre").Bouge(0);
        }, 5);
    }

    test::Scenario world{kWorld};
    CPerso& hex;
    CPerso& bob;
};

TEST_F(Records, SaveLoadSaveGivesTheSameBytes)
{
    // Comparing two saves covers every byte written, including fields that no expectation below
    // names.
    const std::string first = BytesOf(SaveWorld);
    DeleteWorld();
    File in = FileOf(first);
    ASSERT_TRUE(LoadWorld(in.get()));
    const std::string second = BytesOf(SaveWorld);
    EXPECT_EQ(first.size(), second.size());
    // Compared as a plain condition, so a failure does not print the binary data.
    EXPECT_TRUE(first == second);

    CPerso& h = world.Perso("p_hex");
    ASSERT_EQ(h.GetInventaire().size(), 1u);
    EXPECT_EQ(h.GetInventaire().front(), &world.Objet("x_epee"));
    EXPECT_EQ(h.GetObjEnMain(), &world.Objet("x_epee"));
    ASSERT_EQ(h.liste_action.size(), 2u);
    // The index read from the record leads back to the address of the same story variable.
    EXPECT_EQ(h.liste_action.front().bascule, reinterpret_cast<bool*>(&InterfaceMoteur.cailloux_vol));
    EXPECT_EQ(h.liste_action.back().orient, "x_coffre");
    EXPECT_TRUE(h.GetType() != nullptr);
    EXPECT_TRUE(world.Perso("p_bob").IsEnDeplacement());
    EXPECT_EQ(world.Perso("p_bob").nom_map.at("hex_corps.tga"), "hex_sang.tga");
    EXPECT_EQ(world.Objet("x_lampe").GetType(), nullptr);
    world.Messages().Take();
}

// Object types named "epee" get a mesh, a box 24 wide along x and 8 deep:
// their radius comes from the meshes as a game model's does.
class SwordMeshes final : public CTypeSource {
public:
    // SetTypeSource hands back the source it replaces; keeping it allows both delegating to it and
    // putting it back at the end.
    SwordMeshes() : iPrevious(SetTypeSource(this))
    {
        CDBMesh lame = worldtest::Box("lame", V3(-12, -2, -4), V3(12, 2, 4));
        // The oriented box states the same extent as half sizes: 12, 2 and 4 for a mesh from -12
        // to 12, -2 to 2 and -4 to 4.
        lame.box = COBBox(V3(), V3(1, 0, 0), V3(0, 1, 0), V3(0, 0, 1), 12, 2, 4);
        BuildMesh(lame, iMesh, 2);
    }
    ~SwordMeshes() override { SetTypeSource(iPrevious); }
    // The global type source holds this object's address, so a copy would not be the registered
    // one, and its destructor would restore the previous source too early.
    SwordMeshes(const SwordMeshes&) = delete;
    SwordMeshes& operator=(const SwordMeshes&) = delete;
    bool Build(CType& type) override
    {
        // The usual source builds the type first. The mesh is an addition to a complete type, and
        // a failure there is passed on.
        if (iPrevious == nullptr || !iPrevious->Build(type))
            return false;
        if (std::string(type.GetName()) == "epee") {
            CMeshElementSet& set = type.GetElementSet();
            set.PushBack(CTElement<CTypeMesh>(&iMesh, set.Frame(), "lame", C3DRotation(), V3(), C3DScale(1.0f), 0));
        }
        return true;
    }

private:
    CTypeSource* iPrevious;
    CTypeMesh iMesh;
};

// A load binds a character again, and its bag with it; the radius a carried
// object was saved with is the one it has after the load, not one measured
// anew in the pose the load happens to bind it in.
TEST(CarriedRecords, ACarriedObjectKeepsItsSavedRadius)
{
    test::Scenario world{kWorld};
    // Declared after the world, so that it is destroyed first and gives the world back its own
    // source.
    SwordMeshes meshes;
    CObjet& epee = world.Objet("x_epee");
    // The sword was bound before the new source was installed. Unbinding and binding it again
    // takes it through SwordMeshes::Build.
    epee.DeLoad_Automate();
    epee.Load_Automate();
    ASSERT_NEAR(epee.GetRadius(), 12.0f, 0.01f) << "measured from the mesh";
    AddObjetInventaire("p_hex", "x_epee", "");
    MetEnMain("p_hex", "x_epee", "");
    // Unlike the measured 12, so a radius measured again during the load would show.
    epee.SetRadius(7.5f);
    const std::string saved = BytesOf(SaveWorldPersosFirst);
    DeleteWorld();
    File in = FileOf(saved);
    // Characters are bound first: p_hex binds the sword he carries before the objects' own binding
    // section is read.
    ASSERT_TRUE(LoadWorld(in.get(), true));
    EXPECT_FLOAT_EQ(world.Objet("x_epee").GetRadius(), 7.5f);
    world.Messages().Take();
}

// Carried entities hang again on their carrier's frame, or on its pivot
// when that frame is gone; an object held in a hand is not linked by its
// record (the hand holds it).
TEST_F(Records, AttachmentsAreMadeAgainOnTheirFramesOrElseOnThePivot)
{
    ASSERT_TRUE(Attache("x_coffre", "p_hex", "lhDmain", false));
    ASSERT_TRUE(Attache("p_bob", "x_coffre", "", false));
    // Names a frame that the chest does not have, which makes the load fall back on the chest's
    // pivot.
    bob.frame_attache = "lhDisparu";
    const std::string links = BytesOf(savelinkobjet);
    File in = FileOf(links);
    // Reads the link section by hand, in list order: name, linked flag, a counted list of names,
    // carrier, frame and a last flag. Each field has to be read, even unused, to reach the next
    // object.
    for (CObjet* o = liste_objet->GetFirst(); o != nullptr; o = o->GetNext()) {
        std::string name;
        bool linked = false;
        ASSERT_TRUE(LoadStringA(name, in.get()) && LoadBool(linked, in.get()));
        // The sword is in p_hex's hand and still counts as not linked.
        EXPECT_EQ(linked, name == "x_coffre") << name;
        std::uint16_t count = 0;
        ASSERT_TRUE(LoadShort(count, in.get()));
        for (std::string skipped; count > 0; --count)
            ASSERT_TRUE(LoadStringA(skipped, in.get()));
        std::string pere, frame;
        bool replace = false;
        ASSERT_TRUE(LoadStringA(pere, in.get()) && LoadStringA(frame, in.get()) && LoadBool(replace, in.get()));
    }

    const std::string saved = BytesOf(SaveWorld);
    DeleteWorld();
    File again = FileOf(saved);
    ASSERT_TRUE(LoadWorld(again.get()));
    CObjet& coffre = world.Objet("x_coffre");
    // The chest is back on the very frame it was attached to, found again in the newly built
    // model.
    EXPECT_EQ(&coffre.GetPivotPrincipal()->Parent(), world.Perso("p_hex").GetFrameName("lhDmain"));
    // The frame in p_bob's record does not exist, so he hangs on the chest's action pivot.
    EXPECT_EQ(&world.Perso("p_bob").GetPivotPrincipal()->Parent(), coffre.GetPivotAction());
    world.Messages().Take();
}

// The fuzz targets start from these records: each must load, or the
// targets would only ever see the reader's first failure.
TEST_F(Records, TheFuzzSeedsAreSoundRecords)
{
    // A record names what it is read into.
    CObjet& lampe = world.Objet("x_lampe");
    for (const char* kind : {"perso_record", "objet_record"}) {
        int seeds = 0;
        for (const auto& entry : std::filesystem::directory_iterator(test::FixturePath(std::string("fuzz/") + kind))) {
            const std::vector<std::uint8_t> bytes = test::ReadFile(entry.path());
            File in = FileOf(std::string(bytes.begin(), bytes.end()));
            // Character records are read into p_bob and object records into the lamp.
            const bool loaded = kind == std::string("perso_record") ? bob.load(in.get())
                                                                    : lampe.load(in.get());
            EXPECT_TRUE(loaded) << entry.path();
            ++seeds;
        }
        // Without this, an empty folder would pass with nothing read.
        EXPECT_GE(seeds, 2) << kind;
    }
    world.Messages().Take();
}

TEST_F(Records, ATruncatedRecordFailsAndChangesNothing)
{
    const std::string whole = BytesOf([&](std::FILE* f) { return bob.save(f); });
    // Tries each cut, from no bytes at all to a single byte missing.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        File in = FileOf(whole.substr(0, size));
        // The record is p_bob's, read into p_hex, so that any part applied before the failure
        // would show.
        ASSERT_FALSE(hex.load(in.get())) << size;
    }
    const std::string objet = BytesOf([&](std::FILE* f) { return world.Objet("x_coffre").save(f); });
    for (std::size_t size = 0; size < objet.size(); ++size) {
        File in = FileOf(objet.substr(0, size));
        ASSERT_FALSE(world.Objet("x_epee").load(in.get())) << size;
    }
    // The name and the two queued actions of p_hex are untouched: load must not change them before
    // it knows that the record is complete.
    EXPECT_EQ(std::string(hex.GetName()), "p_hex");
    EXPECT_EQ(hex.liste_action.size(), 2u);
    EXPECT_EQ(std::string(world.Objet("x_epee").GetName()), "x_epee");
}

TEST_F(Records, FlippedBitsNeverBreakTheReader)
{
    const std::string perso = BytesOf([&](std::FILE* f) { return bob.save(f); });
    const std::string objet = BytesOf([&](std::FILE* f) { return world.Objet("x_coffre").save(f); });
    // A record may rename what it is read into.
    CObjet& lampe = world.Objet("x_lampe");
    // The fixed seed gives the same damage on each run.
    host::Srand(7);
    for (int round = 0; round < 300; ++round) {
        for (const std::string* record : {&perso, &objet}) {
            // Damage starts from a fresh copy each time and does not add up in the bytes, while
            // the entities keep whatever the earlier rounds loaded into them.
            std::string bytes = *record;
            for (int flips = 0; flips < 3; ++flips) {
                const std::size_t bit = static_cast<std::size_t>(host::Rand() * 8 % (bytes.size() * 8));
                bytes[bit / 8] = static_cast<char>(bytes[bit / 8] ^ (1 << (bit % 8)));
            }
            File in = FileOf(bytes);
            // The result is ignored, as a damaged record may still be readable. The test passes if
            // no load crashes or hangs.
            if (record == &perso)
                bob.load(in.get());
            else
                lampe.load(in.get());
        }
    }
    world.Messages().Take();
}

TEST_F(Records, NamesThatCouldLeaveTheDataFolderAreRefused)
{
    // Path separators, a drive colon, a control character and a name of fifty characters, each a
    // reason for refusal on its own.
    for (const char* name : {"../hex", "Auto_per\\hex", "a/b", "c:hex", "hex\x01", "abcdefghijabcdefghijabcdefghijabcdefghijabcdefghij"}) {
        File out(std::tmpfile());
        ASSERT_TRUE(SaveString(name, out.get()));
        // The type name after it is acceptable, so the refusal comes from the character's name.
        ASSERT_TRUE(SaveString("hex", out.get()));
        std::rewind(out.get());
        EXPECT_FALSE(CPerso_loadcreate(out.get())) << name;
    }
    // An accented byte, a dot, spaces and hyphens do occur in names and must stay allowed.
    for (const char* name : {"p_h\xE9ros", "hex_corps.tga", "pause - tourne gauche"})
        EXPECT_TRUE(IsRecordName(name)) << name;
}

TEST_F(Records, AFlagIsStoredAsTheIndexOfAStoryFlag)
{
    const bool* flag = reinterpret_cast<bool*>(&InterfaceMoteur.cailloux_vol);
    // The index and the address must convert into each other in both directions, with -1 and null
    // standing for no flag.
    const std::int32_t id = FlagId(flag);
    EXPECT_GE(id, 0);
    EXPECT_EQ(FlagOfId(id), flag);
    EXPECT_EQ(FlagId(nullptr), -1);
    EXPECT_EQ(FlagOfId(-1), nullptr);
    // A flag that no story variable is: stored as none.
    bool local = false;
    EXPECT_EQ(FlagId(&local), -1);
    // 1 << 20 is 1048576, beyond the known flags: the result is null, and the message repeats that
    // number.
    EXPECT_EQ(FlagOfId(1 << 20), nullptr);
    EXPECT_TRUE(world.Messages().HasLine(
        "Chargement : le drapeau 1048576 d'une action n'existe pas, l'action n'en bascule aucun"));
}

TEST_F(Records, EmptyPartsAreWrittenAsEmptyCounts)
{
    CObjet& lampe = world.Objet("x_lampe");
    const std::string bytes = BytesOf([&](std::FILE* f) { return lampe.save(f); });
    // Name and type, then the flags; no carrier and no pusher.
    const std::size_t carrier = 2 + 8 + 2 + 6 + 3 + 4 + 17;
    // Each string is a two-byte length and its characters with a closing zero: 2 + 8 for x_lampe
    // and 2 + 6 for lampe. With the 24 bytes that follow, the offset is 42, and two empty two-byte
    // counts make the four zeros.
    EXPECT_EQ(bytes.substr(carrier, 4), std::string("\0\0\0\0", 4));
}

TEST_F(Records, APathOfMoreThan255WaypointsIsNotSaved)
{
    std::string target = "pp_01pag";
    // A graph of 300 waypoints in a line.
    for (int i = 0; i < 300; ++i)
        RechercheChemin.AjoutePointPassage("pp_" + std::to_string(100 + i) + "pag", V3(0, 0, -10.0f * i), 1, 1);
    for (int i = 0; i + 1 < 300; ++i)
        RechercheChemin.AjouteDestination("pp_" + std::to_string(100 + i) + "pag",
                                          "pp_" + std::to_string(101 + i) + "pag", 10);
    // Joins the line to the waypoint at the origin, so that a path from there has to pass
    // pp_100pag to pp_399pag one after the other.
    RechercheChemin.AjouteDestination("pp_00pag", "pp_100pag", 1);
    target = "pp_399pag";
    // The place of the last waypoint: 299 steps of -10.
    V3 dest(0, 0, -2990);
    C3DFrame start;
    // A default frame puts p_bob at the origin, at the start of the long path.
    bob.Place(start);
    // Walking such a path is allowed. Only saving it is refused, so this has to succeed first.
    ASSERT_TRUE(bob.VaLaBas(dest, 30.0f, target, false, "Marcher", -1.0f, "", false, false, false));
    File out(std::tmpfile());
    // The save reports failure to its caller as well as leaving a message, instead of writing a
    // shortened path.
    EXPECT_FALSE(bob.save(out.get()));
    bool said = false;
    for (const std::string& line : world.Messages().Lines())
        said = said || line.find("plus que les 255 qu'une sauvegarde garde") != std::string::npos;
    EXPECT_TRUE(said);
}

} // namespace
