// The model of an entity type: textures, materials, meshes, element sets
// and skeleton from a scene database, the reference and pivot plates, the
// height, and the base rotation of the posed model.
#include <cstdio>

#include "engine/core/geometry_bounding_box.h"
#include "engine/core/hierarchy.h"
#include "game/common/log.h"
#include "game/common/shell_globals.h"
#include "game/entities/automaton_reader.h"
#include "game/entities/skeleton_filter.h"
#include "game/entities/texture_map.h"
#include "game/entities/type.h"
#include "game/entities/type_binding.h"
#include "game/entities/type_database.h"

using namespace Vezaziz;

namespace {

// The message is built in a fixed buffer, so snprintf cuts it at 4095 characters plus the
// terminator. Arguments pass through C varargs, so a std::string has to be given as c_str().
template <class... Arguments>
void Report(const char* format, Arguments... arguments)
{
    char text[4096];
    std::snprintf(text, sizeof text, format, arguments...);
    MessageError(text);
}

// Each spelling is 7 characters long, hence the 7. With nichi the piece starts at 3, past a
// three-letter prefix: in "PPP_repere" the characters from index 3 are "_repere".
bool IsReferencePlate(const std::string& name, bool nichi)
{
    return NamePieceIs(name, nichi ? 3 : 0, 7, {"_repere", "_REPERE", "_Repere"});
}

// Zeroes the world translation of the first element's frame and leaves its rotation alone. An
// empty set is left as it is, since Front() needs an element.
template <class Set>
void MoveFirstToOrigin(Set& set)
{
    if (!set.IsEmpty())
        set.Front().Frame().Translation(C3DFrame::World(), CT3DVector<float>());
}

} // namespace

bool IsDbMax(const CDBDatabase& db) { return db.environments.count("3DSMAX_VORN") != 0; }

void CType::BuildModel(const CDBDatabase& db, bool meshCollision, bool fallback)
{
    // Characters use their own loader on both paths; fallback only chooses between the two object
    // loaders.
    if (type_entite == perso)
        BuildTextureDatabase(db, textures, LoadMap_Perso);
    else if (fallback)
        BuildTextureDatabase(db, textures, LoadMap_Objet);
    else
        BuildTextureDatabase(db, textures, LoadMap_Objet_anim);
    // The order matters: materials look up the textures just built, meshes look up the materials,
    // and the element sets are made from the meshes.
    BuildMaterialDatabase(db, textures, materials);
    for (auto m = materials.Begin(); m != materials.End(); ++m) {
        // Opaque white replaces whatever diffuse and ambient colours the database gave.
        m->second.Diffuse(CT4DVector<float>(1.0f, 1.0f, 1.0f, 1.0f));
        m->second.Ambient(CT4DVector<float>(1.0f, 1.0f, 1.0f, 1.0f));
    }
    BuildMeshDatabase(db, materials, persomeshes, 18);
    // The same meshes are read twice with opposite filters: the elements RejectSkeleton lets
    // through go to type_perso, those AcceptSkeleton lets through go to skeleton.
    BuildElementSet(db, "", persomeshes, type_perso, RejectSkeleton);
    BuildElementSet(db, "", persomeshes, skeleton, AcceptSkeleton);
    if (type_entite != perso && meshCollision) {
        BuildCollisionObjetMeshDatabase(db, objetMeshes);
        BuildElementSet(db, "", objetMeshes, type_objet, RejectSkeleton);
    }
}

// Returns false, with valide cleared, only when the database cannot be read. A missing reference
// plate is reported but the model is still built and the result is true.
bool CType::BuildHeaderModel(const SAutStatement& statement, bool meshCollision)
{
    const std::string file = (type_entite == perso ? "Anim_per\\" : "Anim_obj\\") + statement.database + ".db";
    CDBDatabase db;
    if (!ReadTypeDatabase(file, db)) {
        Report("CType::CType() %s :impossible d'ouvrir ce fichier , ligne %d dans %s ", file.c_str(), statement.line,
               NomType.c_str());
        valide = false;
        return false;
    }
    // A database with the marker environment leaves type_mesh as it was. The branch without
    // skeleton below overrides this value with 2.
    if (!IsDbMax(db))
        type_mesh = 1;
    BuildModel(db, meshCollision, false);

    if (showType == 1)
        for (auto m = materials.Begin(); m != materials.End(); ++m)
            if ((m->second.Flag() & CMaterial::opacity) != 0 && m->second.Texture() != nullptr)
                MakeDeviceSurface(*m->second.Texture(), opacityTexturePixelFormat, true);

    // BuildModel has filled skeleton by now, so whether it is empty decides between a posed model,
    // whose plates are searched in the skeleton, and a plain set of elements.
    if (!skeleton.IsEmpty()) {
        have_squelette = true;
        BindElementSetToSkeleton(type_perso, skeleton);
        FindPlates(statement.line);
    } else {
        type_mesh = 2;
        // The emptiness test must come first, since Front() needs an element. Without a skeleton
        // the plate has to be the first element and bear exactly this name.
        const bool repere = !type_perso.IsEmpty() && type_perso.Front().Name() == "_repere_";
        if (type_entite == perso) {
            plaque_repere = repere;
            if (!repere)
                Report("CType::CType(%s): L'anim de ce type de personnage ne comporte pas de plaque nomm\xE9 _repere_ "
                       ", ligne %d ",
                       NomType.c_str(), statement.line);
        } else {
            plaque_repere = repere;
            for (auto e = type_perso.Begin(); e != type_perso.End(); ++e)
                if (NamePieceIs(e->Name(), 0, 6, {"_pivot"}))
                    possede_pivot = true;
            MoveFirstToOrigin(type_perso);
            if (meshCollision)
                MoveFirstToOrigin(type_objet);
        }
    }
    // The branch without skeleton has set type_mesh to 2, so a height from the statement is
    // applied only to a model with a skeleton.
    if (statement.hasTaille && type_mesh == 1)
        ScaleToHeight(statement.taille);
    return true;
}

void CType::FindPlates(int line)
{
    // A character needs the reference plate alone: it returns before the pivot search, and its
    // skeleton is not moved to the origin.
    if (type_entite == perso) {
        for (auto e = skeleton.Begin(); e != skeleton.End(); ++e)
            if (IsReferencePlate(e->Name(), IsNichi()))
                plaque_repere = true;
        if (!plaque_repere)
            Report("CType::CType(%s): L'anim de ce type de personnage ne comporte pas de plaque nomm\xE9 PPP_repere , "
                   "ligne %d",
                   NomType.c_str(), line);
        return;
    }
    // The search ends at the first pivot, so a reference plate counts only if it is listed before
    // it.
    for (auto e = skeleton.Begin(); e != skeleton.End(); ++e) {
        if (IsReferencePlate(e->Name(), true)) {
            plaque_repere = true;
        } else if (NamePieceIs(e->Name(), 0, 6, {"_pivot"})) {
            possede_pivot = true;
            break;
        }
    }
    MoveFirstToOrigin(skeleton);
}

// Scales the skeleton's frame uniformly so that the model stands taille high. S is treated as half
// the present height: with taille 180 and S 60 the factor is 180 / 120 = 1.5.
void CType::ScaleToHeight(float taille)
{
    float S = 60.0f;
    // S is overwritten at each element that has a mesh, so the last one decides; with none, the
    // starting 60 stands for a height of 120.
    for (auto e = type_perso.Begin(); e != type_perso.End(); ++e)
        if (e->Pointer() != nullptr)
            S = OrientedBoundingBox(C3DFrame::World(), skeleton, *e->Pointer()).Scale(1);
    // A model without height keeps its size.
    if (S > 0.0f)
        skeleton.Frame().Scale(C3DFrame::World(), C3DScale(taille / (2.0f * S)));
}

// Builds a type that has no automaton file from a single database, and gives it an automaton of
// one state, "pause". For a character the missing automaton is reported, yet loading goes on.
bool CType::BuildFallbackModel(bool meshCollision)
{
    if (type_entite == perso)
        Report("CType::CType() %s ce type de perso n'a pas de fichier d'automate d'animation !", NomType.c_str());
    const std::string file = (type_entite == perso ? "Anim_per\\" : "Objets3D\\") + NomType + ".db";
    CDBDatabase db;
    if (!ReadTypeDatabase(file, db)) {
        Report("CType::CType(%s): il n'y a pas de fichier d'automate ni d'anim principal pour ce type...",
               NomType.c_str());
        valide = false;
        return false;
    }
    type_mesh = IsDbMax(db) ? 2 : 1;
    BuildModel(db, meshCollision, true);
    if (skeleton.IsEmpty()) {
        if (type_entite != perso) {
            MoveFirstToOrigin(type_perso);
            if (meshCollision)
                MoveFirstToOrigin(type_objet);
        }
    } else {
        have_squelette = true;
        BindElementSetToSkeleton(type_perso, skeleton);
        if (type_entite != perso)
            MoveFirstToOrigin(skeleton);
    }
    CAnimationDatabase& database = animations["pause"];
    BuildAnimationDatabase(db, database);
    // The filter must match the set that BuildModel filled: skeleton elements when there is a
    // skeleton, the others when there is none.
    if (have_squelette)
        BuildAnimationSet(db, "", database, as["pause"], AcceptSkeleton);
    else
        BuildAnimationSet(db, "", database, as["pause"], RejectSkeleton);
    // The iterator from Insert is kept as currentState and used to fill the state, so current,
    // currentState and the animation set in as all refer to "pause".
    currentState = automata.Insert("pause", AnimationState()).first;
    current = "pause";
    currentState->second.Insert(0, "pause");
    return true;
}

// Reads base from the posed model, so it has to run after one of the builders has set current,
// plaque_repere and the element sets.
void CType::FinishModel()
{
    if (have_squelette) {
        // The pose must be applied before the rotation is read below. When current has no set, the
        // frames keep the pose they have.
        if (const CAnimationPointerSet* set = GetAnimSet(current))
            PlayAnimationSet(*set, 1.0f, skeleton, 31);
        if (plaque_repere)
            for (auto e = skeleton.Begin(); e != skeleton.End(); ++e)
                if (IsReferencePlate(e->Name(), IsNichi())) {
                    // The rotation of the skeleton's frame is taken relative to the first matching
                    // plate; without a plate base is left unchanged.
                    base = skeleton.Frame().Rotation(e->Frame());
                    break;
                }
    } else if (!type_perso.IsEmpty()) {
        base = type_perso.Frame().Rotation(type_perso.Front().Frame());
    }
}
