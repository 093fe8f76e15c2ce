// The temple's events: the petal let go near x_dr1 raises the island of
// Eole while the camera turns, the diamond opens the door of the winds, and
// the statuette on the table of the winds works the door of Eole.
#include <array>
#include <ostream>
#include <string>

#include "engine/core/console.h"
#include "engine/core/frame.h"
#include "engine/core/rotation.h"
#include "engine/render/camera.h"
#include "game/entities/effects.h"
#include "game/entities/objet.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_names.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m1/episode2.h"
#include "game/missions/m1/mission1_common.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_pickup.h"
#include "game/scenario/script_place.h"
#include "game/state/interface_moteur.h"
#include "game/world/game_camera.h"

using Vezaziz::console;

namespace mission1 {

namespace {

using V3 = Vezaziz::CT3DVector<float>;

// The camera turns by this much a frame, a sixth of a half-turn in all.
constexpr float kPasCamera = kPi / 600.0f;
// 60 degrees. At pi/600, or 0.3 degrees a frame, that is about 200 frames, whatever time they
// take.
constexpr float kTourCamera = kPi / 3.0f;

// The same six triggers where VentFort starts the strong winds; the closing gusts play there when
// those are stopped.
constexpr std::array<const char*, 6> kBouchesVent = {"t_fx1", "t_fx02", "t_fx03", "t_fx04", "t_fx05", "t_fx06"};

void Bruit(const char* son) { JouerBruitage(son, razadori, 100, 300, 4000, false); }

// An unknown effect name is passed over silently. The instance number returned by Start is
// dropped, so this suits effects that nobody has to stop later.
void Effet(const char* nom, const std::string& sur)
{
    if (CEffets* effet = CEffets::GetEffectName(nom))
        effet->Start(sur, "", false);
}

float Maintenant(const CInterfaceMoteur* Interf) { return static_cast<float>(Interf->time_game.Time()); }

// Both the opening's end state and the standing state count as open. A door in any other
// animation, including one still moving, counts as not open.
bool PorteEoleOuverte()
{
    const std::string anim = GetObjetAnim("x_peo");
    return anim == "opened" || anim == "opened stand";
}

// The petal leaves the hero's hand where it is, lying flat, and flies off.
void EnvolePetale()
{
    RemoveObjetInventaire(razadori, "x_pet");
    Active("x_pet");
    Place(razadori, "x_pet", "mainD", V3(0.0f, 0.0f, 0.0f));
    // Keeps the world position that the hand has just given the petal and replaces its
    // orientation. Without the object or its main pivot this is skipped, and the flight is still
    // queued below.
    if (CObjet* petale = IsObjet("x_pet"); petale != nullptr && petale->GetPivotPrincipal() != nullptr) {
        Vezaziz::C3DFrame pose;
        pose.Translation(Vezaziz::C3DFrame::World(), WorldPosition(*petale->GetPivotPrincipal()));
        pose.Rotation(Vezaziz::C3DFrame::World(), Vezaziz::CQuaternion(V3(1.0f, 0.0f, 0.0f), V3(0.0f, 1.0f, 0.0f)));
        petale->Place(pose);
    }
    File("x_pet", "S'envoler", 1, false, "Desactive", "x_pet");
}

// Takes two frames or more: in state 1 it waits for the walk to end and queues the gesture, and in
// state 2, a later frame because of the else, it frees the petal. Clearing bool_envole_petale ends
// it and bool_rotation_camera hands over to TourCamera.
void VolDuPetale(CInterfaceMoteur* Interf)
{
    if (!Interf->bool_envole_petale)
        return;
    if (Interf->etat_hero == 1 && !IsEnDeplacement(razadori)) {
        Interf->etat_hero = 2;
        SendPersoObjetCommande(razadori, "Prendre debout", 1, false, "", "", "", "", "", "x_dr1");
    } else if (Interf->etat_hero == 2) {
        EnvolePetale();
        Interf->bool_envole_petale = false;
        Interf->etat_hero = 3;
        RunIa(razadori);
        // Undone by UnFixe at the end of TourCamera; a path that skipped that end would leave it
        // in force.
        Fixe();
        Interf->bool_rotation_camera = true;
    }
}

// Counted in frames, not in time: about 200 of them.
void TourCamera(CInterfaceMoteur* Interf)
{
    if (!Interf->bool_rotation_camera)
        return;
    // The angle is counted even with no current camera, so the island still rises.
    if (pCamera_courante != nullptr) {
        Vezaziz::C3DFrame& frame = pCamera_courante->Frame();
        frame.Rotate(frame, Vezaziz::CQuaternion(Vezaziz::C3DRotation(V3(1.0f, 0.0f, 0.0f), kPasCamera)));
    }
    Interf->rotCamera += kPasCamera;
    if (Interf->rotCamera <= kTourCamera)
        return;
    // Once "x_ile" is active, Episode2ReleasePetal refuses to let another petal go, and
    // NouveauDecor no longer switches camera 5 off.
    for (const char* ent : {"x_ile", "x_sv1", "x_sv2", "x_sv3", "x_sv4", "x_sv5", "x_sv6", "x_col_ile"})
        Active(ent);
    ActiveCamera(5);
    Desactive("x_pet");
    // State 10 and the time stamp below are what CameraSurLesStatues waits for.
    Interf->etat_hero = 10;
    Bruit("mecanisme_ileeole");
    Interf->time_razadori = Maintenant(Interf);
    OrientePersoEntite(razadori, "x_col_ile", 1, false);
    UnFixe();
    RunIa(razadori);
    TrackDirect(razadori);
    Interf->bool_rotation_camera = false;
}

// If the island rises at 100 s, the camera goes to "x_sv1" just after 106 s and back to the hero
// about 5 s later. The stamp is renewed between the two, so the second delay starts from the first
// move.
void CameraSurLesStatues(CInterfaceMoteur* Interf)
{
    const float ecoule = Maintenant(Interf) - Interf->time_razadori;
    if (Interf->etat_hero == 10 && ecoule > 6.0f) {
        TrackDirect("x_sv1");
        Interf->etat_hero = 11;
        Interf->time_razadori = Maintenant(Interf);
    } else if (Interf->etat_hero == 11 && ecoule > 5.0f) {
        TrackDirect(razadori);
        Interf->etat_hero = 12;
        StopIa(razadori);
    }
}

// Requires the hero idle in the middle of the doorway, with no command queued and the diamond in
// his bag. Moving ouverture_porte_vents from 1 to 2 makes it happen once, and also keeps
// NouveauDecor from starting the winds again.
void MontreDiamant(CInterfaceMoteur* Interf)
{
    if (Interf->ouverture_porte_vents != 1 || !PossedeObjet(razadori, "x_dia") ||
        !DansTrigger("t_porte_vents_milieu", razadori) || PossedePersoObjetCommande(razadori) ||
        GetPersoAnim(razadori) != "pause")
        return;
    JouerMusique(50, 1, 1, 100, false, false);
    RunIa(razadori);
    PrendreObjetInventaire(razadori, "x_dia");
    OrientePersoEntite(razadori, "t_place_her_eole", 1, false);
    // The command is given bool_effet_diamant to switch; EffetMao waits for that flag, which ties
    // the shine to the gesture.
    File(razadori, "Montre", 1, false, "StopIa", razadori, "", Bascule(Interf->bool_effet_diamant));
    // Stops the very instances whose numbers VentFort stored when the decor was loaded.
    if (CEffets* fort = CEffets::GetEffectName("porte_des_vents_fort"))
        for (const int32_t instance : {Interf->no_fx1, Interf->no_fx2, Interf->no_fx3, Interf->no_fx4, Interf->no_fx5,
                                       Interf->no_fx6})
            fort->Stop(instance);
    for (const char* bouche : kBouchesVent)
        Effet("porte_des_vents_fin", bouche);
    Desactive("x_col_porte_vents");
    Interf->ouverture_porte_vents = 2;
}

// The pieces shine; those still held go, those left far away vanish.
void EffetMao(CInterfaceMoteur* Interf)
{
    if (!Interf->bool_effet_diamant)
        return;
    // Cleared first, so the effect plays once for each time the flag is raised.
    Interf->bool_effet_diamant = false;
    Effet("mao", "x_dia");
    // A piece in the bag is removed without an effect. One left 200 away shines and stays, and one
    // 700 away gets the effect and is then deactivated.
    for (int n = 1; n <= 12; ++n) {
        const std::string piece = "x_mo" + std::to_string(n);
        if (PossedeObjet(razadori, piece)) {
            RemoveObjetInventaire(razadori, piece);
        } else {
            Effet("mao", piece);
            if (Distance(piece, razadori) > 600.0f)
                Desactive(piece);
        }
    }
}

// Not looped: each sound starts again in the frame after it ends.
void VentsDeLaTable(const CInterfaceMoteur* Interf)
{
    if (!DansCamera(3))
        return;
    const std::string& statue = Interf->statue_sur_table_vents;
    // Stops the other wind before starting its own, so the two do not overlap. The IsSoundPlaying
    // test keeps the sound from being started anew in each frame.
    const auto seul = [](const char* joue, const char* arrete) {
        if (IsSoundPlaying(arrete))
            StopSound(arrete);
        if (!IsSoundPlaying(joue))
            JouerBruitage(joue, "t_placement_tablevent", 100, 300, 4000, false);
    };
    // An empty table and the statuettes "x_sv1" and "x_sv6" have a wind. With any other statuette
    // nothing is started or stopped, and a sound already playing runs out.
    if (statue.empty())
        seul("ventArcade6", "ventArcade1");
    else if (statue == "x_sv1" || statue == "x_sv6")
        seul("ventArcade1", "ventArcade6");
}

// Waits for the placing gesture to be over, then hands the statuette in
// statue_sur_table_vents_origin, if there is one, to the hero and works the door according to the
// one now on the table.
void FinPlacementStatue(CInterfaceMoteur* Interf)
{
    if (!Interf->bool_fin_place_statue)
        return;
    std::string& origine = Interf->statue_sur_table_vents_origin;
    if (!origine.empty()) {
        MetEnMain(razadori, origine, "");
        console << "razadori recupere la statue = " << origine << std::endl;
        origine.clear();
    }
    const std::string& statue = Interf->statue_sur_table_vents;
    // Read once, before any command is queued. "x_sv2" and "x_sv5" shut the door, "x_sv6" opens
    // it, and anything else, an empty table included, shuts it gently; a door already in the
    // wanted state gets no command.
    const bool ouverte = PorteEoleOuverte();
    if (statue == "x_sv2" || statue == "x_sv5") {
        if (ouverte)
            File("x_peo", "Ferme", 1, true);
    } else if (statue == "x_sv6") {
        if (!ouverte)
            File("x_peo", "Ouvre", 1, true);
    } else if (ouverte) {
        // Once shut, the door's "Defaut" and its moving collision follow.
        File("x_peo", "Ferme doucement", 1, false, "SendPersoObjetCommande", "x_peo", "Defaut",
             Bascule(Interf->bool_fermeture_porte_eole));
    }
    Interf->bool_fin_place_statue = false;
}

// Two steps linked by flags. The end of the gentle closing raises the first, which turns the
// collision of "x_colpeo" on and sets it moving; the end of that movement raises the second, which
// turns it off and returns it to "start" for the next closing. Each flag is cleared as it is
// handled.
void CollisionPorteEole(CInterfaceMoteur* Interf)
{
    if (Interf->bool_fermeture_porte_eole) {
        RunCollision("x_colpeo");
        File("x_colpeo", "Gogogo", 1, false, "", "", "", Bascule(Interf->bool_fermeture_porte_eole_factice));
        Interf->bool_fermeture_porte_eole = false;
    }
    if (Interf->bool_fermeture_porte_eole_factice) {
        StopCollision("x_colpeo");
        GoPersoObjetEtat("x_colpeo", "start", true);
        Interf->bool_fermeture_porte_eole_factice = false;
    }
}

} // namespace

// Needs the petal in hand, less than 500 from "x_dr1", and the island not yet raised. It starts
// the walk and sets the flag, which blocks a second request while VolDuPetale carries on.
void Episode2ReleasePetal(CInterfaceMoteur* Interf)
{
    if (AObjetMain(razadori) != "x_pet" || Distance(razadori, "x_dr1") >= 500.0f || IsActive("x_ile") ||
        Interf->bool_envole_petale)
        return;
    OrientePersoEntite(razadori, "x_dr1", 20, false);
    VaVers(razadori, "x_dr1");
    Interf->bool_envole_petale = true;
}

// The order lets one step pass to the next within a frame: the camera begins to turn in the frame
// where the petal leaves the hand, and the door's collision is handled after the statuette.
void Episode2Island(CInterfaceMoteur* Interf)
{
    VolDuPetale(Interf);
    TourCamera(Interf);
    CameraSurLesStatues(Interf);
    if (Interf->bool_fin_place_mosaique) {
        Bruit("prendpierremetal");
        Interf->bool_fin_place_mosaique = false;
    }
    MontreDiamant(Interf);
    EffetMao(Interf);
    VentsDeLaTable(Interf);
    FinPlacementStatue(Interf);
    CollisionPorteEole(Interf);
}

} // namespace mission1
