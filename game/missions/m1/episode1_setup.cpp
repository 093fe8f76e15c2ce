// Episode 1, sequence 0: the whole cast in one frame, then the first play
// sequence (or the chapter menu).
#include <array>
#include <cstdint>

#include "game/common/shell_globals.h"
#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/missions/m1/mission1.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_game.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_pickup.h"
#include "game/state/interface_moteur.h"

namespace {

// A row refers to its name string instead of copying it, so the string has to outlive the row. The
// named globals used in Persos do.
struct Modele {
    const std::string& nom;
    const char* type;
};

// A null nom marks a row whose name is held in a std::string variable instead of a literal; Objets
// then takes the name from its nommes table. noFixeTmp is handed on unchanged to NouvelObjet.
struct ObjetModele {
    const char* nom;
    const char* type;
    bool noFixeTmp;
};

// Pins down the NouvelObjet arguments that are the same for the whole episode and leaves two open:
// noFixeTmp, and affichable, which is false for "x_petri" alone. Creation does not activate: an
// object also needs an Active call, here or in ActiveObjets.
void Objet(const std::string& nom, const char* type, bool noFixeTmp = false, bool affichable = true)
{
    NouvelObjet(nom, type, true, false, affichable, false, noFixeTmp, false);
}

// Creates the 22 characters that ActivePersos activates afterwards, so a character added here
// needs a line there too. The five dogs are separate characters sharing the type "che".
void Persos()
{
    const std::array<Modele, 22> persos = {{
        {razadori, "hex"},     {marchand, "mpt"},     {porteur, "ppt"},      {soldat_plage, "spt"},
        {garde_ne, "gne"},     {garde_pc, "gpc"},     {joueur_a, "dea"},     {joueur_t, "det"},
        {nathos, "nat"},       {aide_nathos, "acn"},  {merops, "mer"},       {prostituee, "pra"},
        {soldat_feu, "sfc"},   {voleur_ruines, "vra"}, {mikis, "mik"},       {forgeron, "for"},
        {chienerrant1, "che"}, {chienerrant2, "che"}, {chienerrant3, "che"}, {chienerrant4, "che"},
        {chienerrant5, "che"}, {koppeas, "kop"},
    }};
    for (const Modele& perso : persos)
        NouveauPerso(perso.nom, perso.type, true);
}

// Creates the objects. The porter's four loads and "x_jeu" are activated on the spot, others wait
// for ActiveObjets, and some, such as "x_paq" and the two jars, are created without being
// activated in this setup.
void Objets()
{
    for (const std::string* caillou : {&cailloux, &cailloux1, &cailloux2, &cailloux3}) {
        // The test compares addresses, not text: the variable cailloux gets "o_cai01" and the
        // other three get "o_cai".
        Objet(*caillou, caillou == &cailloux ? "o_cai01" : "o_cai");
        StopCollision(*caillou);
    }

    Objet("x_des", "x_des");
    Objet("x_bdm", "x_bdm");
    Objet(marchandise, "o_mar");
    const std::array<const std::string*, 4> charges = {&marchandise1_porteur, &marchandise2_porteur,
                                                       &marchandise3_porteur, &marchandise4_porteur};
    for (const std::string* charge : charges)
        Objet(*charge, "o_mar");
    // The four loads go through creation, activation and collision in separate passes. marchandise
    // has its collision stopped along with them but is activated later, in ActiveObjets.
    for (const std::string* charge : charges)
        Active(*charge);
    StopCollision(marchandise);
    for (const std::string* charge : charges)
        StopCollision(*charge);

    Objet(bouteille, "x_bou");
    // The rows with a null name must be exactly as many as nommes has entries, and in the same
    // order. The written size matters too: a row short of 18 would be filled with null pointers
    // and taken for another unnamed object.
    const std::array<ObjetModele, 18> decorsEtArmes = {{
        {"x_pnecmi", "o_pne", false}, {"x_pnecm2", "o_pne", false}, {"x_pnecm3", "o_pne", false},
        {"x_pneale", "o_pne2", false}, {"x_pqgcmi", "o_pqg2", false}, {"x_pqgcm2", "o_pqg2", false},
        {"x_pqgcm3", "o_pqg2", false}, {"x_pqgqgn", "o_pqg", false}, {nullptr, "x_epe", false},
        {"x_epe_etui", "x_epe_etui", false}, {"x_epeesfc", "x_epe", false}, {nullptr, "x_sce", false},
        {nullptr, "x_tri", false}, {"x_trf", "x_trf", false}, {"x_trm", "x_trm", false},
        {"x_popcm2", "o_pop2", false}, {"x_jar01", "x_jar", true}, {"x_jar02", "x_jar", true},
    }};
    // The three unnamed rows are the sword, the seal and the trident.
    const std::array<const std::string*, 3> nommes = {&epee, &sceau, &trident};
    // n moves on at unnamed rows alone: the ninth row takes nommes[0], the sword, the twelfth
    // nommes[1], the seal, and the thirteenth nommes[2], the trident.
    std::size_t n = 0;
    for (const ObjetModele& objet : decorsEtArmes)
        Objet(objet.nom != nullptr ? std::string(objet.nom) : *nommes[n++], objet.type, objet.noFixeTmp);
    for (const char* nom : {"x_pja01", "x_pja02", "x_pja03"})
        Objet(nom, "x_pja", true);
    Objet("x_pos01", "x_pos", true);
    Objet("x_pos02", "x_pos", true);
    Objet("x_jeu", "x_jeu", true);
    Active("x_jeu");
    StopCollision("x_jeu");

    for (const char* nom : {"x_lpa", "x_lpa01", "x_lpa02", "x_lpa03", "x_lpa04", "x_lpa05"})
        Objet(nom, "x_lpa");
    Objet("x_cas", "o_cas");
    Objet("x_cas2", "o_cas", true);
    Objet("x_paq", "o_paq", true);
    StopCollision("x_cas2");
    StopCollision("x_cas");

    Objet("x_poppdc", "o_pop");
    Objet(seau, "o_sea");
    Objet(pierre_toit, "o_prr");
    Objet("x_mek", "x_mek");
    Objet("x_men", "x_men");
    // These two get the mesh and 2D collision calls, where the other objects of this function that
    // lose their collision get StopCollision.
    for (const std::string* nom : {&pierre_toit, &seau}) {
        StopCollisionMesh(*nom);
        StopCollision2D(*nom);
    }

    Objet("x_recette_libation", "x_ret");
    Objet(flute, "x_flu");
    Objet("x_pprcircee", "o_ppr");
}

// Activates every character that Persos created; the names must exist by then. nathos and
// aide_nathos are put in the "assis" state right after their activation, and collision is stopped
// for nathos, voleur_ruines and mikis but not for aide_nathos.
void ActivePersos()
{
    for (const std::string* perso : {&razadori, &marchand, &porteur, &soldat_plage, &garde_ne, &garde_pc, &joueur_a,
                                     &joueur_t})
        Active(*perso);
    Active(nathos);
    GoPersoObjetEtat(nathos, "assis", true);
    StopCollision(nathos);
    Active(aide_nathos);
    GoPersoObjetEtat(aide_nathos, "assis", true);
    for (const std::string* perso : {&merops, &prostituee, &soldat_feu, &mikis, &forgeron, &chienerrant1,
                                     &chienerrant2, &chienerrant3, &chienerrant4, &chienerrant5, &voleur_ruines})
        Active(*perso);
    StopCollision(voleur_ruines);
    StopCollision(mikis);
    Active(koppeas);
}

// Activates the part of the objects that is present from the start. It relies on Objets having
// run, since it finds them by name.
void ActiveObjets()
{
    for (const std::string* objet : {&cailloux, &cailloux1, &cailloux2, &cailloux3})
        Active(*objet);
    Active("x_des");
    Active(marchandise);
    Active(bouteille);
    StopCollision(bouteille);
    for (const char* objet : {"x_pnecmi", "x_pnecm2", "x_pnecm3", "x_pneale"})
        Active(objet);
    // Of the four "x_pne" objects this is the one given an explicit state.
    GoPersoObjetEtat("x_pneale", "closed", true);
    for (const char* objet : {"x_pqgcmi", "x_pqgcm2", "x_pqgcm3", "x_pqgqgn", "x_popcm2", "x_lpa", "x_lpa01", "x_lpa02",
                              "x_lpa03", "x_lpa04", "x_lpa05"})
        Active(objet);
    // The sword's sheath hangs on the hero.
    Active("x_epe_etui");
    // Collision is stopped before the sheath is attached, so the hero does not carry a colliding
    // object.
    StopCollision("x_epe_etui");
    Attache("x_epe_etui", razadori, "etui", true);
    Active("x_poppdc");
    Active(seau);
    Active(pierre_toit);
}

// dialogues is a view on the values written in the table, not a container that owns them. Rows are
// for use while the table lives and should not be copied out of the function.
struct Sujets {
    uint8_t sequence, evenement;
    std::initializer_list<uint8_t> dialogues;
};

// Switches on the dialogue subjects available at the start, one SetSujetOn call for each number in
// a row. The numbers are listed one by one because they are not ranges: the row for sequence 1,
// evenement 5 leaves out 5 and 11.
void SujetsDuDepart()
{
    const std::array<Sujets, 9> sujets = {{
        {1, 1, {2, 3}},
        {1, 5, {2, 3, 4, 6, 7, 8, 9, 10, 12}},
        {2, 4, {2, 3}},
        {1, 18, {2, 3, 4, 5, 6, 7}},
        {3, 1, {2, 3, 4}},
        {1, 32, {4, 5, 6, 7}},
        {1, 21, {5}},
        {6, 1, {1, 2, 3, 4, 5}},
        {3, 10, {2}},
    }};
    for (const Sujets& evenement : sujets)
        for (uint8_t dialogue : evenement.dialogues)
            SetSujetOn(1, 1, evenement.sequence, evenement.evenement, dialogue);
}

// Effects created at the end of the set-up. The size is written out, so a name removed without
// lowering it would leave a null pointer for that loop to pass on.
const std::array<const char*, 20> kEffets = {
    "fir",           "feu",           "lum",           "tlp2",           "tlp1_mik",
    "tlp2_mik",      "tlp1_gai",      "tlp2_gai",      "anc",            "eau2",
    "eau3",          "eva",           "evapet",        "eff_tete_gor",   "eff_tete_gor2",
    "eff_tete_gor4", "eff_tete_gor6", "eff_tete_gor8", "eff_tete_gor10", "eff_tete_gor12",
};

} // namespace

// Does the whole set-up in one call, without evenement steps. Characters and objects come first
// because control, inventory and attachments refer to them by name. It leaves sequence at 1 or
// 123, which is what moves the episode on.
void Mission1Episode1Setup(CInterfaceMoteur* Interf)
{
    Interf->time_game.Start();
    Persos();
    Objets();
    ActivePersos();
    ActiveObjets();

    ControlPerso(razadori);
    Track(razadori);
    StopIa(razadori);
    Interf->SetAllCommandeValide(true);

    AddObjetInventaire(razadori, epee, "");
    AddObjetInventaire(razadori, sceau, "");
    // GenerePierrePrecieuse is called anew for each of the eight stones, so they need not be the
    // same.
    for (int i = 0; i < 8; ++i)
        AddObjetInventaire(razadori, GenerePierrePrecieuse(), "");

    LoadDecor("CMI", Interf);
    // Neither name is created by this set-up, and both calls come after LoadDecor.
    Desactive("t_qgncm201");
    Desactive("t_qgncm301");
    GoCamera(4);
    UnLock();
    SujetsDuDepart();

    // Any nonzero menuMission leads to the chapter menu, 123; zero leads to the first play
    // sequence. evenement goes back to 0 so that either one starts at its first step.
    Interf->sequence = menuMission != 0 ? 123 : 1;
    Interf->evenement = 0;
    if (liste_perso != nullptr)
        liste_perso->GetFirst()->passageDecor = false;

    Objet("x_petri", "x_glt", false, false);
    StopCollision("x_petri");
    Active("x_petri");
    for (const char* effet : kEffets)
        NouvelEffet(effet, false);
    // Comes last, when the cast, the decor and the next sequence number are already in place for
    // whatever follows the movie.
    PlayCinematique("introduc");
}
