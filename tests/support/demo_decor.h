// A decor of the demo data the build made beside the programs, loaded as
// the game loads it, for the tests and benchmarks that run characters and
// level code on it: types bound from the archives, the decor's scene
// (cameras, lights, placements, doors, collision meshes), its waypoint
// graph and its triggers.
#pragma once

#include <string>

#include "engine/core/db_file.h"
#include "engine/core/mesh_database.h"
#include "game/common/archives.h"
#include "game/entities/type.h"
#include "game/scenario/decor_change.h"
#include "game/world/decor_builders.h"
#include "game/world/trigger.h"
#include "media/bigfile/bigfile_manager.h"

namespace test {

// While it lives, types are bound from the archives as the game binds
// them, whatever in-memory source was installed.
class ArchiveTypes {
public:
    ArchiveTypes() : iPrevious(SetTypeSource(nullptr)) {}
    ~ArchiveTypes() { SetTypeSource(iPrevious); }
    ArchiveTypes(const ArchiveTypes&) = delete;
    ArchiveTypes& operator=(const ArchiveTypes&) = delete;

private:
    CTypeSource* iPrevious;
};

// The built scene database of the decor `code`; empty when it is missing
// or cannot be read whole.
inline Vezaziz::CDBDatabase SceneDatabase(const std::string& code)
{
    Vezaziz::CDBDatabase db;
    const std::string name = "Mesh_col\\col_" + code + ".db";
    int handle = -1;
    if (!bfObjets3D.OpenFile(name.c_str(), &handle, CBF_BINARY))
        return db;
    std::string bytes(bfObjets3D.FileLength(handle), '\0');
    unsigned read = 0;
    bfObjets3D.ReadFile(handle, bytes.data(), unsigned(bytes.size()), &read);
    bfObjets3D.CloseFile(handle);
    if (read == bytes.size())
        Load(bytes.data(), bytes.size(), db);
    return db;
}

// The current decor (prefixeDecor, here `code`) from the demo data's
// archives, opened afresh: its scene built into the world as the game
// builds it, then the place's waypoints. The scene database is left in
// `scene`. False when the decor cannot be loaded or has no instance.
inline bool LoadDemoDecor(const std::string& code, Vezaziz::CDBDatabase& scene)
{
    for (CBigFileManager* m : {&bfObjets3D, &bfAutomate})
        if (m->IsOpen())
            m->Close();
    OpenBigFile(bfObjets3D, "Objets3D.bf");
    OpenBigFile(bfAutomate, "Automate.bf");
    if (!Load_Mesh_Decor())
        return false;
    scene = SceneDatabase(code);
    if (scene.instances.empty())
        return false;
    Vezaziz::CMeshDatabase meshes;
    BuildMeshDatabase(scene, meshes, Vezaziz::CMesh::collision);
    BuildGraphPointPassage(scene, meshes, code.c_str());
    return true;
}

// The place's triggers: built as the place is entered, present as its
// decor is loaded.
inline void BuildDemoTriggers(Vezaziz::CDBDatabase& scene, const std::string& code)
{
    BuildTrigger(scene, code);
    for (CTrigger* t = liste_trigger; t != nullptr; t = t->GetNext())
        t->SetPresent(true);
}

} // namespace test
