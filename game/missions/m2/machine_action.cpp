// The hero's action command in the village: at most one reaction, by his
// animation, the triggers he stands in and the object in front of him. An
// action that does not fit does nothing at all.
#include <string>

#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/missions/m2/episode1.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_pickup.h"

namespace {

using namespace mission2;

bool Dans(const char* trigger) { return DansTrigger(trigger, razadori); }
bool AlaMachine() { return Dans("t_noreorient_lor01"); }
// During a move the animation has another name, so the holder counts as raised only once it has
// come to rest at the top.
bool SupportEnHaut() { return GetObjetAnim("x_mtl") == "remonte pot stop"; }
bool Face(const std::string& objet) { return IsDevant(razadori, objet, 60.0f, 0.0f); }
bool Oriente(const char* trigger, float degres) { return ISOriente2D(razadori, trigger, degres, ""); }

// The recipient comes off the holder into his hand.
void ReprendDuSupport(CInterfaceMoteur* Interf, const std::string& recipient)
{
    Interf->SetCommandeInventaireValide(false);
    PrendrePotMachine(razadori, recipient);
    StopCollision(recipient);
    // Slot 0 means nothing hangs on the holder; AuRepos then hooks or unhooks it instead of
    // calling Fabrique_De_Drogue.
    Interf->coupe_dans_mtl = 0;
    Interf->pot_a_chauffe = false;
}

// Unlike ReprendDuSupport, this leaves coupe_dans_mtl and pot_a_chauffe alone: the recipient was
// not on the holder, and another may still hang there.
void PrendDuSol(CInterfaceMoteur* Interf, const std::string& recipient)
{
    Interf->SetCommandeInventaireValide(false);
    PrendrePotSol(razadori, recipient);
    StopCollision(recipient);
}

void Tissu(CInterfaceMoteur* Interf, const std::string& tissu)
{
    if (!AlaMachine()) {
        PrendreSol(razadori, tissu, "affiche");
        return;
    }
    if (!(Face("t_tissus_mtl") && Oriente("t_tissus_mtl", 30.0f)))
        return;
    PrendreAccroupi(razadori, tissu, "affiche");
    // PoseUnTissu lays a cloth only while this field is empty, so without the clearing the machine
    // would take no other.
    Interf->tissus_dans_mtl.clear();
    Interf->graines_dans_mtl = false;
}

void Recipient(CInterfaceMoteur* Interf, const mission2::Recipient& r, bool plein)
{
    const std::string objet = plein ? r.plein : r.vide;
    if (!AlaMachine()) {
        PrendDuSol(Interf, objet);
        return;
    }
    // At the machine a recipient can be reached only if it is the one hanging on the holder, the
    // holder is raised and he is turned to it.
    if (!(Interf->coupe_dans_mtl == r.slot && SupportEnHaut() && Oriente("t_coupe_mtl", 40.0f)))
        return;
    if (!plein) {
        ReprendDuSupport(Interf, objet);
        return;
    }
    int32_t& contenu = Interf->*r.contenu;
    // When nothing could be poured, the full recipient is taken back as it is, contents unchanged.
    if (!Verse_Eau(Interf, contenu)) {
        ReprendDuSupport(Interf, objet);
        return;
    }
    // The contents are reset only after Verse_Eau has used them. The full object then gives way to
    // its empty twin on the same holder; coupe_dans_mtl keeps the slot, so a later action can take
    // the empty one back.
    contenu = kVide;
    Desactive(r.plein);
    Dettache(r.plein);
    Attache(r.vide, "x_mtl", "coupe", true);
    Active(r.vide);
    RunCollision(r.vide);
}

// The first object of the pick-up list he faces, by code; 0 for none.
int32_t ObjetEnFace(bool saufPossede)
{
    // Codes are tried in rising order, so when he faces objects 3 and 7 at once, 3 is returned.
    for (int32_t code = 1; code <= 12; ++code) {
        const char* objet = ObjetDuCode(code);
        if (Face(objet) && !(saufPossede && PossedeObjet(razadori, objet)))
            return code;
    }
    return 0;
}

void AuRepos(CInterfaceMoteur* Interf)
{
    if (Dans("t_histoire_lotus")) {
        AfficheDialogue(2, 1, 1, 17, 2, true);
        return;
    }
    if (Dans("t_histoire_lotus1")) {
        AfficheDialogue(2, 1, 1, 17, 1, true);
        return;
    }
    if (Dans("t_marche_mtl") && Oriente("t_oriente_mtl", 30.0f)) {
        // With an empty holder the command toggles it: "Decrocher" when raised, "Accrocher"
        // otherwise. With a recipient on it, that recipient's contents decide what
        // Fabrique_De_Drogue does.
        if (Interf->coupe_dans_mtl == 0)
            File(razadori, SupportEnHaut() ? "Decrocher" : "Accrocher");
        else if (const mission2::Recipient* r = RecipientDuSlot(Interf->coupe_dans_mtl))
            Fabrique_De_Drogue(Interf, Interf->*r->contenu);
        return;
    }
    if (const int32_t code = ObjetEnFace(false)) {
        if (code <= 4) {
            Tissu(Interf, ObjetDuCode(code));
            return;
        }
        // Codes 1 to 4 were cloths; a higher one is matched to a recipient's empty or full code,
        // which also tells Recipient which of the two objects to take.
        for (const mission2::Recipient& r : kRecipients)
            if (code == r.codeVide || code == r.codePlein)
                Recipient(Interf, r, code == r.codePlein);
        return;
    }
    if (Dans("t_dans_fontaine") && !Face(lotophageF_sale)) {
        if (PossedeObjet(razadori, "x_glt"))
            RemoveObjetInventaire(razadori, "x_glt");
        PrendreSol(razadori, "x_glt", "affiche");
    }
}

// Holding a recipient, he sets it down to pick up the object he faces;
// the level script makes the pick-up once he is idle again.
void RecipientEnMain(CInterfaceMoteur* Interf)
{
    // Objects he owns are skipped, or the recipient in his own hand could be found.
    const int32_t code = ObjetEnFace(true);
    if (code == 0 || AlaMachine())
        return;
    Interf->SetCommandeInventaireValide(true);
    File(razadori, "Pose pot");
    File(razadori, "Defaut");
    // Despite its name, type_tissus receives any code from 1 to 12, recipients included.
    Interf->type_tissus = code;
    RunIa(razadori);
}

} // namespace

void Razadori_Action_Lotophage(CInterfaceMoteur* Interf)
{
    const std::string anim = AnimHeros();
    if (anim == "pause")
        AuRepos(Interf);
    else if (anim == "pause pot")
        RecipientEnMain(Interf);
}
