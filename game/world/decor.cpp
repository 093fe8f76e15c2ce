/*
 * Loads a scene database from the 3-D objects archive, empties the state of a decor, and fills the
 * triggers and the waypoint graph when the current decor belongs to a new place. ParseLieu finds
 * that place through pCLieux, then reads the database of each of its decors with DBLoader and
 * hands it to the builders, which add to the global trigger list and path graph. free_decor drains
 * the global camera, light and zone lists and resets the pointers and flags that go with them.
 */
#include "game/world/decor.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <thread>

#include "engine/core/console.h"
#include "engine/core/db_file.h"
#include "engine/core/mesh_database.h"
#include "game/common/archives.h"
#include "game/common/ascii_case.h"
#include "game/common/log.h"
#include "game/common/shell_globals.h"
#include "game/state/interface_moteur.h"
#include "game/world/camera_zone.h"
#include "game/world/collision.h"
#include "game/world/decor_builders.h"
#include "game/world/decor_scene.h"
#include "game/world/game_camera.h"
#include "game/world/game_light.h"
#include "game/world/lieux.h"
#include "game/world/map_ombre.h"
#include "game/world/recherche_chemin.h"
#include "game/world/trigger.h"
#include "media/bigfile/bf_stream.h"

using namespace Vezaziz;

void DBLoader(basic_bfifstream& file, CBigFileManager& /*bfmgr*/, CDBDatabase& db, const std::string& name)
{
    std::this_thread::yield();
    db.Clear();
    std::streamoff length = 0;
    if (file.good())
        file.seekg(0, std::ios::end);
    if (file.good())
        length = static_cast<std::streamoff>(file.tellg());
    if (file.good())
        file.seekg(0, std::ios::beg);
    if (!file.good() || length < 0) {
        console << "Erreur lecture fichier " << name << std::endl;
        return;
    }
    // An empty entry still gets a non-null buffer of zero bytes and goes on to Load with a size of
    // 0.
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[static_cast<std::size_t>(length)]);
    if (!buffer) {
        console << "Erreur allocation memoire buffer fichier  " << name << " , taille demand\xe9" "e: " << length
                << std::endl;
        return;
    }
    if (!file.read(buffer.get(), length)) {
        console << "Erreur lecture fichier " << name << std::endl;
        return;
    }
    // The buffer holds the whole entry by now, so the parsing no longer needs the file.
    file.close();
    Load(buffer.get(), static_cast<std::size_t>(length), db);
}

void free_decor()
{
    // Supprime takes the handle by reference and moves it to a neighbour before deleting, so the
    // loop empties the list from whichever element is selected and ends on null.
    while (cam_select != nullptr)
        cam_select->Supprime(cam_select);
    // It may have pointed at the engine camera inside one of the game cameras just deleted.
    pCamera_courante = &Camera_Deplacement;
    while (listLight != nullptr)
        listLight->Suprime(listLight);
    while (zone_select != nullptr)
        zone_select->Supprime(zone_select);
    ClearMeshCollision();
    if (meshLight)
        ClearMeshLight();
    mapOmbreSurface.Release();
    // The surface is gone: nothing may light by it.
    mapOmbre = 0;
    decorLoaded = false;
}

void ParseLieu()
{
    if (pCLieux == nullptr)
        return;
    const auto [lieu, found] = pCLieux->GetLieu(prefixeDecor);
    if (!found || lieu == pCLieux->GetLieuCourant())
        return;
    console << "ParseLieu: ErasePath " << std::endl;
    RechercheChemin.ErasePath();
    // Recorded before the decors are read: the next call for the same place returns at the test
    // above instead of building everything again.
    pCLieux->SetLieuCourant(lieu);
    InterfaceMoteur.Lieux(lieu);
    for (const SDecor& decor : pCLieux->GetListe()) {
        if (decor.nomLieu != lieu)
            continue;
        const std::string name = SceneDatabaseName(decor.prefixeDecor, "Col_");
        basic_bfifstream file(&bfObjets3D, name.c_str(), std::ios::in | std::ios::binary);
        if (!file.good() || !file.is_open()) {
            console << "ParseLieu: Le db du d\xe9" "cors " << decor.nomDecor << " prefixe decor " << decor.prefixeDecor
                    << " n'existe pas" << std::endl;
            continue;
        }
        CDBDatabase db;
        DBLoader(file, bfObjets3D, db, name);
        CMeshDatabase meshes;
        // Comes before the graph, which takes the radius of each waypoint from these meshes.
        BuildMeshDatabase(db, meshes, CMesh::collision);
        BuildGraphPointPassage(db, meshes, decor.prefixeDecor);
        BuildTrigger(db, decor.prefixeDecor);
    }
    RechercheChemin.AfficheGraph();
}
