#include "game/world/decor.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <thread>

#include "engine/core/console.h"
#include "engine/core/db_file.h"
#include "engine/core/mesh_database.h"
#include "game/entities/perso.h"
#include "game/scenario/interface_moteur.h"
#include "game/scenario/script_place.h"
#include "game/shell/log.h"
#include "game/shell/shell_globals.h"
#include "game/world/archives.h"
#include "game/world/ascii_case.h"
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
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[static_cast<std::size_t>(length)]);
    if (!buffer) {
        console << "Erreur allocation memoire buffer fichier  " << name << " , taille demandée: " << length
                << std::endl;
        return;
    }
    if (!file.read(buffer.get(), length)) {
        console << "Erreur lecture fichier " << name << std::endl;
        return;
    }
    file.close();
    Load(buffer.get(), static_cast<std::size_t>(length), db);
}

void free_decor()
{
    while (cam_select != nullptr)
        cam_select->Supprime(cam_select);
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
    pCLieux->SetLieuCourant(lieu);
    InterfaceMoteur.Lieux(lieu);
    for (const SDecor& decor : pCLieux->GetListe()) {
        if (decor.nomLieu != lieu)
            continue;
        const std::string name = SceneDatabaseName(decor.prefixeDecor, "Col_");
        basic_bfifstream file(&bfObjets3D, name.c_str(), std::ios::in | std::ios::binary);
        if (!file.good() || !file.is_open()) {
            console << "ParseLieu: Le db du décors " << decor.nomDecor << " prefixe decor " << decor.prefixeDecor
                    << " n'existe pas" << std::endl;
            continue;
        }
        CDBDatabase db;
        DBLoader(file, bfObjets3D, db, name);
        CMeshDatabase meshes;
        BuildMeshDatabase(db, meshes, CMesh::collision);
        BuildGraphPointPassage(db, meshes, decor.prefixeDecor);
        BuildTrigger(db, decor.prefixeDecor);
    }
    RechercheChemin.AfficheGraph();
}

bool Load_decor(const std::string& newPrefixeDecor)
{
    if (!DecorCodeFits(newPrefixeDecor, "Load_decor"))
        return false;
    const std::string previous = decorLoaded ? prefixeDecor : "";
    const std::string code = AsciiUpper(newPrefixeDecor);
    std::snprintf(prefixeDecor, sizeof prefixeDecor, "%s", code.c_str());
    if (InterfaceMoteur.Decors() == code)
        return true;
    InterfaceMoteur.Decors(code);
    InterfaceMoteur.flagDecors = 1;

    console << "parse lieux " << std::endl;
    ParseLieu();
    console << "parse lieux ok" << std::endl;
    if (decorLoaded)
        free_decor();
    liste_decor.clear();
    liste_decor.push_back(code);

    console << "load mesh décor " << std::endl;
    if (!Load_Mesh_Decor()) {
        if (!previous.empty()) {
            liste_decor.clear();
            Load_decor(previous);
        }
        return false;
    }
    console << "load mesh décor ok " << std::endl;
    LoadMapOmbre();
    console << "load map ombre ok " << std::endl;
    zone_current = -1;
    decorLoaded = true;
    return true;
}

bool ChangeDecor(const std::string& NamePorte)
{
    if (NamePorte.size() < 10) {
        console << "ChangeDecor(" << NamePorte << "): nom de porte trop court" << std::endl;
        return false;
    }
    const std::string destination = NamePorte.substr(5, 3);
    const std::string arrival =
        NamePorte.substr(0, 2) + NamePorte.substr(5, 3) + NamePorte.substr(2, 3) + NamePorte.substr(8, 2);
    CTrigger* door = liste_trigger != nullptr ? liste_trigger->GetTriggerName(NamePorte.c_str()) : nullptr;
    CPerso* player = liste_perso != nullptr ? liste_perso->GetFirst() : nullptr;

    if (door != nullptr && door->IsPorte() == 2) {
        if (player == nullptr || !Place(arrival, player->GetName(), "", CT3DVector<float>(0.0f, 0.0f, 0.0f))) {
            char text[512];
            std::snprintf(text, sizeof text,
                          "ChangeDecor(%s): il n'existe pas de porte d'arrivée dans le décor d'arrivé donc le perso "
                          "se trouve au world... ",
                          NamePorte.c_str());
            MessageError(text);
            door->SetActif(false);
        }
        return true;
    }

    // A plain door: the decors of a place share their coordinates, so the
    // character stays where it is.
    const std::string remembered = player != nullptr ? player->GetNameDecor() : std::string();
    if (player != nullptr)
        player->SetNameDecor(prefixeDecor);
    if (Load_decor(destination)) {
        // The player is in the decor it walked into: doors, triggers, the
        // shadow map and path starts all key on this name.
        if (player != nullptr)
            player->SetNameDecor(prefixeDecor);
        return true;
    }
    console << "ChangeDecor(" << NamePorte << "): la destination de cette porte n'existe pas... " << std::endl;
    if (player != nullptr)
        player->SetNameDecor(remembered);
    if (door != nullptr)
        door->SetActif(false);
    return false;
}
