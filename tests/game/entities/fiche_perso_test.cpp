/*
 * Checks character sheets and the spell and door data kept beside them: binary records, copying,
 * the registry and the text loaders. Known values go into one object, save writes them to a
 * temporary file, and load reads them into a second object, which is compared field by field. The
 * sheet registry is static state, so the test that counts its entries empties it before and after.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "game/entities/character_base.h"
#include "game/entities/fiche_perso.h"
#include "tests/game/entities/console_capture.h"

namespace {

// unique_ptr does not call its deleter on a null pointer, so fclose is not reached when tmpfile
// fails.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

void Fill(CFichePerso& f)
{
    f.nomPerso = "p_heros";
    f.taille = 1.8f;
    // From here down to camp the values fall from 10 to 1, so no two of these fields match and a
    // value read into its neighbour's place shows.
    f.pointsSableMaxi = 10;
    f.pointsSable = 9;
    f.pointsJadGarrulMaxi = 8;
    f.pointsJadGarrul = 7;
    f.vitesseDeplacementMax = 6;
    f.vitesseDeplacementNormale = 5;
    f.vitesseDeplacement = 4;
    f.nbTirBlessureGrave = 3;
    f.armure = 2;
    f.camp = 1;
    f.invincibilite = -1;
    f.lieuTeleport = "TEMPLE";
    f.trackLieuTeleport = true;
    f.cameraTeleport = 4;
    f.reactionSort = {{1, 2.5f, 3.5f}, {4, 5.5f, 6.5f}};
    f.sortArme = {{7, 0.5f, 0.25f, 12}};
}

// Rewinds after measuring, because callers go on to read the record from its start. The
// repositioning is also what lets a stream that was just written be read.
long Size(std::FILE* f)
{
    std::fseek(f, 0, SEEK_END);
    const long size = std::ftell(f);
    std::rewind(f);
    return size;
}

} // namespace

TEST(FichePerso, RecordRoundTripKeepsTheReadersNameAndSide)
{
    CFichePerso written(false);
    Fill(written);
    File file(std::tmpfile());
    ASSERT_TRUE(written.save(file.get()));
    // 4 + 10 × 4 + (2 + 7) + 1 + 4 + (2 + 24) + (2 + 16).
    EXPECT_EQ(Size(file.get()), 102);

    CFichePerso read(false);
    // Values unlike the written "p_heros" and 1, so the checks can tell a kept name and side from
    // loaded ones. Neither is in the record: the ten four-byte numbers leave camp out, and the one
    // string counted is the teleport place.
    read.nomPerso = "p_autre";
    read.camp = 9;
    ASSERT_TRUE(read.load(file.get()));
    EXPECT_EQ(read.nomPerso, "p_autre");
    EXPECT_EQ(read.camp, 9);
    EXPECT_FLOAT_EQ(read.taille, 1.8f);
    EXPECT_EQ(read.pointsSable, 9);
    EXPECT_EQ(read.vitesseDeplacement, 4);
    EXPECT_EQ(read.armure, 2);
    EXPECT_EQ(read.invincibilite, -1);
    EXPECT_EQ(read.lieuTeleport, "TEMPLE");
    EXPECT_TRUE(read.trackLieuTeleport);
    EXPECT_EQ(read.cameraTeleport, 4);
    ASSERT_EQ(read.reactionSort.size(), 2u);
    EXPECT_FLOAT_EQ(read.reactionSort[1].valReaction, 6.5f);
    ASSERT_EQ(read.sortArme.size(), 1u);
    EXPECT_EQ(read.sortArme[0].degats, 12);
}

TEST(FichePerso, AShortRecordChangesNothing)
{
    CFichePerso written(false);
    Fill(written);
    File full(std::tmpfile());
    ASSERT_TRUE(written.save(full.get()));
    const long size = Size(full.get());
    std::vector<char> bytes(size);
    ASSERT_EQ(std::fread(bytes.data(), 1, size, full.get()), static_cast<std::size_t>(size));
    // The cuts fall at different depths of the 102 bytes: nothing at all, inside the first
    // four-byte field, inside the teleport string (bytes 44 to 52), and one byte short of the end.
    // At 50 the armour has already gone by, so load may not store fields as it reads them.
    for (long cut : {0L, 3L, 50L, size - 1}) {
        File file(std::tmpfile());
        std::fwrite(bytes.data(), 1, cut, file.get());
        std::rewind(file.get());
        CFichePerso read(false);
        read.armure = 77;
        read.reactionSort = {{1, 1.0f, 1.0f}};
        EXPECT_FALSE(read.load(file.get())) << cut;
        EXPECT_EQ(read.armure, 77) << cut;
        EXPECT_EQ(read.reactionSort.size(), 1u) << cut;
    }
}

TEST(FichePerso, CopyLeavesTheTeleportPlace)
{
    CFichePerso source(false), copy(false);
    Fill(source);
    copy = source;
    EXPECT_EQ(copy.nomPerso, "p_heros");
    EXPECT_EQ(copy.camp, 1);
    EXPECT_EQ(copy.invincibilite, -1);
    EXPECT_EQ(copy.sortArme.size(), 1u);
    // Assignment is the reverse of load: it takes the name and side but not the three teleport
    // fields, which end as empty, false and 1 rather than "TEMPLE", true and 4.
    EXPECT_TRUE(copy.lieuTeleport.empty());
    EXPECT_FALSE(copy.trackLieuTeleport);
    EXPECT_EQ(copy.cameraTeleport, 1);
}

TEST(FichePerso, RegistryHoldsOnlyRegisteredSheets)
{
    CFichePerso::UnloadAllFiches();
    const CDonneeSpecifique embedded;
    EXPECT_EQ(CFichePerso::GetVectorSize(), 0u);
    // The default constructor enters the sheet in the registry, so the pointer need not be kept;
    // the sheet embedded in the data above does not count.
    new CFichePerso;
    new CFichePerso;
    EXPECT_EQ(CFichePerso::GetVectorSize(), 2u);
    CFichePerso::UnloadAllFiches();
    EXPECT_EQ(CFichePerso::GetVectorSize(), 0u);
    CFichePerso::UnloadAllFiches();  // nothing registered: nothing happens
    EXPECT_EQ(CFichePerso::GetObjectA(0), nullptr);
}

TEST(FichePerso, LoadersOnlyOpenTheFile)
{
    ConsoleCapture console;
    CFichePerso sheet(false);
    sheet.armure = 5;
    EXPECT_EQ(sheet.LoadFromFile("Scripts\\absent.txt", "p_heros"), 0);
    EXPECT_TRUE(console.Has("MessageError:CFichePerso::LoadFromFile(string const &, string const &) : le fichier "
                            "Scripts\\absent.txt ne s'ouvre pas."));
    EXPECT_EQ(sheet.armure, 5);
    // The failure values differ by loader: 0 for a path that does not open, but for a null handle
    // -1 when loading all sheets and 1 when loading one.
    EXPECT_EQ(CFichePerso::LoadAllFichesFromFile("Scripts\\absent.txt"), 0);
    EXPECT_EQ(CFichePerso::LoadAllFichesFromFile(static_cast<jfile::JFILE*>(nullptr)), -1);
    EXPECT_EQ(sheet.LoadFromFile(static_cast<jfile::JFILE*>(nullptr), "p_heros"), 1);
}

TEST(DonneeSpecifique, SpellsAndShotsFailAndChangeNothing)
{
    CDonneeSpecifique data;
    EXPECT_FALSE(data.VerifieCorpsSpectral());
    EXPECT_FALSE(data.VerifieManaTir());
    EXPECT_FALSE(data.CreeEffetLanceur(3));
    EXPECT_FALSE(data.Lancer(1.0, 2.0, nullptr));
    EXPECT_FALSE(data.Lancer2(1.0, 2.0, nullptr));
    data.SupprimeManaTir();
    EXPECT_TRUE(data.sorts.empty());
    EXPECT_EQ(data.sortSelected, nullptr);
    EXPECT_FALSE(data.bHandicapCorpsSpectral);
    EXPECT_FALSE(data.passageDecor);
    EXPECT_EQ(data.passagePorte, 0);
}

TEST(DonneeSpecifique, DoorPassageRecord)
{
    CDonneeSpecifique written;
    written.bHandicapCorpsSpectral = true;
    written.passageDecor = true;
    written.passagePorte = 3;
    written.porte1 = "t_porte1";
    // Differs from porte1, so a record that swapped the two doors would be caught.
    written.porte2 = "t_porte2";
    written.decorArrivee = "TEM";
    File file(std::tmpfile());
    ASSERT_TRUE(written.save(file.get()));
    std::rewind(file.get());
    CDonneeSpecifique read;
    ASSERT_TRUE(read.load(file.get()));
    EXPECT_TRUE(read.bHandicapCorpsSpectral);
    EXPECT_TRUE(read.passageDecor);
    EXPECT_EQ(read.passagePorte, 3);
    EXPECT_EQ(read.porte2, "t_porte2");
    EXPECT_EQ(read.decorArrivee, "TEM");
}
