// An effect definition, read from its header "Scripts\" + name + ".eff"
// and started any number of times as numbered instances: on objects (a
// set of new effect objects, one per object line of the header, put on or
// attached to a target) or on a character (an effect player bound to it).
// Every definition is registered; once a frame gere_effets advances every
// running instance and ends those whose schedules have finished. Effects
// that run and loop for ever are kept in saved games.
#pragma once

#include <cstdio>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/frame.h"
#include "game/entities/effects_script.h"
#include "game/entities/vector_class.h"

class CObjet;
class CObjetEffets;
class CPerso;
class CPersoEffets;

// One object line of an object effect's header.
struct INFO_OBJET {
    std::string nomDB;
    std::string nom_objet;
    std::string nom_script;
    bool zbuffer = false;
    // The parsed schedule; shared by the lines of one script; null when the
    // script could not be read.
    std::shared_ptr<CListeInfos> Arbre;
    std::string nom_frame;
};

struct INFO_PERSO {
    std::string nom_script;
};

class CEffets : public CVectorClass<CEffets> {
public:
    static constexpr std::size_t kNomMax = 49;

    CEffets(const std::string& nom, bool effet_ecran);
    ~CEffets() override;
    CEffets(const CEffets&) = delete;
    CEffets& operator=(const CEffets&) = delete;

    // The registered definition of that name (without regard to case), or
    // a new one read from its header; null when there is no header.
    static CEffets* GetEffectName(const std::string& nom);
    // Every running definition advances one frame.
    static void gere_effets();
    static void StopAll();
    // Ends the instances on that entity.
    static void StopEffetsPerso(const std::string& entite);

    // A new instance on the target entity; its number.
    int Start(const std::string& cible, const std::string& frame, bool attache);
    // A new object instance put at that frame; 0 for a character effect.
    int Start(Vezaziz::C3DFrame frame);
    bool IsActif(int instance) const;
    void Stop(int instance);
    void Stop();
    // The objects of an instance, in header-line order.
    std::list<CObjet*> GetObjetsEffet(int instance) const;
    std::list<CObjet*> GetObjetsEffet() const;
    CObjet* GetObjetsEffetPere(int instance) const;

    const char* GetName() const { return name.c_str(); }
    bool IsActif() const { return Actif; }
    bool IsLooping() const { return bLooping; }
    bool IsRead() const { return bRead; }
    cibleEffet GetCible() const { return cible; }
    const std::vector<std::unique_ptr<INFO_OBJET>>& GetInfosObjets() const { return infos_objets; }

    // The record of the running instances in a saved game, and its reading,
    // which starts them again under new numbers.
    bool SaveEffect(std::FILE* file);
    bool LoadEffect(std::FILE* file);
    // The number a loaded instance runs under now, or -1 when the saved
    // number was not restarted by the last LoadEffect.
    int InstanceRechargee(int ancienne) const;
    // A saved instance number of the named effect, kept elsewhere (the
    // game state), follows its instance: it becomes the new number, or -1.
    static void RemapInstance(const std::string& effet, int& instance);

    // An object of an instance was deleted by someone else.
    void ObjetDetruit(CObjetEffets* objet);
    // A character is being deleted: the instances on it end.
    static void PersoDetruit(const CPerso* perso);

private:
    // One object per object line of the header, null where none could be
    // made or it was deleted.
    struct Instance {
        int numero;
        std::vector<CObjetEffets*> objets;
    };
    struct InstancePerso {
        int numero;
        CPerso* perso;
        std::unique_ptr<CPersoEffets> player;
    };

    void LitEntete();
    std::string NomObjet(const INFO_OBJET& info, int instance) const;
    // Creates the objects of a new instance; the first line's object is
    // started. place puts each object once it is made.
    template <class Place>
    Instance& NouvelleInstance(int numero, const Place& place);
    void GereEffetsObjets(int instance = -1);
    void GereEffetsPersos(int instance = -1);
    // Deletes the objects of the instance and forgets it.
    void Stop(std::list<Instance>::iterator it);
    void DelInstanceObj(int instance);
    void DelInstancePerso(int instance);
    void DelInstancePerso(std::list<InstancePerso>::iterator it);

    cibleEffet cible = effet_objet;
    std::string name;
    bool Actif = false;
    int handler = 0;
    bool bRead = false;
    bool bLooping = false;
    bool bEffet_ecran;
    // Unique among live definitions: the instance objects' names carry it.
    unsigned iSerie;
    std::vector<std::unique_ptr<INFO_OBJET>> infos_objets;
    std::list<Instance> Objets;
    std::unique_ptr<INFO_PERSO> infos_perso;
    std::list<InstancePerso> Persos;
    std::map<int, int> iRecharges;
};

// The effects block of a saved game: the running effects that loop for
// ever, each by name and record, then the section marker.
bool SaveEffetsPermanents(std::FILE* file);
bool LoadEffetsPermanents(std::FILE* file);
