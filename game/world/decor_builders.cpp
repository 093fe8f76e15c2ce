/*
 * Turns the instances of one decor's database into triggers and into nodes and connections of the
 * global path graph. Both builders walk the same instance map and select by name: a prefix of the
 * key for triggers, a mark anywhere in the instance name for waypoints. The naming functions bring
 * these names to one lower-case form, which is what decides whether a trigger is already known and
 * whether a connection meets a node. New triggers go into the global liste_trigger, waypoints into
 * RechercheChemin.
 */
#include "game/world/decor_builders.h"

#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>
#include <utility>

#include "engine/core/console.h"
#include "game/common/ascii_case.h"
#include "game/common/log.h"
#include "game/world/recherche_chemin.h"
#include "game/world/trigger.h"

using namespace Vezaziz;

namespace {

// Mixed case does not count: "Pp_01" is no waypoint.
bool HasWaypointMark(const std::string& s)
{
    return s.find("PP_") != std::string::npos || s.find("pp_") != std::string::npos;
}

// The instance's placement in the world (no extra turn).
void PlaceFrame(C3DFrame& frame, const CDBInstance& instance)
{
    const C3DFrame& world = C3DFrame::World();
    frame.Translation(world, instance.translation);
    frame.Rotation(world, instance.rotation);
    frame.Scale(world, instance.scale);
}

} // namespace

// With 't', "S_Gate" becomes "t_gate", and so does "T_Gate": keys that differ only in their first
// character or in case share one name. The key is cut to kNameSize - 1 characters first, and an
// empty key stays empty.
std::string EntityName(const std::string& key, char first)
{
    std::string name = AsciiLower(key.substr(0, CTrigger::kNameSize - 1));
    if (first != 0 && !name.empty())
        name[0] = first;
    return name;
}

// The cut comes before the code is added, so a node name can exceed 8 characters. With the decor
// code "AB01", "PP_03" becomes "pp_03ab01" whether cut or not, while "PP_03_left" becomes
// "pp_03_le" when cut and "pp_03_left" when not.
std::string WaypointName(const std::string& name, const std::string& prefixeDecor, bool cut)
{
    std::string node = cut ? name.substr(0, 8) : name;
    if (node.size() == 5)
        node += prefixeDecor;
    return AsciiLower(node);
}

void BuildTrigger(CDBDatabase& db, const std::string& prefixeDecor)
{
    for (const auto& [key, instance] : db.instances) {
        const bool door = key.compare(0, 2, "S_") == 0 || key.compare(0, 2, "s_") == 0;
        if (!door && key.compare(0, 2, "T_") != 0 && key.compare(0, 2, "t_") != 0)
            continue;
        const std::string name = EntityName(key, 't');
        C3DFrame frame;
        PlaceFrame(frame, instance);
        // A trigger of this name that already exists is only moved to the instance's placement; no
        // second one is created and its volume is not rebuilt.
        if (liste_trigger != nullptr) {
            if (CTrigger* known = liste_trigger->GetTriggerName(name.c_str())) {
                known->SetPossedeOrigine(true);
                known->PlaceOrigine(frame);
                continue;
            }
        }
        // The subscript inserts an empty record for an unknown mesh. That changes db.meshes, not
        // the instance map being walked.
        const std::vector<CT3DVector<float>> vertices = db.meshes[instance.mesh].vertices;
        bool teleport = false;
        // A door looks through the whole database for instances that name it as parent. One
        // teleport trigger (kind 2) is made per child, with the child's pose as arrival; a door
        // without children becomes kind 1 and a plain trigger kind 0.
        if (door)
            for (const auto& [childKey, child] : db.instances)
                if (child.parent == instance.name) {
                    // The child's pose in the door's space, placed in the world.
                    const C3DFrame arrival(frame, child.translation, child.rotation, child.scale);
                    new CTrigger(liste_trigger, name.c_str(), vertices, frame, 2, arrival);
                    teleport = true;
                }
        if (!teleport)
            new CTrigger(liste_trigger, name.c_str(), vertices, frame, door ? 1 : 0, C3DFrame::World());
        liste_trigger->SetNameDecor(prefixeDecor);
        liste_trigger->SetPossedeOrigine(true);
        liste_trigger->PlaceOrigine(frame);
        liste_trigger->SetActif(true);
    }
}

void BuildGraphPointPassage(CDBDatabase& db, CMeshDatabase& meshes, const std::string& prefixeDecor)
{
    // Static, so it outlives the call: a connection already reported is not written to the console
    // again when its decor is built another time.
    static std::set<std::pair<std::string, std::string>> dangling;
    for (const auto& [key, instance] : db.instances) {
        if (!HasWaypointMark(instance.name))
            continue;
        const std::string nodeName = WaypointName(instance.name, prefixeDecor, true);
        RechercheChemin.AjoutePointPassage(nodeName, instance.translation, meshes[instance.mesh].Box().iRadius, 1.0f);
        std::istringstream words(instance.info);
        std::string word;
        while (words >> word) {
            if (!HasWaypointMark(word))
                continue;
            // The word must match an instance key exactly, case included; the lower-cased node
            // names play no part in this search.
            const auto target = db.instances.find(word);
            if (target == db.instances.end()) {
                char text[1024];
                std::snprintf(text, sizeof text,
                              "Charagement graph recherche de chemin decors (%s): le point de passage destination "
                              "n'existe pas (%.255s)... ",
                              prefixeDecor.c_str(), word.c_str());
                MessageError(text);
                continue;
            }
            const std::string transitionName = WaypointName(word, prefixeDecor, false);
            // The cost of a connection is the straight distance between the two instances: an
            // offset of (3, 0, 4) gives 5.
            const CT3DVector<float> d = instance.translation - target->second.translation;
            RechercheChemin.AjouteDestination(nodeName, transitionName, std::sqrt(d.SquareLength()));
            // Nodes keep 8 characters of their names, connections all of
            // theirs: such a connection leads nowhere.
            if (transitionName != WaypointName(target->second.name, prefixeDecor, true) &&
                dangling.insert({nodeName, transitionName}).second)
                console << "BuildGraphPointPassage(" << prefixeDecor << "): la connexion " << nodeName << " -> "
                        << transitionName << " ne m\xe8ne \xe0 aucun point de passage" << std::endl;
        }
    }
}
