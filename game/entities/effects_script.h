// What a parsed effect script is made of: the fields of a definition, the
// elementary effects it defines, the schedule trees of its "main" sections
// (sequences, parallel groups, loops, effect calls and object starts) and
// one record per model part that runs a schedule.
//
// Ownership: a tree owns its nodes; nodes point at effects and objects
// without owning them. The records of one section share its tree and its
// effects, which live as long as the last record that holds them.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/entities/type.h"

class CEffetsspeciaux;
class CObjetEffets;

// The kind of entity an effect plays on.
enum cibleEffet { effet_perso = 0, effet_objet = 1 };

// One field of a definition: a text or a list of numbers.
struct Champ {
    static constexpr std::size_t kValeursMax = 50;

    std::string Nom_Champ;
    bool texte = false;  // chaine_champ holds the value
    std::string chaine_champ;
    std::vector<int> valeur_champ;
};

enum TypeEffet { mapping = 0, transparence = 1, palette = 2 };

struct Effet {
    std::string nom_effet;
    TypeEffet type = mapping;
    std::shared_ptr<CEffetsspeciaux> effet;
};

enum type_node { noeud_parallel = 0, noeud_serie = 1, noeud_effet = 2, noeud_obj_effet = 3, noeud_loop = 4 };

struct Noeud {
    // A parallel group that has not started yet.
    static constexpr unsigned kPasDemarre = 0xFFFF;
    // A loop that never ends.
    static constexpr unsigned kToujours = 0xFFFFFF;
    static constexpr std::size_t kNomObjetMax = 29;

    // Start frame; inside a parallel group the delay after the group's
    // start; for the group itself the frame it started at.
    unsigned FrameDebut = 0;
    unsigned NbLoop = 0;
    unsigned NbLoopInit = 0;
    type_node type = noeud_serie;
    std::string nomObjet;  // noeud_obj_effet: the object to start, as written
    CEffetsspeciaux* pEffet = nullptr;
    CObjetEffets* pObjEffet = nullptr;
};

template <class T>
class CArbre {
public:
    CArbre() = default;
    explicit CArbre(const T& info) : Node_info(std::make_unique<T>(info)) {}
    // A deep copy: the payloads are copied (their pointers still designate
    // the source's effects and objects), and every child in order.
    CArbre(const CArbre& other) { *this = other; }
    CArbre& operator=(const CArbre& other)
    {
        if (this == &other)
            return *this;
        Node_info = other.Node_info ? std::make_unique<T>(*other.Node_info) : nullptr;
        fils.clear();
        for (const auto& child : other.fils)
            fils.push_back(std::make_unique<CArbre>(*child));
        return *this;
    }
    virtual ~CArbre() = default;

    CArbre* addFils(std::unique_ptr<CArbre> child)
    {
        fils.push_back(std::move(child));
        return fils.back().get();
    }
    int NbFils() const { return static_cast<int>(fils.size()); }
    CArbre& operator[](int i) { return *fils[static_cast<std::size_t>(i)]; }
    const CArbre& operator[](int i) const { return *fils[static_cast<std::size_t>(i)]; }
    T& Info() { return *Node_info; }
    const T& Info() const { return *Node_info; }

private:
    std::unique_ptr<T> Node_info;
    std::vector<std::unique_ptr<CArbre>> fils;
};

using CMeshElement = Vezaziz::CTElement<CTypeMesh>;
using CSkeletonElement = Vezaziz::CTElement<Vezaziz::CMesh>;

// The schedule of one model part.
struct INFO_ELEMENTS {
    std::string nom_frame;
    CMeshElement* sous_objet = nullptr;
    CSkeletonElement* sous_squelette = nullptr;
    std::shared_ptr<CArbre<Noeud>> Ordre;
    std::vector<Effet> effets;  // in order of first use
};

using CListeInfos = std::vector<INFO_ELEMENTS>;
