// worldtool: a decor of the data folder as the game loads it.
//   worldtool [--data DIR] [--verbose] describe DECOR   cameras, zones, lights, triggers, waypoints, meshes
//   worldtool [--data DIR] [--verbose] path DECOR FROM TO   the path search's route between two waypoints
// The data folder is the program's folder unless --data names another;
// archives of its "BigFile" folder are opened when present, and loose files
// win over their entries as in the game. --verbose shows the game's console.
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/console.h"
#include "game/common/archives.h"
#include "game/common/ascii_case.h"
#include "game/world/camera_zone.h"
#include "game/world/collision.h"
#include "game/scenario/decor_change.h"
#include "game/world/decor.h"
#include "game/world/game_camera.h"
#include "game/world/game_light.h"
#include "game/world/lieux.h"
#include "game/world/map_ombre.h"
#include "game/world/recherche_chemin.h"
#include "game/world/trigger.h"
#include "platform/host/data_path.h"

using namespace Vezaziz;

namespace {

// Loads one decor with the game's own loader and prints what the game's globals then hold, either
// as a listing or as a route between two waypoints. main strips the options, sets the console
// output, opens the archives and creates the place list before it loads the decor. Describe and
// Path take their data from those globals, so they must run after Load_decor and before
// free_decor. The exit status is 2 for wrong usage, 1 for a decor that does not load or a route
// that is not found, and 0 otherwise.
int Usage()
{
    std::fprintf(stderr,
                 "usage: worldtool [--data DIR] [--verbose] describe DECOR\n"
                 "       worldtool [--data DIR] [--verbose] path DECOR FROM TO\n");
    return 2;
}

void Quiet(const char*) {}
void ToStderr(const char* line) { std::fputs(line, stderr); }

// Three %g numbers with their punctuation stay far below 96 characters, even with signs and
// exponents.
std::string At(const CT3DVector<float>& v)
{
    char text[96];
    std::snprintf(text, sizeof text, "(%g, %g, %g)", v.iC[0], v.iC[1], v.iC[2]);
    return text;
}

// The position is asked for relative to the world frame, so positions of different objects can be
// compared.
std::string At(const C3DFrame& frame) { return At(frame.Translation(C3DFrame::World())); }

void OpenArchives()
{
    const std::pair<CBigFileManager*, const char*> archives[] = {
        {&bfDivers, "Divers.bf"},     {&bfDialogues, "Dialogue.bf"}, {&bfObjets3D, "Objets3D.bf"},
        {&bfAutomate, "Automate.bf"}, {&bfMusiques, "Musiques.bf"},  {&bfWarpZbuf, "WarpZbuf.bf"},
        {&bfBruitages, "Bruitage.bf"}, {&bfVoix, "Voix.bf"},
    };
    for (const auto& [manager, file] : archives) {
        manager->Initialize(VORNBF_VERSION);
        manager->LookDiskFirst(1);
        const std::string name = std::string(Path_BigFile) + file;
        // An archive that cannot be found is skipped without a message, but its manager has
        // already been initialized and told to look on the disk first.
        if (host::ResolveDataPath(name))
            manager->Open(name.c_str());
    }
}

const char* Kind(const CLight& light)
{
    // Only the low seven bits select the kind; a light whose type also has bit 0x80 set gets the
    // same label as one without it.
    switch (light.Type() & 0x7F) {
    case CLight::ambient: return "ambient";
    case CLight::directional: return "directional";
    case CLight::parallelPoint: return "parallel point";
    case CLight::point: return "point";
    case CLight::spot: return "spot";
    default: return "other";
    }
}

void Describe(const std::string& decor)
{
    const auto place = pCLieux->GetLieu(decor);
    const auto ground = pCLieux->GetNatureSol(decor);
    std::printf("decor %s, place \"%s\", ground \"%s\"\n", decor.c_str(), place.first.c_str(), ground.first.c_str());
    std::printf("active decors:");
    for (const std::string& code : liste_decor)
        std::printf(" %s", code.c_str());
    std::printf("\n");

    std::vector<CGCamera*> cameras;
    // A null list head counts as an empty list. The entries are collected before printing because
    // the heading shows their number first; zones, lights and triggers follow the same pattern.
    for (CGCamera* c = cam_select != nullptr ? cam_select->GetFirst() : nullptr; c != nullptr; c = c->next)
        cameras.push_back(c);
    std::printf("cameras (%zu):\n", cameras.size());
    for (CGCamera* c : cameras)
        std::printf("  %s number %d%s%s at %s\n", c->GetName(), c->GetNum(), c->GetActive() ? "" : ", inactive",
                    c->GetFixe() ? ", fixed" : "", At(c->Cam_moteur.Frame()).c_str());

    std::vector<CZoneCam*> zones;
    for (CZoneCam* z = zone_select != nullptr ? zone_select->GetFirst() : nullptr; z != nullptr; z = z->next)
        zones.push_back(z);
    std::printf("zones (%zu):\n", zones.size());
    for (CZoneCam* z : zones)
        std::printf("  %s camera %d, %u planes, at %s\n", z->GetName(), z->GetNum(), z->GetPolytope()->Size(),
                    At(z->frame).c_str());

    std::vector<CGLight*> lights;
    for (CGLight* l = listLight != nullptr ? listLight->GetFirst() : nullptr; l != nullptr; l = l->next)
        lights.push_back(l);
    std::printf("lights (%zu):\n", lights.size());
    for (CGLight* l : lights)
        std::printf("  %s number %d, %s%s%s, at %s\n", l->GetName(), l->GetNum(), Kind(l->light),
                    l->IsActif() ? ", on" : "", l->IsOmbre() ? ", shadow" : "", At(l->light.iFrame).c_str());

    std::vector<CTrigger*> triggers;
    for (CTrigger* t = liste_trigger != nullptr ? liste_trigger->GetFirst() : nullptr; t != nullptr; t = t->next)
        if (t->GetNameDecor() == decor)
            triggers.push_back(t);
    std::printf("triggers (%zu):\n", triggers.size());
    for (CTrigger* t : triggers) {
        const std::string name = t->NomTrigger;
        std::string kind = "trigger";
        // For a door the destination is read from characters 5 to 7 of its name: PORTEB01 would
        // give B01. The length test keeps substr from starting past the end or returning a
        // shortened code; such names show a question mark.
        if (t->IsPorte() == 1)
            kind = "door to " + (name.size() >= 8 ? name.substr(5, 3) : std::string("?"));
        else if (t->IsPorte() == 2)
            kind = "teleport door, arrival at " + At(t->frame2);
        std::printf("  %s %s, %s, %s, %u planes, at %s\n", t->NomTrigger, kind.c_str(),
                    t->IsPresent() ? "present" : "absent", t->IsActif() ? "active" : "inactive", t->polytope->Size(),
                    At(t->frame).c_str());
    }

    // Waypoints are matched by the last three characters of their name against the decor code in
    // lower case, while main passes the code in upper case. A code that is not three characters
    // long matches no waypoint.
    const std::string suffix = AsciiLower(decor);
    auto& graph = RechercheChemin.GetPathGraph();
    std::vector<const CRechercheChemin::GraphType::NodeType*> waypoints;
    // The size test comes first because size() - 3 would wrap around for shorter names.
    for (auto it = graph.Begin(); it != graph.End(); ++it)
        if (it->first.size() >= 3 && it->first.compare(it->first.size() - 3, 3, suffix) == 0)
            waypoints.push_back(&it->second);
    std::printf("waypoints (%zu of %u in the place):\n", waypoints.size(), graph.Size());
    for (const auto* node : waypoints) {
        std::printf("  %s at %s radius %g", node->Data().name.c_str(), At(node->Data().translation).c_str(),
                    node->Data().radius);
        // Each link holds its number first and the name of the neighbour second, so they are
        // printed in reverse order.
        for (auto t = node->Begin(); t != node->End(); ++t)
            std::printf(" -> %s (%g)", t->second.c_str(), t->first);
        std::printf("\n");
    }

    std::printf("collision meshes:\n");
    for (const auto& [code, coll] : theCollDecorDatabase) {
        unsigned faces = 0;
        // Faces are summed once per mesh, however often that mesh is placed; the placed elements
        // are counted separately.
        for (auto m = coll.meshCollision.Begin(); m != coll.meshCollision.End(); ++m)
            faces += m->second.mesh.FaceNumber();
        std::printf("  %s: %d meshes of %u faces, %u placed\n", code.c_str(), coll.meshCollision.Size(), faces,
                    coll.elementSetMeshCollision.Size());
    }
    std::printf("light meshes: %d meshes, %u placed\n", LightMeshes.Size(), LightElementsSet.Size());
    if (mapOmbre)
        std::printf("shadow map: %u x %u\n", mapOmbreSurface.Width(), mapOmbreSurface.Height());
    else
        std::printf("shadow map: none\n");
}

int Path(const std::string& from, const std::string& to)
{
    // Both names are checked before the search, so a mistyped waypoint is reported as such and not
    // as a missing route.
    for (const std::string& n : {from, to})
        if (!RechercheChemin.IsNodeExist(n)) {
            std::fprintf(stderr, "worldtool: no waypoint %s in the place\n", n.c_str());
            return 1;
        }
    if (!RechercheChemin.FindPath(from, to)) {
        std::printf("no route from %s to %s\n", from.c_str(), to.c_str());
        return 1;
    }
    std::vector<std::string> route;
    // The search leaves parent links, so the route is walked from the destination back to the
    // marker "OK", and inserting at the front restores travel order. The size test ends the walk
    // if the links form a loop: with 3 nodes it stops once the route holds 4 names.
    for (std::string n = to; n != "OK" && route.size() <= RechercheChemin.GetPathGraph().Size();
         n = RechercheChemin.ParentNode(n))
        route.insert(route.begin(), n);
    float cost = 0.0f;
    for (std::size_t i = 0; i < route.size(); ++i) {
        const NodeInfo& node = RechercheChemin.GetPathGraph()[route[i]].Data();
        // The destination's g is taken as the cost of the whole route.
        if (i + 1 == route.size())
            cost = node.g;
        std::printf("%s at %s\n", route[i].c_str(), At(node.translation).c_str());
    }
    std::printf("%zu waypoints, cost %g\n", route.size(), cost);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    bool verbose = false;
    // The index moves only past arguments that are kept, since erasing an option brings the next
    // argument to the same position. Options may therefore stand before, between or after the
    // command's words. A --data with nothing behind it stays as an ordinary argument.
    for (std::size_t i = 0; i < args.size();) {
        if (args[i] == "--data" && i + 1 < args.size()) {
            host::SetDataRoot(args[i + 1]);
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        } else if (args[i] == "--verbose") {
            verbose = true;
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    const bool describe = args.size() == 2 && args[0] == "describe";
    const bool path = args.size() == 4 && args[0] == "path";
    if (!describe && !path)
        return Usage();
    // The callback is set before archives and decor are opened, so it also covers the console
    // lines written while loading.
    ConsoleCallbackFunction(verbose ? ToStderr : Quiet);

    OpenArchives();
    // Describe uses this pointer without a null test, so the list has to exist until the command
    // has finished.
    pCLieux = new CLieux("lieux.txt");
    // Only the decor code is folded to upper case; the waypoint names reach the search as typed.
    const std::string decor = AsciiUpper(args[1]);
    if (!Load_decor(decor)) {
        std::fprintf(stderr, "worldtool: decor %s cannot be loaded (no %scol_%s.db)\n", decor.c_str(), Path_Mesh,
                     decor.c_str());
        return 1;
    }
    // Describe returns nothing, so the comma expression supplies status 0 for it, while Path
    // reports its own result.
    const int status = describe ? (Describe(decor), 0) : Path(args[2], args[3]);
    // The decor is released while the place list still exists; the list goes last.
    free_decor();
    delete pCLieux;
    pCLieux = nullptr;
    return status;
}
