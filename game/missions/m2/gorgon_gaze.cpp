// The gorgon's gaze. Her "petrifier" turns the hero to stone when she sees
// him and he looks at her, unless his shield is up; aimed at the shield on
// its stand, it turns against her, and while she stands petrified the
// hero's blow beheads her: her head and body, hidden on her until then,
// take her place. Her self-petrification is queued once, on the first
// frame of her "petrifier", not again on each frame it lasts.
#include "game/entities/effects.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_texture_maps.h"
#include "game/entities/script_turning.h"
#include "game/missions/m2/episode1.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_place.h"

namespace {

using namespace mission2;

// An effect name that isn't found gives null and is skipped, so a missing effect costs only its
// visual: the texture change, the sound and the queued commands around it still happen.
void Demarre(const char* effet, const std::string& cible, const std::string& frame)
{
    if (CEffets* e = CEffets::GetEffectName(effet))
        e->Start(cible, frame, false);
}

// "x_petri" serves as the origin of the ray: it is put on her "tete" and turned to the target
// before the effect starts on it. The distance only selects which effect plays.
void LanceLeRayon(const std::string& cible, float distance)
{
    Place(gorgone, "x_petri", "tete");
    MetAPlat("x_petri");
    OrienteObjetEntite("x_petri", cible);
    MetAPlat("x_petri");
    Demarre(EffetDuRegard(distance), "x_petri", "");
}

// Shared by both victims, the gorgon and the hero; only the pair of texture names differs.
void Petrifie(const std::string& cible, const char* texture, const char* pierre)
{
    ChangeMap(cible, texture, pierre);
    JouerBruitage("impact_tetegorgone", cible, 100, 300.0f, 4000.0f, false);
    Demarre("evapet", cible, "ventre");
    Demarre("evapet", cible, "ventre");
}

// The target goes in as the last argument, but once the animation plays, RegardDeLaGorgone picks
// the victim by gor_se_petrifie. Set that flag to match the target whenever this is called.
void Petrifier(const std::string& vers)
{
    SendPersoObjetCommande(gorgone, "Petrifier", 1, false, "", "", "", "", "", "", nullptr, vers);
}

bool BouclierLeve(const std::string& anim)
{
    return anim == "pause - protege bouclier" || anim == "protege bouclier" || anim == "protege bouclier - pause bca";
}

} // namespace

// Bands are 200 wide and exclude their upper bound. A distance of 450 fails 200 and 400, passes
// 600 and gives "EFF_TETE_GOR6"; exactly 200 already gives "EFF_TETE_GOR4". From 1200 on, the loop
// finds nothing and the unnumbered effect is used.
const char* EffetDuRegard(float d)
{
    static const char* const kEffets[] = {"EFF_TETE_GOR2", "EFF_TETE_GOR4", "EFF_TETE_GOR6",
                                          "EFF_TETE_GOR8", "EFF_TETE_GOR10", "EFF_TETE_GOR12"};
    for (int i = 0; i < 6; ++i)
        if (d < 200.0f * static_cast<float>(i + 1))
            return kEffets[i];
    return "EFF_TETE_GOR";
}

namespace mission2 {

// Testing that "x_go2" is still active makes this act once, although the hero's pause can last
// many frames.
void TeteSoulevee()
{
    if (AnimHeros() == "prendre sol - pause" && AObjetMain(razadori) == "x_go4" && IsActive("x_go2"))
        Desactive("x_go2");
}

void DecapitationAchevee(CInterfaceMoteur* Interf)
{
    const std::string gor = GetPersoAnim(gorgone);
    // Both animations must have reached these points, and the blow must have been flagged; until
    // then each call leaves the scene as it is.
    if ((gor != "se petrifie 2" && gor != "pause") || AnimHeros() != "decapite - pause" || !Interf->razadori_decapite)
        return;
    Track(razadori);
    // Cleared at once so that the swap is not run again while "decapite - pause" goes on.
    Interf->razadori_decapite = false;
    Active("x_go3");
    Active("x_go2");
    StopCollision("x_go3");
    StopCollision("x_ara");
    Dettache("x_go3");
    Dettache("x_go2");
    Dettache("x_ara");
    // "x_ara" has to be detached from its former holder first; from here on it follows the "maind"
    // of "x_go3".
    Attache("x_ara", "x_go3", "maind", true);
    Desactive(gorgone);
    StopIa(razadori);
    File("x_go2", "Action");
    File("x_go3", "Action");
    RunCollision("x_go2");
}

// gor_se_petrifie tells the two gazes apart: true means she aims at the shield, false at the hero.
// It is raised when the gaze at "x_bca" is queued, read while "petrifier" plays, and lowered once
// "se petrifie 2" has begun.
void RegardDeLaGorgone(CInterfaceMoteur* Interf)
{
    const std::string anim = GetPersoAnim(gorgone);
    // She keeps turning after the hero until the gaze itself starts, but not when the shield is
    // her target.
    if (anim == "pause - petrifier" && !Interf->gor_se_petrifie)
        OrientePersoEntite(gorgone, razadori, 0, true);
    // Two ways in: walking, she stops as soon as she sees the shield; already at rest, she must be
    // under 300 from it. Raising the flag keeps the next frame from queueing a second gaze.
    if (Interf->destination_gor == "x_bca" && !Interf->gor_se_petrifie) {
        if (IsEnDeplacement(gorgone)) {
            if (IsVisible(gorgone, "x_bca")) {
                StopPerso(gorgone);
                Interf->gor_se_petrifie = true;
                Petrifier("x_bca");
            }
        } else if (anim == "pause" && Distance(gorgone, "x_bca") < 300.0f) {
            Interf->gor_se_petrifie = true;
            Petrifier("x_bca");
        }
    }
    // Lowering it any earlier would let the remaining frames of "petrifier" fall into the branch
    // that petrifies the hero.
    if (anim == "se petrifie 2")
        Interf->gor_se_petrifie = false;
    if (anim == "petrifier") {
        if (Interf->gor_se_petrifie) {
            // Once: her "petrifier" lasts several frames.
            if (PossedePersoObjetCommande(gorgone, "Se petrifie"))
                return;
            SendPersoObjetCommande(gorgone, "Se petrifie", 4, false, "RestoreMap", gorgone);
            LanceLeRayon("x_bca", Distance(gorgone, "x_bca"));
            Petrifie(gorgone, "M_GOR.TGA", "m_gop.TGA");
            // Leaving "x_bca" as the destination would start the shield gaze again as soon as the
            // flag is lowered.
            Interf->destination_gor = "p_gor";
        } else if (Interf->gorgonne_attaque == 0 && IsVisible(gorgone, razadori)) {
            if (IsVisible(razadori, gorgone) && BouclierLeve(AnimHeros())) {
                OrienteBrasGorgonneVersRazadori(90);
                // Once blocked, this gaze is spent: with the value at 1 its later frames skip the
                // whole branch, so the hero may lower his shield before it ends. The pause that
                // follows puts it back to 0.
                Interf->gorgonne_attaque = 1;
            } else if (ISOriente2D(razadori, gorgone, 45.0f, "")) {
                // Reached when the hero faces her within the 45 degree test and the shield did not
                // stop the gaze. He is frozen in his current pose before the ray and the stone
                // texture are applied.
                PauseAnim(razadori);
                LanceLeRayon(razadori, Distance(razadori, gorgone));
                Petrifie(razadori, "M_her.TGA", "m_hep.tga");
                RunIa(razadori);
                Interf->sequence = 10;
            }
        }
    } else if (anim == "pause" && Interf->gorgonne_attaque == 1) {
        VidePersoObjetCommande(gorgone);
        File(gorgone, "Tourner");
        Interf->destination_gor = "p_gor";
        Interf->gorgonne_attaque = 0;
    }
}

} // namespace mission2
