// Building the current decor's scene from its database: cameras, lights,
// zones, the placements of characters and objects, the presence of
// triggers and of the entities of the active decors, collision meshes.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/light.h"
#include "game/scenario/decor_change.h"
#include "game/common/archives.h"
#include "game/common/ascii_case.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/world/camera_zone.h"
#include "game/world/collision.h"
#include "game/world/decor.h"
#include "game/world/decor_builders.h"
#include "game/world/decor_scene.h"
#include "game/world/game_camera.h"
#include "game/world/game_light.h"
#include "game/world/intrusive_list.h"
#include "game/world/trigger.h"
#include "media/bigfile/bf_stream.h"

using namespace Vezaziz;
using intrusive::Snapshot;

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }

// Reads characters 1 and 2, so C12 gives 12 and Z07 gives 7. The caller must have checked both
// digits, as CameraName, NumberedLight and ZoneKey do; the result is then at most 99 and fits the
// uint8_t numbers.
int TwoDigits(const std::string& s) { return (s[1] - '0') * 10 + (s[2] - '0'); }

bool StartsWith(const std::string& s, const char* a, const char* b)
{
    // compare stops at the end of a shorter string, so a key such as P alone does not match and
    // nothing is read out of range.
    return s.compare(0, std::strlen(a), a) == 0 || s.compare(0, std::strlen(b), b) == 0;
}

bool CharacterKey(const std::string& key) { return StartsWith(key, "P_", "p_"); }
bool ObjectKey(const std::string& key) { return StartsWith(key, "X_", "x_") || StartsWith(key, "O_", "o_"); }
bool TriggerKey(const std::string& key) { return StartsWith(key, "T_", "t_") || StartsWith(key, "S_", "s_"); }

// A camera name must be exactly three characters long, while lights and zones may carry text after
// the digits: C01b is no camera, but L01b is a numbered light.
bool CameraName(const std::string& n) { return n.size() == 3 && (n[0] == 'C' || n[0] == 'c') && Digit(n[1]) && Digit(n[2]); }
bool NumberedLight(const std::string& n) { return n.size() >= 3 && (n[0] == 'L' || n[0] == 'l') && Digit(n[1]) && Digit(n[2]); }
bool ZoneKey(const std::string& k) { return k.size() >= 3 && (k[0] == 'Z' || k[0] == 'z') && Digit(k[1]) && Digit(k[2]); }

CPerso* Character(const std::string& name)
{
    // The list pointer can be null, so it has to be tested before the lookup. Callers skip names
    // that give null.
    return liste_perso != nullptr ? liste_perso->GetPersoName(name.c_str()) : nullptr;
}

CObjet* Object(const std::string& name)
{
    return liste_objet != nullptr ? liste_objet->GetObjetName(name.c_str()) : nullptr;
}

CTrigger* Trigger(const std::string& name)
{
    return liste_trigger != nullptr ? liste_trigger->GetTriggerName(name.c_str()) : nullptr;
}

void SetWorld(C3DFrame& frame, const CQuaternion& rotation, const CT3DVector<float>& translation)
{
    frame.Rotation(C3DFrame::World(), rotation);
    frame.Translation(C3DFrame::World(), translation);
}

// Where a character or object stands: the instance turned by -90 degrees
// about its own X axis, then scaled.
void PlacementFrame(C3DFrame& frame, const CDBInstance& instance)
{
    frame.Translation(C3DFrame::World(), instance.translation);
    frame.Rotation(C3DFrame::World(), instance.rotation);
    // The frame is its own reference here, which makes the turn one about its local axis; 3.14159
    // * -0.5 is -1.5708 radians.
    frame.Rotate(frame, CQuaternion(CT3DVector<float>(1.0f, 0.0f, 0.0f), 3.14159265358979f * -0.5f));
    frame.Scale(C3DFrame::World(), instance.scale);
}

// A character or object without a decor yet takes this one and its place.
template <class Entity>
void PlaceIfHomeless(Entity& entity, const C3DFrame& frame, const std::string& decor)
{
    // An entity that already belongs to a decor keeps its position, so loading a decor again does
    // not send back a character that has moved.
    if (!entity.GetNameDecor().empty())
        return;
    entity.SetNameDecor(decor);
    // The old position takes the same rotation and translation as the new one, without the scale,
    // so the two start out together.
    SetWorld(entity.GetOldPos(), frame.Rotation(C3DFrame::World()), frame.Translation(C3DFrame::World()));
    entity.Place(frame);
}

// Characters, objects and triggers of a neighbour: placed when homeless,
// triggers present.
void PlaceNeighbourEntities(const CDBDatabase& db, const std::string& code)
{
    // Doors are not followed from here, which limits loading to the direct neighbours of the
    // current decor.
    for (const auto& [key, instance] : db.instances) {
        if (CharacterKey(key)) {
            if (CPerso* p = Character(EntityName(key, 0))) {
                C3DFrame frame;
                PlacementFrame(frame, instance);
                PlaceIfHomeless(*p, frame, code);
            }
        } else if (ObjectKey(key)) {
            if (CObjet* o = Object(EntityName(key, 'x'))) {
                C3DFrame frame;
                PlacementFrame(frame, instance);
                PlaceIfHomeless(*o, frame, code);
            }
        } else if (TriggerKey(key)) {
            if (CTrigger* t = Trigger(EntityName(key, 't')))
                t->SetPresent(true);
        }
    }
}

// The linked entities of a character or object become present.
void LinkedPresent(const std::vector<std::string>& links)
{
    // Names with other prefixes are ignored, and so are those whose lookup gives null. The
    // prefixes match in lower case only.
    for (const std::string& name : links) {
        if (name.compare(0, 2, "p_") == 0) {
            if (CPerso* p = Character(name))
                p->SetPresent(true);
        } else if (name.compare(0, 2, "x_") == 0) {
            if (CObjet* o = Object(name))
                o->SetPresent(true);
        }
    }
}

void BuildCameras(const CDBDatabase& db)
{
    for (const auto& [key, record] : db.cameras) {
        if (!CameraName(record.name))
            continue;
        // The constructor links the camera into the cam_select list, which is why the pointer is
        // not kept here.
        CGCamera* camera = new CGCamera(cam_select);
        camera->SetName(EntityName(record.name, 0).c_str());
        camera->SetNum(static_cast<std::uint8_t>(TwoDigits(record.name)));
        SetWorld(camera->Cam_moteur.Frame(), record.rotation, record.translation);
    }
    if (cam_select != nullptr) {
        // Back to the first camera, whose frame also becomes the view to start from. Without a
        // camera in the list the current view is left alone.
        cam_select = cam_select->GetFirst();
        pCamera_courante->Frame() = cam_select->Cam_moteur.Frame();
    }
}

void BuildLights(const CDBDatabase& db)
{
    // Goes by the name alone: one light whose name does not begin with L and two digits counts as
    // the ambient light and suppresses the fallback below.
    bool ambient = false;
    for (const auto& [key, record] : db.lights) {
        CGLight* light = new CGLight(listLight);
        light->SetName(record.name.substr(0, 3).c_str());
        const bool numbered = NumberedLight(record.name);
        light->SetNum(static_cast<std::uint8_t>(numbered ? TwoDigits(record.name) : 0));
        ambient = ambient || !numbered;
        CLight& l = light->light;
        BuildLight(record, l);
        console << "Light " << light->GetName() << " ConstAtt:" << l.iConstantAttenuation
                << " LinearAtt:" << l.iLinearAttenuation << " QuadAtt:" << l.iQuadraticAttenuation << std::endl;
        // Scaled after the log line, which therefore shows the value before scaling: 0.5 is
        // printed, 0.05 is used.
        l.iQuadraticAttenuation *= 0.1f;
        // Added to the flags the light already has, not put in their place. The type does not
        // touch the ambient variable, so a numbered light of type 0 alone still leads to the
        // fallback being created.
        if (l.Type() == 0)
            l.iFlag |= CLight::ambient;
        light->SetColorDiffuseOrigine(record.diffuseColor);
        SetWorld(l.iFrame, record.rotation, record.translation);
        light->SetActif(true);
        light->SetOmbre(numbered);
    }
    if (ambient)
        return;
    console << "\tAttention pas de lumi\xe9re ambiente dans le mesh , donc lumi\xe9re ambiente cr\xe9" "e \xe0 la main... "
            << std::endl;
    CGLight* light = new CGLight(listLight);
    light->SetName("Ambient");
    light->SetNum(0);
    CLight& l = light->light;
    l.iFlag = CLight::ambient;
    l.iAmbient = CT4DVector<float>(128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f);
    l.iDiffuse = CT4DVector<float>(1.0f, 1.0f, 1.0f, 1.0f);
    l.iSpecular = CT4DVector<float>(1.0f, 1.0f, 1.0f, 1.0f);
    l.iConstantAttenuation = l.iLinearAttenuation = l.iQuadraticAttenuation = 1.0f;
    l.iPower = 1.0f;
    l.CutOff(0.785f);
    light->SetColorDiffuseOrigine(CRGBAColor(255, 255, 255, 255));
    light->SetActif(true);
}

void BuildInstances(CDBDatabase& db)
{
    for (const auto& [key, instance] : db.instances) {
        if (ZoneKey(key)) {
            // Zones take the instance's transform as it is, without the quarter turn that
            // PlacementFrame gives characters and objects.
            CZoneCam* zone = new CZoneCam(zone_select, db.meshes[instance.mesh].vertices);
            zone->SetName(instance.name.c_str());
            zone->SetNum(static_cast<std::uint8_t>(TwoDigits(key)));
            zone->frame.Translation(C3DFrame::World(), instance.translation);
            zone->frame.Rotation(C3DFrame::World(), instance.rotation);
            zone->frame.Scale(C3DFrame::World(), instance.scale);
        } else if (CharacterKey(key)) {
            if (CPerso* p = Character(EntityName(key, 0))) {
                C3DFrame frame;
                PlacementFrame(frame, instance);
                PlaceIfHomeless(*p, frame, prefixeDecor);
                // The origin is recorded even for a character that was not homeless, so it can
                // stand elsewhere and still have its place in this decor.
                p->SetPossedeOrigine(true);
                p->PlaceOrigine(frame);
            }
        } else if (ObjectKey(key)) {
            if (CObjet* o = Object(EntityName(key, 'x'))) {
                C3DFrame frame;
                PlacementFrame(frame, instance);
                PlaceIfHomeless(*o, frame, prefixeDecor);
                o->SetPossedeOrigine(true);
                o->PlaceOrigine(frame);
            }
        } else if (TriggerKey(key)) {
            CTrigger* t = Trigger(EntityName(key, 't'));
            if (t == nullptr)
                continue;
            t->SetPresent(true);
            // Only doors of kind 1 load their destination as a neighbour. For t_porles01 the code
            // is les; a failure is logged and the remaining instances are still built.
            if (t->IsPorte() == 1) {
                // Characters 5 to 7 of the key, as far as it reaches: a
                // shorter key names a shorter (or empty) destination code.
                const std::string destination = key.size() > 5 ? key.substr(5, 3) : std::string();
                if (!Load_decor_voisin(destination))
                    console << "Load_Mesh_Decor(" << destination << "): la destination de cette porte n'existe pas... "
                            << std::endl;
            }
        }
    }
}

void CharactersPresence()
{
    const std::vector<CPerso*> all = Snapshot(liste_perso);
    // The first character is the player; it is made present even when its decor is not active.
    CPerso* const player = all.empty() ? nullptr : all.front();
    for (CPerso* p : all) {
        if (!DecorActif(p->GetNameDecor()) && p != player)
            continue;
        p->SetPresentNoAutomatic(true);
        for (CObjet* carried : p->GetInventaire())
            if (carried != nullptr)
                carried->SetPresent(true);
        LinkedPresent(p->liste_entite_link);
        if (p->IsActif()) {
            p->Load_Automate();
            p->GereFils();
        }
    }
    // A second pass, since a link can make present a character that the first loop had already
    // passed over.
    for (CPerso* p : all)
        if (!p->IsPresent())
            p->DeLoad_Automate();
    if (liste_perso != nullptr)
        liste_perso = liste_perso->GetFirst();
}

void ObjectsPresence()
{
    const std::vector<CObjet*> all = Snapshot(liste_objet);
    for (CObjet* o : all) {
        if (!DecorActif(o->GetNameDecor()))
            continue;
        o->SetPresentNoAutomatic(true);
        LinkedPresent(o->liste_entite_link);
        if (o->IsActif()) {
            o->Load_Automate();
            o->GereFils();
        }
    }
    // Objects wait for a second pass for the same reason; those for which IsObjetEcran holds keep
    // their automaton even when not present.
    for (CObjet* o : all)
        if (!o->IsPresent() && !o->IsObjetEcran())
            o->DeLoad_Automate();
    if (liste_objet != nullptr)
        liste_objet = liste_objet->GetFirst();
}

// Opens and reads a decor's scene database; false when it cannot be opened.
bool ReadScene(const std::string& code, CDBDatabase& db)
{
    const std::string name = SceneDatabaseName(code, "col_");
    basic_bfifstream file(&bfObjets3D, name.c_str(), std::ios::in | std::ios::binary);
    if (!file.good())
        return false;
    if (file.is_open())
        DBLoader(file, bfObjets3D, db, name);
    return true;
}

} // namespace

// A neighbour contributes its entities and its collision mesh, but no cameras, lights or zones.
bool Load_decor_voisin(const std::string& newPrefixeDecor)
{
    if (!DecorCodeFits(newPrefixeDecor, "Load_decor_voisin"))
        return false;
    const std::string code = AsciiUpper(newPrefixeDecor);
    liste_decor.push_back(code);
    CDBDatabase db;
    if (!ReadScene(code, db))
        return false;
    PlaceNeighbourEntities(db, code);
    ConstruitMeshCollision(code.c_str(), db);
    return true;
}

bool Load_Mesh_Decor()
{
    CDBDatabase db;
    // Read before anything is built or reset, so a failure here leaves the presence flags as they
    // were.
    if (!ReadScene(prefixeDecor, db))
        return false;
    BuildCameras(db);
    BuildLights(db);

    // Flags left by the previous decor are cleared before BuildInstances sets them; done after it,
    // this would wipe out the origins and the presence of triggers.
    for (CPerso* p : Snapshot(liste_perso)) {
        p->SetPossedeOrigine(false);
        p->SetPresentNoAutomatic(false);
    }
    for (CObjet* o : Snapshot(liste_objet)) {
        o->SetPossedeOrigine(false);
        o->SetPresentNoAutomatic(false);
    }
    for (CTrigger* t : Snapshot(liste_trigger))
        t->SetPresent(false);

    BuildInstances(db);
    ConstruitMeshCollision(prefixeDecor, db);
    ConstruitMeshLight(db);
    // Characters go before objects: carried and linked objects must be marked present before
    // ObjectsPresence unloads the automata of absent ones. Both come after BuildInstances, which
    // gives homeless entities their decor.
    CharactersPresence();
    ObjectsPresence();
    if (liste_trigger != nullptr) {
        liste_trigger = liste_trigger->GetFirst();
        // Comes last, when the presence of the triggers is settled.
        for (CTrigger* t : Snapshot(liste_trigger))
            t->Trie();
    }
    return true;
}
