// What a decor builds from a scene database of its place: the triggers and
// doors of its instances, the waypoints and their links, then the path
// search over that graph; and, as the current decor, its cameras, lights,
// camera zones and collision and light meshes. Whatever the file holds, it
// is refused with the engine's exception or built into a world that can be
// searched, walked through and torn down.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/db_file.h"
#include "engine/core/exception.h"
#include "engine/core/mesh_database.h"
#include "game/common/archives.h"
#include "game/scenario/decor_change.h"
#include "game/world/camera_zone.h"
#include "game/world/decor.h"
#include "game/world/decor_builders.h"
#include "game/world/game_camera.h"
#include "game/world/game_light.h"
#include "game/world/recherche_chemin.h"
#include "game/world/trigger.h"
#include "platform/host/data_path.h"

namespace {

void Quiet(char const*) {}

bool Start()
{
    Vezaziz::ConsoleCallbackFunction(Quiet);
    bfObjets3D.Initialize(VORNBF_VERSION);
    bfObjets3D.UseBigFile(0);
    std::filesystem::create_directories(host::DataRoot() / "Mesh_col");
    return true;
}

// The file as the current decor's scene, then the decor freed.
void CurrentDecor(const std::uint8_t* data, std::size_t size)
{
    {
        std::ofstream out(host::DataRoot() / "Mesh_col" / "col_ABC.db", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::snprintf(prefixeDecor, sizeof prefixeDecor, "%s", "ABC");
    try {
        if (Load_Mesh_Decor()) {
            const Vezaziz::CT3DVector<float> points[] = {{0.0f, 0.0f, 0.0f}, {100.0f, -50.0f, 300.0f}};
            for (CZoneCam* z = zone_select != nullptr ? zone_select->GetFirst() : nullptr; z != nullptr; z = z->GetNext())
                for (const auto& p : points)
                    z->Contains(p);
            for (CGCamera* c = cam_select != nullptr ? cam_select->GetFirst() : nullptr; c != nullptr; c = c->GetNext())
                c->GetNum();
        }
    } catch (const Vezaziz::CException&) {
    }
    free_decor();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool started = Start();
    if (!started || size > 1 << 18)
        return 0;
    CurrentDecor(data, size);
    Vezaziz::CDBDatabase db;
    try {
        Vezaziz::Load(data, size, db);
    } catch (const Vezaziz::CException&) {
        return 0;
    }
    try {
        Vezaziz::CMeshDatabase meshes;
        Vezaziz::BuildMeshDatabase(db, meshes, Vezaziz::CMesh::collision);
        BuildGraphPointPassage(db, meshes, "ABC");
        BuildTrigger(db, "ABC");
    } catch (const Vezaziz::CException&) {
    }
    std::vector<std::string> nodes;
    for (auto it = RechercheChemin.pathGraph.Begin(); it != RechercheChemin.pathGraph.End() && nodes.size() < 8; ++it)
        nodes.push_back(it->first);
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        if (RechercheChemin.FindPath(nodes[i], nodes.back()))
            RechercheChemin.ParentNode(nodes.back());
        RechercheChemin.GetNodePosition(nodes[i]);
        RechercheChemin.GetNodeRadius(nodes[i]);
    }
    if (!nodes.empty())
        RechercheChemin.FindNearNode(Vezaziz::CT3DVector<float>(0.0f, 0.0f, 0.0f), "ABC");
    for (CTrigger* t = liste_trigger; t != nullptr; t = t->GetNext())
        t->IsPorte();
    while (liste_trigger != nullptr)
        liste_trigger->Supprime(liste_trigger);
    RechercheChemin.ErasePath();
    return 0;
}
