// What a decor builds from a scene database of its place: the triggers and
// doors of its instances, the waypoints and their links, then the path
// search over that graph. Whatever the file holds, it is refused with the
// engine's exception or built into a world that can be searched and torn
// down.
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/db_file.h"
#include "engine/core/exception.h"
#include "engine/core/mesh_database.h"
#include "game/world/decor_builders.h"
#include "game/world/recherche_chemin.h"
#include "game/world/trigger.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 1 << 18)
        return 0;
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
