// The cast of mission 4, which every episode's set-up makes so that the
// mission can be entered at any episode: the bread girl and the souls and
// servants of the Elysian Fields, the figures of Tartarus with their pots
// and stones, the souls of the Asphodel meadows and Tiresias, the crystals,
// the souls of the Styx with Kopeas, Charon, Cerberus, the three judges on
// their seats, the boat, and the invisible walls and boxes of the Styx, the
// judgement and the brink of Tartarus. Nothing tests a call's result: a
// name that was not made reports itself at its next use.
#include <array>
#include <initializer_list>
#include <string>

#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/missions/m4/mission4.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_place.h"
#include "game/state/interface_moteur.h"

namespace {

using Noms = std::initializer_list<const std::string*>;

// Drawn, sliding along the decor's mesh, fixed unless said otherwise.
void Objet(const std::string& nom, const std::string& modele, bool no_fixe = false, bool recalage = false)
{
    NouvelObjet(nom, modele, true, false, true, false, no_fixe, recalage);
}

// Never drawn: a wall or a box of its own model, which only stops.
void Invisible(const std::string& nom) { NouvelObjet(nom, nom, true, false, false, false, false, false); }

void Perso(const std::string& nom, const char* modele) { NouveauPerso(nom, modele, true); }

void Activer(Noms noms)
{
    for (const std::string* nom : noms)
        Active(*nom);
}

void SansCollision(Noms noms)
{
    for (const std::string* nom : noms)
        StopCollision(*nom);
}

// What a story that played nothing before would have given the hero.
void DepartSansHistoire(CInterfaceMoteur* Interf)
{
    Perso(razadori, "hex");
    Active(razadori);
    Objet(epee, "x_epe");
    AddObjetInventaire(razadori, epee, "");
    Objet(trident, "x_tri");
    AddObjetInventaire(razadori, trident, "");
    Perso(mikis, "mik");
    Active(mikis);
    Perso(merops, "mer");
    Active(merops);
    const std::string recette = "x_recette_libation";
    Objet(recette, "x_ret");
    Objet(flute, "x_flu");
    AddObjetInventaire(razadori, recette, "");
    AddObjetInventaire(razadori, flute, "");
    Interf->missionComplete = 1;
}

const std::string kPainX = "x_pai", kPainX2 = "x_pai2", kPainF = "x_paif", kPainF1 = "x_paif1",
                  kPainF2 = "x_paif2", kPa2 = "x_pa2", kPa2F = "x_pa2f", kPa2F1 = "x_pa2f1", kPa2F2 = "x_pa2f2",
                  kPlanche = "x_pap", kOutreVin = "x_outvin", kFarine = "x_far", kVvv = "x_vvv", kOsv = "x_osv",
                  kRcs = "x_rcs", kTi1 = "x_ti1", kTi2 = "x_ti2", kTi3 = "x_ti3", kTdc = "x_tdc", kSiege1 = "x_eju01",
                  kSiege2 = "x_eju02", kSiege3 = "x_eju03", kMurSty = "x_mursty", kMurSty1 = "x_mursty01",
                  kBox1 = "x_box01_saj", kBox2 = "x_box02_saj", kBox3 = "x_box03_saj", kBox4 = "x_box04_saj",
                  kMurEnf1 = "x_mur_enf01", kMurEnf2 = "x_mur_enf02", kMurEnf3 = "x_mur_enf03";

// The bread girl at her oven and the lying souls of the Elysian Fields.
void ChampsElysees()
{
    Perso(fille_pain, "fil");
    Active(fille_pain);
    GoPersoObjetEtat(fille_pain, "pause planche", true);
    struct Ame {
        const std::string& nom;
        const char* modele;
    };
    const std::array<std::array<Ame, 3>, 3> groupes = {{
        {{{amemorte30_falaise, "am1"}, {amemorte31_falaise, "am1"}, {amemorte32_falaise, "am1"}}},
        {{{amemorte33_cedre, "am1"}, {amemorte34_cedre, "am1"}, {amemorte35_cedre, "am1"}}},
        {{{amemorte36_etang, "am1"}, {amemorte37_etang, "am2"}, {amemorte38_etang, "am1"}}},
    }};
    for (const auto& groupe : groupes) {
        for (const Ame& a : groupe)
            Perso(a.nom, a.modele);
        for (const Ame& a : groupe)
            Active(a.nom);
        for (const Ame& a : groupe)
            GoPersoObjetEtat(a.nom, "pause allonge", true);
    }
    Perso(amemorte39, "am1");
    Active(amemorte39);
    const Noms serviteurs = {&serviteur1_etang, &serviteur2_falaise, &serviteur3_cedre, &serviteur4_elysee};
    for (const std::string* s : serviteurs)
        Perso(*s, "ser");
    Activer(serviteurs);
}

// The loaves, the girl's board, the wineskin and the flour.
void Pains()
{
    Objet(kPainX, "x_pai");
    Objet(kPainX2, "x_pai");
    Objet(kPainF, "x_pai", true);
    Objet(kPainF1, "x_pai", true);
    Objet(kPainF2, "x_pai", true);
    Objet(kPa2, "x_pa2");
    Objet(kPa2F, "x_pa2", true);
    Objet(kPa2F1, "x_pa2", true);
    Objet(kPa2F2, "x_pa2", true);
    Objet(kPlanche, "o_pap");
    Objet(kOutreVin, "o_out");
    Objet(kFarine, "x_far");
    Objet(kVvv, "o_vvv");
    Activer({&kOutreVin, &kFarine, &kPainX, &kPa2, &kPa2F, &kPa2F1, &kPa2F2});
    MetEnMain(fille_pain, kPlanche, "");
    SansCollision({&kPainX, &kPainX2, &kPainF, &kPainF1, &kPainF2, &kPa2, &kPa2F, &kPa2F1, &kPa2F2, &kPlanche,
                   &kOutreVin, &kFarine});
}

// Tartarus: the eagle, the Danaid, Prometheus, Sisyphus, Tantalus, and
// their stones, pots and jars.
void Tartare()
{
    const Noms figures = {&aigle_pro, &danaide, &promethee, &siphise, &tantale};
    Perso(aigle_pro, "aig");
    Perso(danaide, "dan");
    Perso(promethee, "pro");
    Perso(siphise, "sis");
    Perso(tantale, "tan");
    Activer(figures);
    SansCollision({&danaide, &promethee, &aigle_pro});

    Objet(pierre_pro, "o_cai");
    Objet(pierre_pro_fixe, "o_cai");
    Objet(outre_sang, "x_ous");
    Objet(kOsv, "x_osv");
    Objet(pomme, "x_pom");
    Objet(recipient_vide431, "o_ver");
    Objet(recipient_vide432, "o_ver");
    Objet(pot_vin43, "o_vev");
    Objet(pot_eau431, "o_veo");
    Objet(pot_eau432, "o_veo");
    Objet(pot_farine43, "o_vef");
    Objet(pot_miel43, "o_vem");
    Objet(kRcs, "o_rcs");
    Objet(kTi1, "o_ti1");
    Objet(kTi2, "o_ti2");
    Objet(kTi3, "o_ti3");
    Objet(kTdc, "o_tdc");
    Activer({&pierre_pro, &pierre_pro_fixe, &kOsv, &pomme, &recipient_vide431, &recipient_vide432, &kTi1, &kTi2,
             &kTi3, &kRcs, &kTdc});
    SansCollision({&pierre_pro, &pierre_pro_fixe, &kOsv, &outre_sang, &pomme, &recipient_vide431, &recipient_vide432,
                   &pot_vin43, &pot_eau431, &pot_eau432, &pot_farine43, &pot_miel43, &kRcs});
    RunCollisionPerso(kRcs);
}

// The Asphodel meadows: their souls (the last one waits), the honey, the
// water, Tiresias, the crystals and the effects.
void Asphodeles()
{
    Perso(amemorte40, "am1");
    Perso(amemorte41, "am2");
    Perso(amemorte42, "am3");
    Perso(amemorte43, "am1");
    Perso(amemorte44, "am2");
    Activer({&amemorte40, &amemorte41, &amemorte42, &amemorte43});
    Objet(pot_miel, "x_pom");
    Active(pot_miel);
    Objet(eau, "x_rec");
    // A soul like the others, not a model of his own.
    Perso(tiresias, "am1");
    Objet(cristal1, "o_cr1");
    Objet(cristal2, "o_cr2");
    Objet(cristal3, "o_cr3");
    Objet(cristal4, "o_cr4");
    NouvelEffet("mao", false);
    NouvelEffet("lem1", false);
}

// The Styx and the judgement: the waiting souls, Kopeas, Charon,
// Cerberus, the judges, their seats, the boat, the walls and boxes.
void StyxEtJugement()
{
    struct Ame {
        const std::string& nom;
        const char* modele;
    };
    const std::array<Ame, 17> ames = {{
        {amemorte1, "am1"},  {amemorte2, "am2"},  {amemorte3, "am3"},  {amemorte4, "am3"},  {amemorte5, "am2"},
        {amemorte6, "am1"},  {amemorte7, "am2"},  {amemorte8, "am2"},  {amemorte9, "am1"},  {amemorte10, "am3"},
        {amemorte11, "am1"}, {amemorte12, "am2"}, {amemorte13, "am3"}, {amemorte14, "am3"}, {amemorte15, "am2"},
        {amemorte16, "am1"}, {amekopeas, "amk"},
    }};
    for (const Ame& a : ames)
        Perso(a.nom, a.modele);
    Perso(charon, "cha");
    Perso(cerbere, "cer");
    Perso(eaque, "eaq");
    Perso(minos, "min");
    Perso(radamanthe, "rad");

    for (const std::string* siege : {&kSiege1, &kSiege2, &kSiege3})
        Objet(*siege, "eju");
    Objet(barque, "bch", false, true);
    for (const std::string* nom : {&kMurSty, &kMurSty1, &kBox1, &kBox2, &kBox3, &kBox4, &kMurEnf1, &kMurEnf2, &kMurEnf3})
        Invisible(*nom);

    // The first thirteen souls wait by the Styx; the last three come later.
    const Noms attente = {&amemorte1, &amemorte2,  &amemorte3,  &amemorte4,  &amemorte5,
                          &amemorte6, &amemorte7,  &amemorte8,  &amemorte9,  &amemorte10,
                          &amemorte11, &amemorte12, &amemorte13, &amekopeas};
    Activer(attente);
    for (const std::string* nom : attente)
        StopCollisionObjet(*nom);
    Activer({&cerbere, &eaque, &minos, &radamanthe});
    // Charon stays inactive: the episodes bring him on.
    Activer({&epee, &kSiege1, &kSiege2, &kSiege3, &barque, &kMurSty, &kMurSty1, &kBox1, &kBox2, &kBox3, &kMurEnf1,
             &kMurEnf2, &kMurEnf3});
    for (const std::string* juge : {&eaque, &radamanthe, &minos})
        StopCollision2D(*juge);
    // The seats stop the characters only.
    SansCollision({&kSiege1, &kSiege2, &kSiege3});
    for (const std::string* siege : {&kSiege1, &kSiege2, &kSiege3})
        RunCollisionPerso(*siege);
    // Each judge stays where he sits and follows his seat.
    Attache(minos, kSiege1, "", false);
    Attache(radamanthe, kSiege2, "", false);
    Attache(eaque, kSiege3, "", false);
    for (const std::string* mur : {&kMurSty, &kMurSty1, &kMurEnf1, &kMurEnf2, &kMurEnf3}) {
        StopCollisionMesh(*mur);
        StopCollision2D(*mur);
    }
}

} // namespace

void Mission4PersoObjet_Init(CInterfaceMoteur* Interf)
{
    if (Interf->missionComplete == 0)
        DepartSansHistoire(Interf);
    Interf->etat_hero = 0;
    if (Interf->missionComplete != 32 && Interf->missionComplete != 1)
        return;
    ChampsElysees();
    Pains();
    Tartare();
    Asphodeles();
    StyxEtJugement();
}

void Mission4PersoObjet_Init2(CInterfaceMoteur* Interf)
{
    Place("t_pain_dans_four", kPa2F);
    SetSujetOn(4, 3, 1, 10, 2);
    SetSujetOn(4, 3, 1, 10, 3);
    SetSujetOn(4, 3, 1, 10, 4);
    SetSujetOff(4, 3, 1, 10, 5);
    Active(merops);
    Place("t_mer_tar", merops);
    GoPersoObjetEtat(merops, "pause", true);
    Place("t_pierre", pierre_pro_fixe);
    Place("t_pierre", pierre_pro);
    Interf->etat_charon = 0;
}
