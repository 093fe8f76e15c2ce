// An entity type: what every character of one kind, or every object of one
// kind, shares: the model (textures, materials, meshes, element sets,
// skeleton), the animations and the animation automaton. Entities bind the
// type of their type name; the first to bind it builds it from its
// automaton file, the last to unbind it deletes it. Types are keyed by kind
// and name: a character type and an object type of one name are two types.
#pragma once

#include <istream>
#include <map>
#include <string>

#include "engine/core/element_set.h"
#include "engine/core/hierarchy.h"
#include "engine/core/material.h"
#include "engine/core/mesh_database.h"
#include "engine/core/quaternion.h"
#include "engine/core/tdatabase.h"
#include "engine/render/texture.h"
#include "game/entities/automaton.h"
#include "game/world/collision.h"

struct SAutStatement;

namespace Vezaziz {
class CDBDatabase;
}

using CTypeMaterial = Vezaziz::CTMaterial<Vezaziz::CUnifiedTexture*>;
using CTypeMesh = Vezaziz::CTMesh<const CTypeMaterial*, CTypeMaterial>;
using CTypeTextureDatabase = Vezaziz::CTDatabase<std::string, Vezaziz::CUnifiedTexture>;
using CTypeMaterialDatabase = Vezaziz::CTDatabase<std::string, CTypeMaterial>;
using CTypeMeshDatabase = Vezaziz::CTDatabase<std::string, CTypeMesh>;
using CMeshElementSet = Vezaziz::CTElementSet<Vezaziz::CTElement<CTypeMesh>>;
using CSkeletonElementSet = Vezaziz::CTElementSet<Vezaziz::CTElement<Vezaziz::CMesh>>;
using CMapAnimSet = std::map<std::string, Vezaziz::CAnimationPointerSet>;
using CMapAnimDatabase = std::map<std::string, Vezaziz::CAnimationDatabase>;

class CType {
public:
    enum Kind { objet = 1, perso = 2 };

    // Links the type after *current_type, which then designates it, and
    // builds it from "Auto_per\" (characters) or "Auto_obj\" + NameType +
    // ".aut", or from the main database when there is no such file.
    // meshCollision asks for the collision meshes of an object type.
    CType(CType** current_type, const char* NameType, int le_type_entite, bool meshCollision);
    ~CType();
    CType(const CType&) = delete;
    CType& operator=(const CType&) = delete;

    // *current_type takes the previous type, or the next when there is none;
    // the type is unlinked and deleted.
    void Supprime(CType** current_type);

    CType* GetFirst();
    CType* GetLast();
    // From the first type, the first of that kind whose name equals
    // type_name exactly; null when none.
    CType* GetTypeName(const char* type_name, int kind);

    CType* GetNext() const { return next; }
    CType* GetPrevious() const { return previous; }
    void SetNext(CType* type) { next = type; }
    void SetPrevious(CType* type) { previous = type; }
    const char* GetName() const { return NomType.c_str(); }
    void SetName(const std::string& name) { NomType = name; }
    int GetKind() const { return type_entite; }
    CTypeTextureDatabase& GetTextureDatabase() { return textures; }
    CTypeMaterialDatabase& GetMaterialDatabase() { return materials; }
    CMeshElementSet& GetElementSet() { return type_perso; }
    // The collision element set of an object type; null for a character
    // type.
    CCollisionElementSet* GetCollisionElementSet() { return type_entite == objet ? &type_objet : nullptr; }
    CSkeletonElementSet& GetSkeleton() { return skeleton; }
    CStateAutomata& GetCStateAutomata() { return automata; }
    CMapAnimSet& GetmapAnimSet() { return as; }
    CMapAnimDatabase& GetmapAnimDatabase() { return animations; }
    // The body's turn in the frame of its reference plate, which the plate's
    // pose is folded into at the end of each cycle. A model's binding works
    // it out; a type built in memory gives it.
    const Vezaziz::CQuaternion& GetBase() const { return base; }
    void SetBase(const Vezaziz::CQuaternion& turn) { base = turn; }
    CStateIterator GetCurrentState() const { return currentState; }
    std::string GetCurrent() const { return current; }
    // The initial state; false (nothing changes) when there is no such
    // state.
    bool SetInitialState(const std::string& name);
    void SetScript(bool value) { script = value; }
    void SetFrameRate(int rate) { fs = rate; }
    bool IsValide() const { return valide; }
    bool IsPlaqueRepere() const { return plaque_repere; }
    bool IsScript() const { return script; }
    bool IsPivot() const { return possede_pivot; }
    bool IsSquelette() const { return have_squelette; }
    bool IsNichi() const { return type_mesh == 1; }
    bool Is3ds() const { return type_mesh == 2; }
    int GetFrameRate() const { return fs; }
    float GetTypeRadius() const { return typeRadius; }

    // The animation set of a state, or null.
    const Vezaziz::CAnimationPointerSet* GetAnimSet(const std::string& state) const;

private:
    // Construction steps; each false ends construction there.
    bool ReadAutomaton(std::istream& in, const std::string& file, bool meshCollision);
    bool Header(const SAutStatement& statement, bool meshCollision);
    bool Animation(const SAutStatement& statement, bool first);
    bool BuildHeaderModel(const SAutStatement& statement, bool meshCollision);
    bool BuildFallbackModel(bool meshCollision);
    void BuildModel(const Vezaziz::CDBDatabase& db, bool meshCollision, bool fallback);
    void FindPlates(int line);
    void ScaleToHeight(float taille);
    void FinishModel();

    int type_mesh = 2;
    std::string NomType;
    CType* previous = nullptr;
    CType* next = nullptr;
    CMapAnimSet as;
    CMapAnimDatabase animations;
    CTypeTextureDatabase textures;
    CTypeMaterialDatabase materials;
    CTypeMeshDatabase persomeshes;
    CMeshElementSet type_perso;
    CCollisionMeshDatabase objetMeshes;
    CCollisionElementSet type_objet;
    CSkeletonElementSet skeleton;
    CStateAutomata automata;
    Vezaziz::CQuaternion base{0.0f, 0.0f, 0.0f, 1.0f};
    CStateIterator currentState;
    std::string current;
    int fs = 30;
    float typeRadius = -1.0f;
    int type_entite = perso;
    bool valide = true;
    bool have_squelette = false;
    bool script = false;
    bool plaque_repere = false;
    bool possede_pivot = false;
};

// The most recently constructed type (null when there is none).
extern CType* liste_type;

// Where types come from when they are not read from the archives: tests
// install an in-memory source. Build gets a type with the defaults of its
// name and kind, and fills it; false leaves the type to the archives.
class CTypeSource {
public:
    virtual ~CTypeSource() = default;
    virtual bool Build(CType& type) = 0;
};

// Installs source (null: the archives only); returns the previous one.
CTypeSource* SetTypeSource(CTypeSource* source);
