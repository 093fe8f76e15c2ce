// The flight of an object entering the player's inventory: out of the scene
// towards the viewer (0.625 s), turning one and a quarter turns to show
// itself (1.25 s), then into the bag at the bottom left while spinning
// (0.625 s). The object moves by its own frame, hung under a frame at the
// centre of its box, so that the scene draws it as it goes.
#include <cmath>
#include <cstdio>

#include "engine/core/console.h"
#include "engine/core/geometry_bounding_box.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_music.h"
#include "game/state/interface_moteur.h"
#include "game/ui/interface_jeu.h"
#include "game/ui/interface_report.h"
#include "game/world/game_camera.h"

using namespace Vezaziz;
using V3 = CT3DVector<float>;

namespace {

constexpr float kPi = 3.14159265358979f;
// Progress per second: the whole flight lasts 2.5 s.
constexpr float kVitesse = 0.4f;
// The object shows with a radius of 20 in front of the camera.
constexpr float kRayonDevant = 20.0f;
// Distances from the camera to the two arrival points: the object shows itself at 100 and ends at
// 10, at the bag.
constexpr float kDistanceDevant = 100.0f;
constexpr float kDistanceSac = 10.0f;
// Ten degrees for each call of DrawObjet, not per second: the last phase spins by frames while its
// path follows the clock.
constexpr float kSpinParImage = kPi / 18.0f;

// Keeps a zero scale from reaching a frame, as the last phase shrinks the object towards nothing.
float NonZero(float scale) { return scale == 0.0f ? 1.0f : scale; }

C3DFrame& FrameObjet(CObjet& objet)
{
    // The main pivot moves when the object has one, else the frame of its mesh set. RestoreObjet
    // asks here too, so the flight and its end act on the same frame.
    return objet.GetPivotPrincipal() != nullptr ? *objet.GetPivotPrincipal() : objet.GetElements().Frame();
}

// The world point the camera shows at a screen point, at a distance.
V3 PointEcran(const CCamera& camera, const CT2DVector<int>& point, float distance)
{
    // The third coordinate given to the camera is the inverse of the distance. The local point is
    // then scaled, turned and moved by the camera's frame to reach the world.
    const V3 local = camera.InverseProject(V3(static_cast<float>(point.iC[0]), static_cast<float>(point.iC[1]),
                                              1.0f / distance));
    const C3DFrame& f = camera.Frame();
    return Transform(f.Rotation(C3DFrame::World()), local * f.Scale(C3DFrame::World()).iS) +
           f.Translation(C3DFrame::World());
}

const CPerso* Heros() { return liste_perso != nullptr ? liste_perso->GetFirst() : nullptr; }

} // namespace

void CInterfaceJeu::RamasseObjet(CObjet* objet)
{
    if (pInterface == nullptr) {
        InterfaceError("CInterfaceJeu::RamasseObjet: Aucune interface cr\xe9\xe9" "e !");
        return;
    }
    pInterface->InitializeZoomObjet(objet);
}

void CInterfaceJeu::InitializeZoomObjet(CObjet* objet)
{
    if (objet == nullptr)
        return;
    // A second pick-up during a flight: the first object lands where it was.
    if (bRamasseObjet)
        RestoreObjet();
    else
        backup_mode = InterfaceMoteur.Mode();
    // backup_mode is saved only when no flight is under way. Saved again in mid-flight, it would
    // hold the pick-up mode, and the game would not get its earlier mode back.
    InterfaceMoteur.Mode(static_cast<std::uint8_t>((InterfaceMoteur.Mode() & 0x30) | CInterfaceMoteur::kModeRamassage));
    InterfaceMoteur.SetCommandeValide(CInterfaceMoteur::action, 1);

    pObjetRamasse = objet;
    objet->SetActif(true);
    objet->SetPresent(true);
    objet->SetFlagFixe(false);
    bRamasseObjet = 1;
    iTrajectoire = 0.0f;
    time_ramasse.Reset();
    time_ramasse.Start();

    C3DFrame& frame = FrameObjet(*objet);
    // The world pose is noted before any link or turn changes it, because RestoreObjet writes
    // these three values back.
    Scale = frame.Scale(C3DFrame::World()).iS;
    Rotation = frame.Rotation(C3DFrame::World());
    Translation = frame.Translation(C3DFrame::World());
    frame.Link(C3DFrame::World(), true);
    if (pCamera_courante != nullptr)
        frame.Rotation(C3DFrame::World(), pCamera_courante->Frame().Rotation(C3DFrame::World()));
    pointDepart = frame.Translation(C3DFrame::World());

    // The box of its meshes, in its frame.
    const COBBox box = OrientedBoundingBox(frame, objet->GetElements());
    const float R = box.iRadius;
    LocalRotation = frame.Rotation(C3DFrame::World());
    frameCentre.Link(C3DFrame::World(), false);
    frameCentre.Scale(C3DFrame::World(), C3DScale(NonZero(Scale)));
    // The centre of the box is scaled, turned and moved into the world. Turning frameCentre then
    // spins the object about its middle instead of its own origin.
    frameCentre.Translation(C3DFrame::World(),
                            Transform(LocalRotation, box.Center() * frame.Scale(C3DFrame::World()).iS) +
                                frame.Translation(C3DFrame::World()));
    frameCentre.Rotation(C3DFrame::World(), LocalRotation);
    // Linked once frameCentre has its full pose. From here on DrawObjet moves frameCentre alone
    // and the object follows.
    frame.Link(frameCentre, true);
    // A radius of 5 gives a scale of 4. A zero radius falls back to 1 instead of dividing by zero.
    ScaleFront = R > 0.0f ? kRayonDevant / R : 1.0f;

    if (pCamera_courante != nullptr) {
        pointArrivee = PointEcran(*pCamera_courante, pointArriveeObj1, kDistanceDevant);
        pointArrivee2 = PointEcran(*pCamera_courante, pointArriveeObj2, kDistanceSac);
    } else {
        // Without a camera there is no screen point to aim at, so both targets fall back to the
        // starting place.
        pointArrivee = pointArrivee2 = pointDepart;
    }
    pointPassage.assign(3, SCourbeInfo{});
    pointPassage[0].translation = frameCentre.Translation(C3DFrame::World());
    pointPassage[1].translation = pointArrivee;
    pointPassage[2].translation = pointArrivee2;
    CalculeTrajectoire();
    // Cleared so that the first frame of this flight is traced even if its text equals the last
    // one written.
    lastTrace.clear();
    JouerBruitage("ramasse_objet", "", 100, 300.0f, 4000.0f, false);
}

void CInterfaceJeu::CalculeTrajectoire()
{
    const std::size_t n = pointPassage.size();
    if (n < 2)
        return;
    // End points take the slope of their one segment, inner points the mean of their two. For
    // positions 0, 10 and 4 on one axis, the tangents are 10, 2 and -6.
    pointPassage[0].tangentOut = pointPassage[1].translation - pointPassage[0].translation;
    pointPassage[n - 1].tangentIn = pointPassage[n - 1].translation - pointPassage[n - 2].translation;
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const V3 t = ((pointPassage[i].translation - pointPassage[i - 1].translation) +
                      (pointPassage[i + 1].translation - pointPassage[i].translation)) *
                     0.5f;
        // The same tangent on both sides keeps the path from kinking where two pieces join.
        pointPassage[i].tangentIn = pointPassage[i].tangentOut = t;
    }
}

// Cubic Hermite curve: t = 0 gives the first point, t = 1 the second. From 0 to 10 with tangents
// 10 and 2, t = 0.5 weighs the four terms by 0.5, 0.125, 0.5 and -0.125 and gives 6.
// CalculeTrajectoire must have set the tangents first.
V3 CInterfaceJeu::GetPosition(int from, int to, float t) const
{
    const SCourbeInfo& a = pointPassage[static_cast<std::size_t>(from)];
    const SCourbeInfo& b = pointPassage[static_cast<std::size_t>(to)];
    const float t2 = t * t, t3 = t2 * t;
    const float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
    const float h10 = t3 - 2.0f * t2 + t;
    const float h01 = -2.0f * t3 + 3.0f * t2;
    const float h11 = t3 - t2;
    return a.translation * h00 + a.tangentOut * h10 + b.translation * h01 + b.tangentIn * h11;
}

void CInterfaceJeu::DrawObjet()
{
    // Progress is worked out afresh from the clock, so a slow frame skips ahead and does not
    // stretch the flight.
    iTrajectoire = kVitesse * static_cast<float>(time_ramasse.Time());
    InterfaceMoteur.SetCommandeValide(CInterfaceMoteur::action, 1);
    // The action command cuts the flight short: the last branch below runs in this same call.
    if (InterfaceMoteur.GetCommandeL(CInterfaceMoteur::action))
        iTrajectoire = 1.0f;
    const float i = iTrajectoire;
    if (i < 0.25f) {
        // Each phase stretches its part of the progress to 0..1. At progress 0.1 the object is at
        // 0.4 on the first piece and its scale 0.4 of the way from Scale to ScaleFront.
        frameCentre.Translation(C3DFrame::World(), GetPosition(0, 1, 4.0f * i));
        frameCentre.Scale(C3DFrame::World(), C3DScale(NonZero(Scale + (ScaleFront - Scale) * 4.0f * i)));
    } else if (i < 0.75f) {
        // Back to the starting rotation on each frame, because Rotate adds to what the frame holds
        // while turn is the whole angle since the phase began.
        frameCentre.Rotation(C3DFrame::World(), LocalRotation);
        const CQuaternion turn = Slerp(CQuaternion(V3(0, 1, 0), 0.0f), CQuaternion(V3(0, 1, 0), kPi / 2.0f),
                                       2.0f * (i - 0.25f), 1);
        frameCentre.Rotate(frameCentre, turn);
    } else if (i < 1.0f) {
        frameCentre.Rotate(frameCentre, CQuaternion(V3(0, 1, 0), kSpinParImage));
        frameCentre.Translation(C3DFrame::World(), GetPosition(1, 2, 4.0f * (i - 0.75f)));
        // Starts at ScaleFront when the progress is 0.75, is 0.4 of it at 0.9, and goes towards
        // zero at 1.
        frameCentre.Scale(C3DFrame::World(), C3DScale(NonZero((1.0f - i) * ScaleFront * 4.0f)));
    } else {
        // RestoreObjet leaves pObjetRamasse set, which the lines below rely on.
        RestoreObjet();
        // Held by the player before the flight: back into the hand.
        CObjet* const objet = pObjetRamasse;
        const CPerso* heros = Heros();
        if (objet->IsDans_main() && *objet->GetPorteur() != nullptr && *objet->GetPorteur() == heros) {
            const std::string perso = heros->GetName();
            RemoveObjetInventaire(perso, objet->GetName());
            MetEnMain(perso, objet->GetName(), "");
        }
        objet->SetActif(false);
        InterfaceMoteur.Mode(static_cast<std::uint8_t>(backup_mode));
    }
    // Traces of the flight, only when they change.
    char trace[160];
    const V3 p = frameCentre.Translation(C3DFrame::World());
    std::snprintf(trace, sizeof trace, "%fe zooming %f %f %f", static_cast<double>(iTrajectoire),
                  static_cast<double>(p.iC[0]), static_cast<double>(p.iC[1]), static_cast<double>(p.iC[2]));
    if (lastTrace != trace) {
        lastTrace = trace;
        console << "%de zooming " << iTrajectoire << std::endl;
        console << p.iC[0] << " " << p.iC[1] << " " << p.iC[2] << std::endl;
    }
}

void CInterfaceJeu::RestoreObjet()
{
    bRamasseObjet = 0;
    if (pObjetRamasse == nullptr)
        return;
    C3DFrame& frame = FrameObjet(*pObjetRamasse);
    // Taken off frameCentre first: the saved values are world values, and the next flight moves
    // frameCentre again.
    frame.Link(C3DFrame::World(), true);
    frame.Scale(C3DFrame::World(), C3DScale(NonZero(Scale)));
    frame.Rotation(C3DFrame::World(), Rotation);
    frame.Translation(C3DFrame::World(), Translation);
}
