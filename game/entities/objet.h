// An object: a named 3-D thing of the game world, animated or static. All
// objects live in one doubly linked list in four segments (present and
// active, present and inactive, absent and active, absent and inactive).
// An object binds the type of its type name while it is present and
// active and keeps its placement in old_pos while unbound. A fixed object
// is drawn into the panorama background instead of every frame.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/core/quaternion.h"
#include "engine/core/vector.h"
#include "game/entities/buf_action.h"
#include "game/entities/entity_list.h"
#include "game/entities/type.h"

class CPerso;

class CObjet {
public:
    // Links the object right after *list, which then designates it, and
    // sorts it to the end of the absent and inactive segment. A name
    // already in the list is reported; the object is made anyway.
    // collisionGlissante: the type is built without its collision meshes.
    CObjet(CObjet** list, CType** types, const char* name, const char* type_name, bool collisionGlissante,
           bool affichable);
    virtual ~CObjet();
    CObjet(const CObjet&) = delete;
    CObjet& operator=(const CObjet&) = delete;

    // Unlinks and deletes the object; *out takes its previous, or its next
    // when there is none.
    void Supprime(CObjet** out);

    // ---- List ----
    CObjet* GetFirst();
    CObjet* GetLast();
    CObjet* GetNext() const { return next; }
    CObjet* GetPrevious() const { return previous; }
    void SetNext(CObjet* objet) { next = objet; }
    void SetPrevious(CObjet* objet) { previous = objet; }
    // From the first object, the first named exactly name.
    CObjet* GetObjetName(const char* name);
    // Moves the object to the end of the segment its flags select.
    void Trie();

    // ---- Switches ----
    void SetActif(bool b);
    void SetPresent(bool b);
    void SetActifNoAutomatic(bool b);
    void SetPresentNoAutomatic(bool b);
    void SetFlagFixe(bool b);
    void GereFils();
    void StopTime();
    void SetNameDecor(const std::string& s);

    // ---- Type binding and placement ----
    void Load_Automate();
    void DeLoad_Automate();
    // The frame of the element called exactly name: in the skeleton for a
    // skinned type, else in the display set; null when unbound or absent.
    Vezaziz::C3DFrame* GetFrameName(const std::string& name);
    void Place(const Vezaziz::C3DFrame& f);
    void PlaceOrigine(const Vezaziz::C3DFrame& f);
    void RePlaceOrigine();
    void UpdateRadius();
    void JoueBruitageSynchroAnimation();

    // ---- Update step and collisions ----
    void Bouge(int key);
    void CollisionObjet();
    void MetAuSol();
    void GereIA();
    void UpdatePosition();
    void UpdateOldPos();

    // ---- Hands ----
    void PositionMainOn();
    void PositionMainOff();

    // ---- Saved-game records ----
    bool save(std::FILE* file);
    bool savecreate(std::FILE* file) const;
    // The object changes only when the whole record is sound.
    bool load(std::FILE* file);
    // Binds the type again after a load, keeping the saved fixed flag,
    // frame rate, radius, clock and last position.
    void Rebind();

    // ---- Accessors ----
    const char* GetName() const { return NomObjet.c_str(); }
    void SetName(const std::string& name) { NomObjet = name; }
    const char* GetTypeName() const { return TypeObjet.c_str(); }
    void SetTypeName(const std::string& name) { TypeObjet = name; }
    Vezaziz::C3DFrame* GetPivotAction() const { return pFramePivot; }
    Vezaziz::C3DFrame* GetPivotRepere() const { return pFrameRepere; }
    Vezaziz::C3DFrame* GetPivotPrincipal() const { return pFramePrincipal; }
    bool IsFlagFixe() const { return fixe; }
    void SetCollision(int value) { collision_active = value; }
    int IsCollision() const { return collision_active; }
    void SetCollisionAdjacent(bool value) { collision_decor_adjacent = value; }
    bool IsCollisionAdjacent() const { return collision_decor_adjacent; }
    void SetMort(bool value) { mort = value; }
    bool IsMort() const { return mort; }
    bool IsActif() const { return actif; }
    void SetIa(bool value) { ia_active = value; }
    bool IsIa() const { return ia_active; }
    void SetRadius(float value) { radius = value; }
    float GetRadius() const { return radius; }
    void SetDans_main(bool value) { dans_main = value; }
    bool IsDans_main() const { return dans_main; }
    void SetDans_inventaire(bool value) { dans_inventaire = value; }
    bool IsDans_inventaire() const { return dans_inventaire; }
    void SetTimeInterval(int value) { timeInterval = value; }
    int GetTimeInterval() const { return timeInterval; }
    void SetSprite(bool value) { sprite = value; }
    bool IsSprite() const { return sprite; }
    bool GetMeshCollision() const { return meshCollision; }
    bool IsAffichable() const { return objetAffichable; }
    void SetAffichable(bool value) { objetAffichable = value; }
    bool IsObjetEcran() const { return objet_ecran; }
    void SetObjetEcran(bool value) { objet_ecran = value; }
    CType* GetType() const { return type; }
    CMeshElementSet& GetElements() { return anim; }
    CSkeletonElementSet& GetSquelette() { return squelette; }
    std::string GetCurrentAnim() const { return current; }
    void SetCurrentAnim(const std::string& name) { current = name; }
    CStateIterator GetCurrentState() const { return currentState; }
    void SetCurrentState(CStateIterator state) { currentState = state; }
    bool IsPresent() const { return present; }
    void SetPossedeOrigine(bool value) { possede_origine = value; }
    bool PossedeOrigine() const { return possede_origine; }
    Vezaziz::C3DFrame& GetOrigine() { return origine; }
    Vezaziz::C3DFrame& GetOldPos() { return old_pos; }
    std::string& GetNameDecor() { return name_decor; }
    CPerso** GetPorteur() { return &porteur; }
    CPerso** GetPousseur() { return &pousseur; }
    std::vector<Vezaziz::C3DFrame*>& GetPivot() { return liste_pivot; }
    bool isSpecial() const { return special; }
    std::map<std::string, std::string>& GetMapPasBruitages() { return remplacementBruitages; }
    void SetTime(float value) { tim = value; }
    void ResetTime() { tim = -1.0; }
    double GetLastFrame() const { return tim; }

private:
    std::string NomObjet;
    std::string TypeObjet;
    CObjet* previous = nullptr;
    CObjet* next = nullptr;
    CType** liste_type;
    CType* type = nullptr;
    bool actif = false;
    bool mort = false;
    bool ia_active = true;
    int collision_active = 15;
    bool collision = false;
    bool morphAnim = false;
    bool cutAnim = false;
    bool randAnim = false;
    bool coll2D = true;
    bool fallDown = false;
    bool landing = false;
    bool collisionSoft = true;
    bool dans_main = false;
    bool dans_inventaire = false;
    bool fixe = false;
    bool stoptime = true;
    bool sprite = false;
    bool meshCollision;
    bool collision_decor_adjacent = false;
    bool objetAffichable;
    bool objet_ecran = false;
    CPerso* porteur = nullptr;
    CPerso* pousseur = nullptr;
    int timeInterval = 30;
    CSkeletonElementSet squelette;
    CMeshElementSet anim;
    Vezaziz::C3DFrame* pFramePivot = nullptr;
    Vezaziz::C3DFrame* pFrameRepere = nullptr;
    Vezaziz::C3DFrame* pFramePrincipal = nullptr;
    Vezaziz::CQuaternion qStart;
    Vezaziz::CQuaternion posnomain1;
    Vezaziz::CQuaternion posnomain2;
    Vezaziz::CT3DVector<float> decalagemain;
    Vezaziz::CQuaternion posmain;
    float radius = 20.0f;
    Vezaziz::CT3DVector<float> lastPosition;
    double lastTime = 0.0;
    double tim = -1.0;
    double lastFrameAnim = -1.0;
    Vezaziz::CClock globalTime;
    CStateIterator currentState;
    std::string lastAnim;
    std::string current;
    bool present = false;
    std::string name_decor;
    Vezaziz::C3DFrame origine;
    bool possede_origine = false;
    Vezaziz::C3DFrame old_pos;
    std::vector<Vezaziz::C3DFrame*> liste_pivot;
    std::map<std::string, std::string> remplacementBruitages;
    // The update step is running (1), and was asked for again inside (2).
    std::uint8_t bouge_en_cours = 0;

    // Pieces of the update step and of the collisions.
    void Step(int key);
    CStateIterator ChooseNext(int key);
    void EndAction();
    void PushBy(const Vezaziz::C3DFrame& in, const Vezaziz::CT3DVector<float>& d);
    int ResolveOnce(const Vezaziz::C3DFrame& part, const Vezaziz::COBBox& box, const Vezaziz::CT3DVector<float>& from,
                    const Vezaziz::CT3DVector<float>& back);
    // The state record, written or read field by field.
    template <class IO>
    void Record(IO& io);

protected:
    // An effect object.
    bool special = false;

public:
    std::vector<std::string> liste_entite_link;
    std::string entite_pere;
    std::string frame_attache;
    bool pause = false;
    std::map<std::string, std::string> nom_map;
    bool replace = true;
    std::vector<SBufAction> liste_action;
    SBufAction current_action;
    bool soleil = false;
    bool no_fixe = false;
    bool recalage_fin_anim = false;
};

// The object list: a member of it (creation and lookups start from it),
// and the last object of each segment; an empty segment's marker
// designates the marker before it, or is null when every segment up to it
// is empty.
extern CObjet* liste_objet;
extern CObjet* liste_obj_present_actif;
extern CObjet* liste_obj_present_inactif;
extern CObjet* liste_obj_paspresent_actif;
extern CObjet* liste_obj_paspresent_inactif;
// The four markers, in list order.
extern const SegmentMarkers<CObjet> kObjetSegments;

// The saved-game sections of the objects.
bool CObjet_loadcreate(std::FILE* file);
bool saveobjetpointeurtri(std::FILE* file);
bool loadobjetpointeurtri(std::FILE* file);
bool updatesaveobjet(std::FILE* file);
bool updateloadobjet(std::FILE* file);
bool savelinkobjet(std::FILE* file);
bool loadlinkobjet(std::FILE* file);
