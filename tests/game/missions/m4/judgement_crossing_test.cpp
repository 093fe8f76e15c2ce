// Sequence 2 before the far bank: the souls' impatience, Charon's fare
// (each object handed over, the trident and the recipe refused, his hand
// withdrawn off camera 6), the flute he holds out and its taking, the use
// command elsewhere, the crossing with its one or two pushes, and the
// landing by Cerberus.
#include <gtest/gtest.h>

#include <string>

#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_place.h"
#include "game/scenario/script_fades.h"
#include "tests/game/missions/m4/judgement_world.h"

namespace {

using namespace judgement_test;

// Poses the characters, what they hold and the camera, forces etat_charon, then presses one
// command or steps the world and reads back queues, animations and state. The state ties the tests
// together: 0 waits with the hand held out, 1 goes on to the next object, 20 offers the flute, 21
// is its taking, and 2 onwards is the crossing, which ends at 10. Table tests check single steps
// from a forced state, while the others let the animations run and wait for the change. The cases
// of a table share one world, so each must first undo the queues, hands, inventory or fades left
// by the last.
class CharonsFare : public ::testing::Test {
protected:
    // Runs once iMonde is built, so only the lines logged during its set-up are dropped.
    CharonsFare() { iMonde.Messages().ClearLines(); }

    // The hero before Charon, facing him.
    static void DevantCharon() { Monde::Mets(razadori, 0.0f, -1200.0f, charon); }
    // Sets the animation directly instead of queueing a command, so a case can start in the middle
    // of a gesture with Charon's queue still empty.
    static void Charon(const std::string& anim) { GoPersoObjetEtat(charon, anim, false); }
    static float Maintenant() { return static_cast<float>(InterfaceMoteur.time_game.Time()); }

    Monde iMonde;
    // An alias of the global interface: what a test writes here is what the next step reads, and
    // it lasts from one case of a table to the next.
    CIM& I = InterfaceMoteur;
};

TEST_F(CharonsFare, TheUseCommandPaysWithWhatTheHeroHoldsButTheTridentAndTheRecipe)
{
    struct Cas {
        const char* objet;
        bool paye;
        bool refuse;
    };
    const Cas kCas[] = {
        {"x_epee", true, false},
        {"x_tri", false, true},
        {"x_recette_libation", false, true},
        {"", false, false},
    };
    for (const Cas& c : kCas) {
        SCOPED_TRACE(c.objet);
        DevantCharon();
        Charon("prend boucle");
        // A gesture left queued by the previous case would show up in the exact queue comparisons
        // below.
        VidePersoObjetCommande(razadori);
        VidePersoObjetCommande(charon);
        if (*c.objet != '\0')
            MetEnMain(razadori, c.objet, "");
        else
            EnleveEnMain(razadori);
        // Starts at 1 so that a payment shows as the change to 0; a refusal or an empty hand must
        // leave it at 1.
        I.etat_charon = 1;
        I.ames_raslebol = 1;
        // A non-zero mark far from the present time: a payment restarts the souls' wait at the
        // current time, and without one the mark must survive.
        I.time_raslebol = 0.01f;
        GoCamera(6);
        iMonde.Appuie(CIM::utiliser);
        if (c.paye) {
            // The handing over hangs on the gesture as its follow-up, so the command alone only
            // queues it; the next test lets it play out.
            EXPECT_EQ(File(razadori), Strings{"Prendre mosaique haut 1 MetEnMain p_cha x_epee"});
            EXPECT_EQ(I.etat_charon, 0);
            EXPECT_FLOAT_EQ(I.time_raslebol, Maintenant());
        } else {
            EXPECT_EQ(I.etat_charon, 1);
            EXPECT_FLOAT_EQ(I.time_raslebol, 0.01f);
            EXPECT_EQ(AObjetMain(razadori), c.objet);
        }
        EXPECT_EQ(File(charon), c.refuse ? Strings{"Refuse 1"} : Strings{});
        // A refused object gets the same gesture from the hero but without the MetEnMain part, so
        // nothing changes hands. An empty hand draws no refusal from Charon either.
        if (c.refuse) {
            EXPECT_EQ(File(razadori), Strings{"Prendre mosaique haut 1"});
        }
    }
}

TEST_F(CharonsFare, ThePaymentPassesIntoCharonsHandAndHeClosesItOnIt)
{
    // Something left to give after the sword: no flute yet.
    AddObjetInventaire(razadori, flute, "");
    DevantCharon();
    MetEnMain(razadori, epee, "");
    GoCamera(6);
    I.etat_charon = 1;
    Charon("pause");
    // One step is enough to go from 1 to 0: Charon is at rest, the camera is 6 and the hero still
    // has something to give.
    iMonde.Pas();
    ASSERT_EQ(I.etat_charon, 0) << "he holds his hand out before camera 6";
    ASSERT_TRUE(iMonde.Jusqua([] { return GetPersoAnim(charon) == "prend boucle"; }, 60));
    iMonde.Presse(CIM::utiliser);
    ASSERT_TRUE(iMonde.Jusqua([] { return AObjetMain(charon) == epee; }, 60));
    EXPECT_FALSE(PossedeObjet(razadori, epee));
    // The state returns to 1 as soon as the sword is in his hand, before the closing gesture has
    // ended.
    ASSERT_TRUE(iMonde.Jusqua([&] { return I.etat_charon == 1; }, 10));
    // His hand closed, the sword stays his.
    ASSERT_TRUE(iMonde.Jusqua([] { return GetPersoAnim(charon) == "prend fin2"; }, 60));
    // Closing the hand takes the sword out of it but not out of his inventory, so the two are
    // checked apart.
    EXPECT_EQ(AObjetMain(charon), "");
    EXPECT_TRUE(PossedeObjet(charon, epee));
}

TEST_F(CharonsFare, CharonsStep)
{
    struct Cas {
        const char* cas;
        std::int32_t etat;
        const char* anim;
        int camera;
        const char* tenu;       // in Charon's hand
        bool epee;              // the hero still has his sword
        // The state after a single step from etat.
        std::int32_t apres;
        Strings file;           // Charon's queue
    };
    // The animation matters as much as the state. With nothing left to give, state 1 stays at 1 on
    // "pause" but goes to 20 on "prend fin2", the end of the last payment. With the sword still to
    // give it is the reverse: "prend fin2" waits at 1, and "pause" on camera 6 queues "Prend 1"
    // and goes to 0.
    const Cas kCas[] = {
        {"paid: he closes his hand", 0, "prend boucle", 6, "x_epee", true, 1, {"Prend fin 1 EnleveEnMain p_cha x_epee"}},
        {"empty hand off camera 6", 0, "prend boucle", 3, "", true, 1, {"Repose 1"}},
        {"empty hand before camera 6", 0, "prend boucle", 6, "", true, 0, {}},
        {"not yet holding out", 0, "prend", 3, "", true, 0, {}},
        {"the next object", 1, "pause", 6, "", true, 0, {"Prend 1"}},
        {"nothing left to give", 1, "pause", 6, "", false, 1, {}},
        {"off camera 6", 1, "pause", 3, "", true, 1, {}},
        {"paid in full", 1, "prend fin2", 6, "", false, 20, {"Prend 1"}},
        {"something left", 1, "prend fin2", 6, "", true, 1, {}},
        {"the flute withdrawn off camera 6", 20, "prend boucle", 3, "x_flu2", false, 20, {"Repose 1"}},
        {"the flute held out again", 20, "pause", 6, "x_flu2", false, 20, {"Prend 1"}},
        {"the flute kept out", 20, "prend boucle", 6, "x_flu2", false, 20, {}},
        {"out of range", 11, "prend boucle", 6, "x_epee", true, 11, {}},
    };
    for (const Cas& c : kCas) {
        SCOPED_TRACE(c.cas);
        VidePersoObjetCommande(charon);
        EnleveEnMain(charon);
        // Emptying the hand leaves the object in the inventory, so the flute given by the "paid in
        // full" case has to be removed separately.
        if (PossedeObjet(charon, "x_flu2"))
            RemoveObjetInventaire(charon, "x_flu2");
        if (c.epee)
            AddObjetInventaire(razadori, epee, "");
        else if (PossedeObjet(razadori, epee))
            RemoveObjetInventaire(razadori, epee);
        if (*c.tenu != '\0')
            MetEnMain(charon, c.tenu, "");
        Charon(c.anim);
        GoCamera(c.camera);
        I.etat_charon = c.etat;
        iMonde.Pas();
        EXPECT_EQ(I.etat_charon, c.apres);
        EXPECT_EQ(File(charon), c.file);
        // Only the step from 1 to 20 puts the flute in his hand; the rows that begin at 20 had it
        // placed there by the table.
        if (c.apres == 20 && c.etat == 1) {
            EXPECT_EQ(AObjetMain(charon), "x_flu2");
        }
    }
}

TEST_F(CharonsFare, TheFluteHeldOutIsTakenWithTheActionCommand)
{
    RemoveObjetInventaire(razadori, epee);
    MetEnMain(charon, "x_flu2", "");
    Charon("prend boucle");
    GoCamera(6);
    I.etat_charon = 20;
    // Not before him: nothing.
    Monde::Mets(razadori, 0.0f, -1200.0f, amekopeas);
    // The hero stands on the same spot as in DevantCharon but is turned to amekopeas: the place
    // alone is not enough, he must face Charon.
    iMonde.Appuie(CIM::action);
    EXPECT_EQ(I.etat_charon, 20);
    DevantCharon();
    iMonde.Appuie(CIM::action);
    EXPECT_EQ(I.etat_charon, 21);
    // The hero is out of the player's hands while he takes the flute.
    EXPECT_TRUE(GetIa(razadori));
    // Two objects are involved: Charon holds x_flu2, the hero receives x_flu, and x_flu2 must be
    // gone from Charon at the end.
    EXPECT_EQ(File(razadori), Strings{"Prendre mosaique haut 1 MetEnMain p_hex x_flu affiche"});
    EXPECT_EQ(File(charon), Strings{"Repose 1"});

    // The flute taken and both at rest: the crossing starts. (The
    // harness has no pick-up plate to show it.)
    ASSERT_TRUE(iMonde.Jusqua([] { return PossedeObjet(razadori, flute); }, 60));
    // The literal is split because a hex escape takes every hex digit that follows: joined up, the
    // last "e" would be read as part of \xe9.
    iMonde.Messages().Expect("CInterfaceJeu::RamasseObjet: Aucune interface cr\xe9\xe9" "e !");
    ASSERT_TRUE(iMonde.Jusqua([&] { return I.etat_charon != 21; }, 60));
    EXPECT_FALSE(PossedeObjet(charon, "x_flu2"));
    // The crossing moves on by itself, from 2 to 3 in one frame, so the exact state at this point
    // is left open.
    EXPECT_GE(I.etat_charon, 2);
}

TEST_F(CharonsFare, TheActionCommandTakesOnlyTheFluteHeldOut)
{
    DevantCharon();
    Charon("prend boucle");
    MetEnMain(charon, epee, "");
    I.etat_charon = 0;
    iMonde.Appuie(CIM::action);
    // Only 21 is ruled out, since a sword in the open hand may itself move Charon from 0 to 1, as
    // in the first row of CharonsStep.
    EXPECT_NE(I.etat_charon, 21);
    EXPECT_FALSE(GetIa(razadori));
}

TEST_F(CharonsFare, TheUseCommandAwayFromCharon)
{
    Monde::Mets(cerbere, 0.0f, 500.0f);
    Monde::Mets(razadori, 0.0f, 400.0f, cerbere);
    // The sword strikes.
    MetEnMain(razadori, epee, "");
    iMonde.Appuie(CIM::utiliser);
    EXPECT_EQ(File(razadori), Strings{"Combattre 1"});
    EXPECT_EQ(I.etat_cerbere, 0);
    // The trident before Cerberus stops him and makes him charge.
    VidePersoObjetCommande(razadori);
    MetEnMain(razadori, trident, "");
    // Cerberus gets a pursuit and a queued growl first, so that the checks below show the trident
    // clearing both.
    VaPretEntite(cerbere, razadori, true, "Courir", 150.0f, 200.0f, razadori, true, false, false);
    SendPersoObjetCommande(cerbere, "Grogne", 1, false);
    iMonde.Appuie(CIM::utiliser);
    EXPECT_EQ(File(razadori), Strings{"Combattre 1"});
    EXPECT_EQ(I.etat_cerbere, 2);
    EXPECT_TRUE(File(cerbere).empty());
    EXPECT_FALSE(IsPerso(cerbere)->IsPoursuite());
    // The trident with Cerberus away: nothing.
    VidePersoObjetCommande(razadori);
    I.etat_cerbere = 0;
    // About 2560 from the hero at (0, 400), against 100 before. With the state back at 0, a charge
    // would show as 2.
    Monde::Mets(cerbere, 2000.0f, 2000.0f);
    iMonde.Appuie(CIM::utiliser);
    EXPECT_TRUE(File(razadori).empty());
    EXPECT_EQ(I.etat_cerbere, 0);
}

TEST_F(CharonsFare, TheFlutePlaysAnywhereAndShutsTheInventoryUntilTheTuneIsOver)
{
    AddObjetInventaire(razadori, flute, "");
    MetEnMain(razadori, flute, "");
    Monde::Mets(razadori, 0.0f, 400.0f);
    iMonde.Presse(CIM::utiliser);
    EXPECT_EQ(I.CommandeInventaireInvalidatedByFlute, 1);
    EXPECT_EQ(I.configKey[CIM::inventaire].valide, 0);
    EXPECT_EQ(I.configKey[CIM::epee].valide, 0);
    ASSERT_TRUE(iMonde.Jusqua([] { return GetPersoAnim(razadori) == "jouer flute"; }, 30));
    iMonde.Frame();
    // The flag is 1 from the command until the tune is playing, 2 while it plays and 0 afterwards,
    // which tells a tune not yet begun from one that is over. The keys stay shut through both 1
    // and 2.
    EXPECT_EQ(I.CommandeInventaireInvalidatedByFlute, 2);
    EXPECT_EQ(I.configKey[CIM::inventaire].valide, 0);
    ASSERT_TRUE(iMonde.Jusqua([&] { return I.CommandeInventaireInvalidatedByFlute == 0; }, 30));
    EXPECT_EQ(GetPersoAnim(razadori), "pause");
    EXPECT_EQ(I.configKey[CIM::inventaire].valide, 1);
    EXPECT_EQ(I.configKey[CIM::enleve_en_main].valide, 1);
}

TEST_F(CharonsFare, TheSoulsComplainEvery45SecondsOfWaitingOutsideDialogue)
{
    // Kopeas has arrived where he went.
    iMonde.Pas();
    ASSERT_EQ(I.ames_raslebol, 1);
    const float debut = I.time_raslebol;
    EXPECT_FLOAT_EQ(debut, Maintenant());
    // 45 seconds are not enough; a little more brings the complaint.
    iMonde.Pas(45 * 60);
    EXPECT_FALSE(IsModeDialogue());
    EXPECT_FLOAT_EQ(I.time_raslebol, debut);
    iMonde.Pas(2);
    EXPECT_TRUE(IsModeDialogue());
    // Zero means that no wait is being counted; it holds for as long as the complaint lasts.
    EXPECT_EQ(I.time_raslebol, 0.0f);
    // The count starts again once the complaint is over.
    iMonde.Pas(30);
    EXPECT_EQ(I.time_raslebol, 0.0f);
    Monde::FinDuDialogue();
    iMonde.Pas();
    // The new wait counts from the first step after the dialogue, not from the start of the
    // complaint.
    EXPECT_FLOAT_EQ(I.time_raslebol, Maintenant());

    // Not while Charon holds the flute out, nor once the crossing starts.
    for (const std::int32_t etat : {20, 2}) {
        SCOPED_TRACE(etat);
        I.etat_charon = etat;
        if (etat == 20)
            MetEnMain(charon, "x_flu2", "");
        else
            EnleveEnMain(charon);
        // 50 seconds back is past the limit of 45, so only Charon's state can hold the complaint
        // off.
        I.time_raslebol = Maintenant() - 50.0f;
        Charon("pause");
        iMonde.Pas();
        EXPECT_FALSE(IsModeDialogue());
        EXPECT_NE(I.time_raslebol, 0.0f);
    }
}

TEST_F(CharonsFare, ThePoleIsPushedOnceMoreWhenCharonStandsAsTheBoatGlidesIn)
{
    struct Cas {
        const char* cas;
        std::int32_t etat;
        const char* barque;
        const char* charon;
        std::int32_t apres;
        bool fondu;
        Strings file;
    };
    // Two separate triggers: the boat at "ramene perche - pause" starts the fade, and Charon at
    // "pause" in state 6 is sent to push again and goes to 7. When both come at once the fade
    // starts but the state stops at 7, and the fourth row then takes it to 8 with no further push.
    const Cas kCas[] = {
        {"the boat in, Charon still pushing", 6, "ramene perche - pause", "pousse perche", 8, true, {}},
        {"both at once", 6, "ramene perche - pause", "pause", 7, true, {"Pousse perche 1"}},
        {"Charon back, the boat still gliding", 6, "pousse perche", "pause", 7, false, {"Pousse perche 1"}},
        {"the second push's end", 7, "ramene perche - pause", "pousse perche", 8, true, {}},
        {"neither", 6, "pousse perche", "pousse perche", 6, false, {}},
    };
    for (const Cas& c : kCas) {
        SCOPED_TRACE(c.cas);
        Monde::FinDesFondus();
        EndFadeIn();
        // A flag left set by the previous case would make the rows without a fade fail.
        bfadein = false;
        VidePersoObjetCommande(charon);
        GoPersoObjetEtat("x_bch", c.barque, false);
        Charon(c.charon);
        I.etat_charon = c.etat;
        iMonde.Pas();
        EXPECT_EQ(I.etat_charon, c.apres);
        EXPECT_EQ(bfadein, c.fondu);
        EXPECT_EQ(File(charon), c.file);
    }
}

TEST_F(CharonsFare, TheCrossingLandsTheHeroByCerberus)
{
    GoCamera(6);
    I.etat_charon = 2;
    iMonde.Frame();
    ASSERT_EQ(I.etat_charon, 3);
    EXPECT_TRUE(bfadein);
    ASSERT_TRUE(iMonde.JusquaFondus([&] { return I.etat_charon >= 4; }, 10));
    // On the boat, behind the white fade.
    EXPECT_EQ(I.etat_charon, 4);
    EXPECT_EQ(GetPersoAnim(charon), "pause");
    EXPECT_TRUE(AuSol(razadori, 0.0f, -1000.0f));
    // Collision is off while he is aboard and must be back to 15 once he has landed.
    EXPECT_EQ(IsPerso(razadori)->IsCollision(), 0);
    ASSERT_TRUE(iMonde.JusquaFondus([&] { return I.etat_charon == 10; }, 600)) << HistoireDuJugement();

    EXPECT_TRUE(AuSol(razadori, 0.0f, 0.0f));
    EXPECT_EQ(IsPerso(razadori)->IsCollision(), 15);
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_EQ(GetNumCamera(), 3);
    EXPECT_EQ(name_entite_tracker, razadori);
    EXPECT_EQ(I.configKey[CIM::courire].valide, 1);
    for (int n = 1; n <= 13; ++n)
        EXPECT_FALSE(IsActive("p_am" + std::to_string(n))) << n;
    EXPECT_FALSE(IsActive(amekopeas));
    EXPECT_TRUE(AuSol("x_bch", 0.0f, -1000.0f));
    // The boat goes back with Charon.
    EXPECT_EQ(Commandes("x_bch"), Strings{"Pousse perche"});
    EXPECT_EQ(Commandes(charon), Strings{"Pousse perche"});
    EXPECT_EQ(GetEntitePoursuivie(cerbere), razadori);
    EXPECT_EQ(I.etat_amekopeas, 200);
    // Landing does not change the sequence; it turns to 3 only when the hero goes on into the
    // hall.
    EXPECT_EQ(I.sequence, 2);
}

} // namespace
