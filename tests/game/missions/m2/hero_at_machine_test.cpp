// The hero's action and use commands in the village, and what he does with
// the recipients: picking them up, setting them down on the ground or on the
// machine's holder, drinking from them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_place.h"
#include "tests/game/missions/m2/mission2_world.h"

namespace {

using namespace mission2_test;
using Strings = std::vector<std::string>;

// Each test gets its own world, set up and stepped once before the body runs. The bodies then call
// one command function and read what it queued for the hero through FileDe. Few of them run a
// further frame, so what is seen changing right after a call was done by the call itself, and what
// stands in the queue has not happened yet.
class Heros : public ::testing::Test {
protected:
    Heros()
    {
        iWorld.MiseEnPlace();
        World::FinDesFondus();
        iWorld.Pas();
    }

    // The object goes into the bag before it goes into the hand, and the pose is set last. The
    // pose matters as much as the object: the default suits a recipient, while the sword, the
    // cloths and the seeds are held in "pause", since the use command answers differently by
    // stance.
    void Tient(const std::string& objet, const char* pose = "pause pot")
    {
        AddObjetInventaire(razadori, objet, "");
        MetEnMain(razadori, objet, "");
        GoPersoObjetEtat(razadori, pose, true);
    }
    // The object lies on the ground at (x, z).
    static void Pose(const std::string& objet, float x, float z)
    {
        // The name must be that of an existing object, as the result is dereferenced unchecked.
        // The height is fixed at 0.
        CObjet& o = *IsObjet(objet);
        C3DFrame at;
        at.Translation(C3DFrame::World(), V3(x, 0.0f, z));
        o.Place(at);
        Active(objet);
    }
    // The subjects offered, as their dialogue numbers.
    static std::vector<int> Liste()
    {
        // An empty result means either that no subjects are on offer or that the offer holds none;
        // a check against an empty list does not tell the two apart.
        std::vector<int> numeros;
        if (IsModeSujet())
            for (const SNumDialogue& n : pClassDialogue->liste_sujet)
                numeros.push_back(n.dialogue);
        return numeros;
    }

    World iWorld;
    CIM& I = InterfaceMoteur;
};

// ---- Picking a recipient up and laying it down ----

TEST_F(Heros, APickUpPutsAwayWhatTheHeroHoldsFirst)
{
    Tient(epee, "pause");
    EXPECT_TRUE(PrendrePotSol(razadori, "x_pot"));
    // The order of the entries is the point: the sword has to leave the hand before the recipient
    // is put into it.
    EXPECT_EQ(FileDe(razadori), (Strings{"Rentrer epee 1 EnleveEnMain p_hex",
                                         "Prendre pot sol 1 MetEnMain p_hex x_pot > x_pot"}));
    Vide(razadori);
    // The queue was thrown away without a frame to run it, so its EnleveEnMain cannot be counted
    // on and the hand is emptied directly.
    EnleveEnMain(razadori);
    EXPECT_TRUE(PrendrePotMachine(razadori, "x_stc"));
    EXPECT_EQ(FileDe(razadori), Strings{"Prendre pot mtl 1 MetEnMain p_hex x_stc > x_stc"});
    Vide(razadori);
    Tient("x_ucp", "pause");
    EXPECT_TRUE(PrendrePotSol(razadori, "x_tis"));
    EXPECT_EQ(FileDe(razadori).front(), "Ranger trousse 1 EnleveEnMain p_hex");
    Vide(razadori);
    // The refusal comes before anything is queued: not even the putting away of what he holds is
    // left behind.
    EXPECT_FALSE(PrendrePotSol(razadori, "x_ucp")) << "he owns it";
    EXPECT_TRUE(FileDe(razadori).empty());
}

// PosePotParterre is polled, so it is called here three times: before the pause, where it must
// wait, in the pause, where it acts, and again in the same pause, where it must find nothing left
// to do.
TEST_F(Heros, TheRecipientIsLaidOnTheGroundOnceInTheSetDownsPause)
{
    iWorld.Mets(-1500.0f, 1500.0f);
    Tient("x_ucpp");
    // Tilts the recipient by 0.4 radians about x beforehand. For an otherwise unturned object that
    // gives a first quaternion component of sin(0.2), about 0.199, far above the 1e-5 allowed
    // below, so the flatness check cannot pass by luck.
    IsObjet("x_ucpp")->GetPivotPrincipal()->Rotate(C3DFrame::World(), CQuaternion(V3(1.0f, 0.0f, 0.0f), 0.4f));
    PosePotParterre(&I);
    EXPECT_TRUE(PossedeObjet(razadori, "x_ucpp")) << "not yet in the pause";
    GoPersoObjetEtat(razadori, "pose pot - pause", true);
    PosePotParterre(&I);
    EXPECT_FALSE(PossedeObjet(razadori, "x_ucpp"));
    EXPECT_EQ(AObjetMain(razadori), "");
    EXPECT_TRUE(IsActive("x_ucpp"));
    EXPECT_EQ(iWorld.Scenario().Objet("x_ucpp").IsCollision(), 15);
    const V3 pose = Position("x_ucpp").first;
    EXPECT_NEAR(iWorld.Scenario().Objet("x_ucpp").GetPivotPrincipal()->Translation(C3DFrame::World())[1],
                iWorld.Scenario().Perso(razadori).GetPivotPrincipal()->Translation(C3DFrame::World())[1], 0.01f);
    // Components 0 and 2 are both zero for a turn about the vertical alone, so the recipient may
    // face any way as long as it does not lean.
    const CQuaternion q = iWorld.Scenario().Objet("x_ucpp").GetPivotPrincipal()->Rotation(C3DFrame::World());
    EXPECT_NEAR(q.iC[0], 0.0f, 1e-5f) << "laid flat";
    EXPECT_NEAR(q.iC[2], 0.0f, 1e-5f);
    // Still in the pause: nothing more.
    PosePotParterre(&I);
    EXPECT_LT((Position("x_ucpp").first - pose).Length(), 0.01f);
}

// ---- The action command ----

TEST_F(Heros, TheStorySpotsTellTheirDialogue)
{
    for (const auto& [z, dialogue] : {std::pair<float, int>{1000.0f, 2}, {1400.0f, 1}}) {
        // Ends the dialogue of the previous pass, so that the dialogue mode found below was
        // started by this call.
        World::FinDuDialogue();
        iWorld.Mets(1000.0f, z);
        Razadori_Action_Lotophage(&I);
        EXPECT_TRUE(IsModeDialogue());
        EXPECT_TRUE(IsDialoguePlay(2, 1, 1, 17, dialogue)) << z;
    }
    // In both at once: the first.
    World::FinDuDialogue();
    // The loop has played both dialogues. Without clearing their marks the check on 2 would pass
    // whatever the call did, and the check on 1 would fail.
    ResetDialoguePlay(2, 1, 1, 17, 1);
    ResetDialoguePlay(2, 1, 1, 17, 2);
    // Brings the trigger onto (1000, 1000), where the loop got dialogue 2, so that the hero stands
    // in both spots. Dialogue 2 wins and 1 stays unplayed.
    iWorld.Scenario().Trigger("t_histoire_lotus1").frame.Translation(C3DFrame::World(), V3(1000.0f, 0.0f, 1000.0f));
    iWorld.Mets(1000.0f, 1000.0f);
    Razadori_Action_Lotophage(&I);
    EXPECT_TRUE(IsDialoguePlay(2, 1, 1, 17, 2));
    EXPECT_FALSE(IsDialoguePlay(2, 1, 1, 17, 1));
}

TEST_F(Heros, TheHolderIsWorkedFromItsStep)
{
    iWorld.Mets(400.0f, 0.0f, "t_oriente_mtl");
    Razadori_Action_Lotophage(&I);
    EXPECT_EQ(FileDe(razadori), Strings{"Decrocher 1"});
    Vide(razadori);
    // The holder's own animation chooses the hero's gesture: from "descend pot" he hooks it up,
    // while from the raised state further down he unhooks it.
    GoPersoObjetEtat("x_mtl", "descend pot", true);
    Razadori_Action_Lotophage(&I);
    EXPECT_EQ(FileDe(razadori), Strings{"Accrocher 1"});
    Vide(razadori);
    // A recipient with water on it is heated when lowered.
    GoPersoObjetEtat("x_mtl", "remonte pot stop", true);
    // The two fields belong together: 2 says which recipient stands on the holder, and
    // coupe_sainte_pleine is the content of that one. The heating is noted as soon as the gesture
    // is queued, not when it ends.
    I.coupe_dans_mtl = 2;
    I.coupe_sainte_pleine = 1;
    Razadori_Action_Lotophage(&I);
    EXPECT_EQ(FileDe(razadori), Strings{"Decrocher 1"});
    EXPECT_EQ(I.pot_a_chauffe, 1);
    // Turned away from the holder: the step does nothing (nor anything else).
    Vide(razadori);
    // Same place as before with another facing, so the position alone is shown not to be enough.
    iWorld.Mets(400.0f, 0.0f, "t_coupe_mtl");
    Razadori_Action_Lotophage(&I);
    EXPECT_TRUE(FileDe(razadori).empty());
}

TEST_F(Heros, OnlyTheFirstObjectOfThePickUpListFacedIsHandled)
{
    Pose("x_pot", -1000.0f, 1500.0f);
    // The cloth lies 120 from the hero and the recipient 100, both straight ahead. The farther one
    // is taken, so the order of the list decides and not the distance.
    Pose("x_tis", -1000.0f, 1520.0f);
    iWorld.Mets(-1000.0f, 1400.0f, "x_pot");
    // Both must be within reach and in front, or the choice between them would prove nothing.
    ASSERT_TRUE(IsDevant(razadori, "x_pot", 60.0f, 0.0f));
    ASSERT_TRUE(IsDevant(razadori, "x_tis", 60.0f, 0.0f));
    Razadori_Action_Lotophage(&I);
    EXPECT_EQ(FileDe(razadori), Strings{"Prendre sol 1 MetEnMain p_hex x_tis affiche"});

    // The cloth away: the recipient, and the inventory commands go.
    Vide(razadori);
    Desactive("x_tis");
    Razadori_Action_Lotophage(&I);
    EXPECT_EQ(FileDe(razadori), Strings{"Prendre pot sol 1 MetEnMain p_hex x_pot > x_pot"});
    // The command and the collision are switched off during the call, while the taking itself
    // still waits in the queue.
    EXPECT_EQ(I.configKey[CIM::inventaire].valide, 0);
    EXPECT_EQ(iWorld.Scenario().Objet("x_pot").IsCollision(), 0);
}

// At the machine, a recipient is taken back only from the raised holder
// it stands on, turned to the pot place; facing the wrong one ends it all.
TEST_F(Heros, AtTheMachineTheWrongRecipientStopsTheAction)
{
    Attache("x_pot", "x_mtl", "coupe", true);
    Pose("x_stc", 200.0f, 60.0f);
    iWorld.Mets(200.0f, 200.0f, "t_coupe_mtl");
    // The recipient on the holder is x_pot, whose number is 1, as the last step shows. With 2 the
    // number and the object disagree, and the search ends there instead of going on to x_stc,
    // which lies on the ground nearby.
    I.coupe_dans_mtl = 2;
    Razadori_Action_Lotophage(&I);
    EXPECT_TRUE(FileDe(razadori).empty()) << "x_stc is not looked at";
    I.coupe_dans_mtl = 1;
    GoPersoObjetEtat("x_mtl", "pose pot stop", true);
    Razadori_Action_Lotophage(&I);
    EXPECT_TRUE(FileDe(razadori).empty()) << "the holder is down";
    GoPersoObjetEtat("x_mtl", "remonte pot stop", true);
    // Set so that the taking has something to clear: a recipient lifted off the holder no longer
    // counts as heated, and the holder counts as free from the moment the gesture is queued.
    I.pot_a_chauffe = true;
    Razadori_Action_Lotophage(&I);
    EXPECT_EQ(FileDe(razadori), Strings{"Prendre pot mtl 1 MetEnMain p_hex x_pot > x_pot"});
    EXPECT_EQ(I.coupe_dans_mtl, 0);
    EXPECT_EQ(I.pot_a_chauffe, 0);
}

TEST_F(Heros, ACloth)
{
    // In the machine, taken out with what lies on it, from before the basin.
    Attache("x_tis2", "x_mtl", "tissu", true);
    // The link to the machine and this name are separate records of the same fact, so both are set
    // by hand.
    I.tissus_dans_mtl = "x_tis2";
    I.graines_dans_mtl = true;
    iWorld.Mets(200.0f, -200.0f, "t_tissus_mtl");
    Razadori_Action_Lotophage(&I);
    EXPECT_EQ(FileDe(razadori), (Strings{"Se baisser 1", "Donner 1 MetEnMain p_hex x_tis2 affiche"}));
    EXPECT_EQ(I.tissus_dans_mtl, "");
    EXPECT_EQ(I.graines_dans_mtl, 0);
    // Not facing the basin: it stays.
    Vide(razadori);
    // The call above cleared the name, but its MetEnMain never ran. Putting the name back restores
    // the starting state.
    I.tissus_dans_mtl = "x_tis2";
    // Here he faces the cloth itself instead of the basin, and the assertion makes sure it is in
    // reach. The refusal is therefore about the basin and not about a cloth out of range.
    iWorld.Mets(200.0f, 45.0f, "x_tis2");
    ASSERT_TRUE(IsDevant(razadori, "x_tis2", 60.0f, 0.0f));
    Razadori_Action_Lotophage(&I);
    EXPECT_TRUE(FileDe(razadori).empty());
    EXPECT_EQ(I.tissus_dans_mtl, "x_tis2");
}

TEST_F(Heros, AtTheFountainHeGathersTheSeedsButNotBeforeTheWoman)
{
    iWorld.Mets(2150.0f, 0.0f, "t_feu");
    Razadori_Action_Lotophage(&I);
    EXPECT_EQ(FileDe(razadori), Strings{"Prendre sol 1 MetEnMain p_hex x_glt affiche"});
    // He has some already: they come out of the bag first.
    Vide(razadori);
    // The seeds in the bag leave it during the call, while the new ones are still queued. That is
    // why he owns none right afterwards.
    AddObjetInventaire(razadori, "x_glt", "");
    Razadori_Action_Lotophage(&I);
    EXPECT_EQ(FileDe(razadori), Strings{"Prendre sol 1 MetEnMain p_hex x_glt affiche"});
    EXPECT_FALSE(PossedeObjet(razadori, "x_glt"));
    // The woman in front of him.
    Vide(razadori);
    Place(razadori, lotophageF_sale, "", V3(0.0f, 0.0f, 0.0f));
    iWorld.Mets(2150.0f, 0.0f);
    OrientePersoEntite(lotophageF_sale, razadori, 0, true);
    iWorld.Mets(2150.0f, -60.0f, lotophageF_sale);
    // Makes sure she really stands before him, so that the empty queue is not due to her being out
    // of reach.
    ASSERT_TRUE(IsDevant(razadori, lotophageF_sale, 60.0f, 0.0f));
    Razadori_Action_Lotophage(&I);
    EXPECT_TRUE(FileDe(razadori).empty());
}

// Holding a recipient, he sets it down to pick up what he faces, but not
// around the machine.
TEST_F(Heros, HoldingARecipientHeSetsItDownToPickUpAnother)
{
    Tient("x_potp");
    iWorld.Mets(-600.0f, 200.0f, "x_tis2");
    // Switched off first, so that the 1 found below must have been written by the call.
    I.SetCommandeInventaireValide(false);
    Razadori_Action_Lotophage(&I);
    EXPECT_EQ(FileDe(razadori), (Strings{"Pose pot 1", "Defaut 1"}));
    // Only the setting down is queued. What he faced is kept in type_tissus, 2 for x_tis2, and his
    // ia is started along with it.
    EXPECT_EQ(I.type_tissus, 2);
    EXPECT_TRUE(GetIa(razadori));
    EXPECT_EQ(I.configKey[CIM::inventaire].valide, 1);
    // At the machine, facing a cloth lying in it: nothing.
    Vide(razadori);
    StopIa(razadori);
    // The first half left 2 here and the ia running; both are reset so that any change would be
    // seen.
    I.type_tissus = 0;
    Attache("x_tis03", "x_mtl", "tissu", true);
    iWorld.Mets(200.0f, -200.0f, "x_tis03");
    Razadori_Action_Lotophage(&I);
    EXPECT_TRUE(FileDe(razadori).empty());
    EXPECT_EQ(I.type_tissus, 0);
}

// ---- The use command ----

TEST_F(Heros, AFullRecipientOffersWhatFitsWhereHeStands)
{
    // One row is a place, a facing and the state of the machine, with the subjects expected there.
    // The two rows at (200, 200) differ only in the holder: free (0) it gives {1, 4}, taken (3) it
    // gives nothing to choose and he drinks.
    const struct {
        float x, z;
        const char* face;
        int resultat, coupe;
        std::vector<int> liste;  // empty: he drinks at once
    } cas[] = {
        {-2800, 0, "", 0, 0, {1, 3, 4}},
        {2150, 0, "", 0, 0, {1, 3, 4}},
        {-1500, 1500, "", 0, 0, {1, 4}},
        {200, -200, "t_tissus_mtl", 3, 0, {1, 3}},
        {200, 200, "t_coupe_mtl", 0, 0, {1, 4}},
        {200, 200, "t_coupe_mtl", 0, 3, {}},
        {500, 300, "", 0, 0, {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.x) + " " + std::to_string(c.z) + " " + c.face);
        // The rows share one world, so the leftovers go first. A subject list still open from the
        // row before would be read by Liste as this row's answer.
        if (IsModeSujet())
            QuitModeSujet();
        World::FinDuDialogue();
        Vide(razadori);
        VideInventaire(razadori);
        iWorld.Mets(c.x, c.z, c.face);
        Tient("x_stcp");
        I.coupe_sainte_pleine = 1;
        I.resultat_mtl = c.resultat;
        I.coupe_dans_mtl = c.coupe;
        Razadori_Utilise_Lotophage(&I);
        EXPECT_EQ(Liste(), c.liste);
        // The two outcomes exclude each other: a list leaves the queue empty, and no list means
        // the drinking is queued. At (500, 300), for instance, the list is empty and the queue
        // holds "Boire 1".
        EXPECT_EQ(FileDe(razadori), c.liste.empty() ? Strings{"Boire 1"} : Strings{});
    }
}

TEST_F(Heros, AnEmptyRecipientIsFilledOrSetDown)
{
    Tient("x_ucp2");
    iWorld.Mets(-2800.0f, 0.0f);
    Razadori_Utilise_Lotophage(&I);
    EXPECT_EQ(FileDe(razadori), Strings{"Remplit pot 1 [flag]"});
    // The content changes as soon as the filling is queued. It is 1 here, the value that brings
    // the salt remark when drunk in the last test.
    EXPECT_EQ(I.coupe2_pleine, 1);
    Vide(razadori);
    // The filling was dropped from the queue but its content is already noted, so it is taken back
    // by hand to have an empty recipient again.
    I.coupe2_pleine = 0;
    // Before the basin with nothing in it: set on the holder in front of
    // the pot place, which he is not; nothing inside the machine's zone.
    iWorld.Mets(200.0f, -200.0f, "t_tissus_mtl");
    Razadori_Utilise_Lotophage(&I);
    EXPECT_TRUE(FileDe(razadori).empty());
    // Away from it, on the ground.
    iWorld.Mets(-1500.0f, 1500.0f);
    Razadori_Utilise_Lotophage(&I);
    EXPECT_EQ(FileDe(razadori), Strings{"Pose pot 1"});
}

TEST_F(Heros, TheSeedsOfferEatingOrPuttingThemDown)
{
    for (const char* pose : {"pause", "Marcher"}) {
        if (IsModeSujet())
            QuitModeSujet();
        // Tient adds the seeds to the bag on each pass, so the bag is emptied first.
        VideInventaire(razadori);
        Tient("x_glt", pose);
        Razadori_Utilise_Lotophage(&I);
        EXPECT_EQ(Liste(), (std::vector<int>{2, 4})) << pose;
    }
    if (IsModeSujet())
        QuitModeSujet();
    // The seeds are still in his hand and only the stance changes, which makes the stance the
    // reason for the empty list. The old offer was closed just before, or Liste would still return
    // it.
    GoPersoObjetEtat(razadori, "pause pot", true);
    Razadori_Utilise_Lotophage(&I);
    EXPECT_TRUE(Liste().empty()) << "not with a recipient's stance";
}

TEST_F(Heros, AClothIsLaidIntoTheEmptyMachine)
{
    Tient("x_fbe", "pause");
    iWorld.Mets(200.0f, -200.0f, "t_tissus_mtl");
    Razadori_Utilise_Lotophage(&I);
    EXPECT_EQ(FileDe(razadori), (Strings{"Se baisser 1", "Donner 1 Attache x_fbe x_mtl tissu"}));
    // The basin counts as taken while the attaching is still queued, so a second use in the same
    // frame cannot lay another cloth.
    EXPECT_EQ(I.tissus_dans_mtl, "x_fbe");
    // Another lies there already, or he is busy: nothing.
    Vide(razadori);
    Razadori_Utilise_Lotophage(&I);
    EXPECT_TRUE(FileDe(razadori).empty());
    // Frees the basin, so that walking is the one thing left to stop him. The name must then stay
    // empty.
    I.tissus_dans_mtl.clear();
    GoPersoObjetEtat(razadori, "Marcher", true);
    Razadori_Utilise_Lotophage(&I);
    EXPECT_TRUE(FileDe(razadori).empty());
    EXPECT_EQ(I.tissus_dans_mtl, "");
}

// ---- Setting a recipient down ----

TEST_F(Heros, ARecipientGoesOnTheRaisedFreeHolder)
{
    iWorld.Mets(200.0f, 200.0f, "t_coupe_mtl");
    Tient("x_ucpp");
    I.coupe_pleine = 2;
    I.SetCommandeInventaireValide(false);
    Razadori_Pose_Les_Pots(&I);
    EXPECT_EQ(FileDe(razadori), Strings{"Pose pot mtl 1 Attache x_ucpp x_mtl coupe > t_coupe_mtl"});
    // 3 is the number of the recipient now on the holder, written when the gesture is queued and
    // not when the object is attached.
    EXPECT_EQ(I.coupe_dans_mtl, 3);
    EXPECT_EQ(I.coupe_pleine, 2) << "it keeps its water";
    EXPECT_EQ(I.configKey[CIM::inventaire].valide, 1);
    // Taken, or the holder down: nothing.
    Vide(razadori);
    Razadori_Pose_Les_Pots(&I);
    EXPECT_TRUE(FileDe(razadori).empty());
    // Frees the holder again, so that this refusal comes from its being lowered and not from its
    // being taken.
    I.coupe_dans_mtl = 0;
    GoPersoObjetEtat("x_mtl", "pose pot stop", true);
    Razadori_Pose_Les_Pots(&I);
    EXPECT_TRUE(FileDe(razadori).empty());
    EXPECT_EQ(AObjetMain(razadori), "x_ucpp");
}

// ---- Drinking ----

TEST_F(Heros, OnlyTheDrugEmptiesTheRecipientAndLeadsIntoTheOtherVillage)
{
    // These contents are drunk without effect: a remark, and the recipient stays as full as it
    // was. Content 3, the drug, takes another path and is tried after the loop.
    const struct {
        int32_t contenu;
        const char* remarque;  // dialogue 2.1.1.n.1
        int n;
    } cas[] = {{1, "salt", 7}, {2, "fountain", 23}, {4, "spoiled", 22}};
    Tient("x_ucp2p");
    for (const auto& c : cas) {
        SCOPED_TRACE(c.remarque);
        World::FinDuDialogue();
        Vide(razadori);
        I.coupe2_pleine = c.contenu;
        Razadori_Boit_Les_Pots(&I);
        EXPECT_EQ(FileDe(razadori), Strings{"Boire 1"});
        EXPECT_EQ(I.coupe2_pleine, c.contenu);
        EXPECT_TRUE(IsDialoguePlay(2, 1, 1, static_cast<uint8_t>(c.n), 1));
        EXPECT_EQ(I.evenement, 0);
    }
    World::FinDuDialogue();
    Vide(razadori);
    // The drug shares the "Boire" gesture but adds a flag, empties the recipient and starts the
    // passage through evenement and the hero's ia.
    I.coupe2_pleine = 3;
    Razadori_Boit_Les_Pots(&I);
    EXPECT_EQ(FileDe(razadori), Strings{"Boire 1 [flag]"});
    // The queue's text shows only that a flag is attached. This checks that it is razadori_boit
    // itself, by address; the cast is needed because that field is not declared as a bool.
    EXPECT_EQ(IsPerso(razadori)->liste_action.front().bascule, reinterpret_cast<bool*>(&I.razadori_boit));
    EXPECT_EQ(I.coupe2_pleine, 0) << "at once";
    EXPECT_EQ(I.evenement, 1);
    EXPECT_TRUE(GetIa(razadori));
    // Outside the village's sequence, no passage.
    Vide(razadori);
    StopIa(razadori);
    // The first drink set evenement and started the ia; both are undone so that the second drink
    // would show if it did the same.
    I.evenement = 0;
    I.sequence = 2;
    Razadori_Boit_Recipiant(&I, 3);
    EXPECT_EQ(FileDe(razadori), Strings{"Boire 1 [flag]"});
    EXPECT_EQ(I.evenement, 0);
    EXPECT_FALSE(GetIa(razadori));
    Vide(razadori);
    // With content 0 there is nothing to drink and no gesture is queued.
    Razadori_Boit_Recipiant(&I, 0);
    EXPECT_TRUE(FileDe(razadori).empty());
}

} // namespace
