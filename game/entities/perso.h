// A character: a named, animated person or creature of the story. All
// characters live in one doubly linked list in four segments (present and
// active, present and inactive, absent and active, absent and inactive);
// its first character, the hero, is never moved. A character binds the
// type of its type name while it is present and active and keeps its
// placement in old_pos while unbound.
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
#include "game/entities/character_base.h"
#include "game/entities/entity_list.h"
#include "game/entities/passage_info.h"
#include "game/entities/type.h"

class CObjet;
class CPersoEffets;

class CPerso : public CDonneeSpecifique {
public:
    // Links the character right after *current_perso, which then designates
    // it, and sorts it to the end of the absent and inactive segment. A
    // name already in the list is reported; the character is made anyway.
    CPerso(CPerso** current_perso, CType** current_type, const char* nom_perso, const char* type_perso,
           bool affichable);
    ~CPerso();
    CPerso(const CPerso&) = delete;
    CPerso& operator=(const CPerso&) = delete;

    // Unlinks and deletes the character; *current_perso takes its previous,
    // or its next when there is none.
    void Supprime(CPerso** current_perso);

    // ---- List ----
    CPerso* GetFirst();
    CPerso* GetLast();
    CPerso* GetNext() const { return next; }
    CPerso* GetPrevious() const { return previous; }
    void SetNext(CPerso* perso) { next = perso; }
    void SetPrevious(CPerso* perso) { previous = perso; }
    // From the first character, the first named exactly perso_name.
    CPerso* GetPersoName(const char* perso_name);
    // Moves the character to the end of the segment its flags select.
    void Trie();

    // ---- Switches and binding ----
    void SetActif(bool etat);
    void SetPresent(bool etat);
    void SetActifNoAutomatic(bool etat);
    void SetPresentNoAutomatic(bool etat);
    void GereFils();
    void Load_Automate();
    void DeLoad_Automate();
    // Another name and model: the type is bound again under the new model
    // when it was bound (present, or the player's, and active).
    void Reincarne(const std::string& nom, const std::string& type);

    // ---- Placement ----
    void Place(const Vezaziz::C3DFrame& pos);
    void PlaceOrigine(const Vezaziz::C3DFrame& pos);
    void RePlaceOrigine();
    void SetNameDecor(const std::string& named);
    std::string& GetNameDecor() { return name_decor; }
    void StopTime();

    // ---- Update step, sounds, collisions, AI ----
    void Bouge(int commande);
    void JoueBruitageSynchroAnimation();
    void CollisionPerso();
    bool VaLaBas(Vezaziz::CT3DVector<float>& dest, float goalRadius, std::string& entity, bool poursuite,
                 std::string commande, float tolerance, std::string orientApres, bool optim, bool precis,
                 bool testVisible);
    void GereIA();
    Vezaziz::CT3DVector<float> GetPosition(int a, int b, float t) const;
    void ArretPoursuite(bool arret);
    void GereDeplacementNonPresent();
    void ResetLastPosition();
    void UpdateOldPos();
    void UpdatePosition();
    void UpdateRadius();
    void UpdateRotationNichi(const Vezaziz::CQuaternion& q);
    bool IsArrive() const { return arrive; }
    bool IsAnimPause() const;
    bool IsEnPause() const;
    bool IsEnDeplacement() const { return deplacement; }
    // The walk ends with the slide onto its goal (VaLaBas's precis).
    bool IsDeplacementPrecis() const { return deplacement_precis; }
    bool IsPoursuite() const { return poursuiteFlag; }
    std::string GetEntitePoursuivie() const { return entitePoursuivi; }

    // ---- Saved-game records ----
    bool savecreate(std::FILE* file) const;
    bool save(std::FILE* file);
    // The character changes only when the whole record is sound.
    bool load(std::FILE* file);
    // Binds the type again after a load, at the saved state, time, frame
    // rate, radius, clocks and last positions.
    void Rebind();

    // ---- Accessors ----
    const char* GetName() const { return NomPerso.c_str(); }
    const char* GetTypeName() const { return TypePerso.c_str(); }
    std::string GetCurrentAnim() const { return current; }
    // The frame of the first element of that name: in the skeleton when the
    // type has one, else in the display set; null when unbound or absent.
    Vezaziz::C3DFrame* GetFrameName(const std::string& frame_name);
    Vezaziz::C3DFrame* GetPivotAction() const { return pFramePivot; }
    Vezaziz::C3DFrame* GetPivotRepere() const { return pFrameRepere; }
    Vezaziz::C3DFrame* GetPivotMain() const { return pFrameMain; }
    Vezaziz::C3DFrame* GetPivotPrincipal() const { return pFramePrincipal; }
    void SetMort(bool value) { mort = value; }
    bool IsMort() const { return mort; }
    bool IsActif() const { return actif; }
    void SetIa(bool value) { ia_active = value; }
    bool IsIa() const { return ia_active; }
    void SetCollision(int value) { collision_active = value; }
    int IsCollision() const { return collision_active; }
    void SetRefreshCollision(bool value) { refresh_collision = value; }
    int GetTypeCollision() const { return collision; }
    void SetRadius(float value) { radius = value; }
    float GetRadius() const { return radius; }
    const Vezaziz::CT3DVector<float>& GetPointSol() const { return pointSol; }
    float GetTailleMesh() const { return tailleMesh; }
    void SetTime(float value) { tim = value; }
    void ResetTime() { tim = -1.0; }
    void SetTimeInterval(int value) { timeInterval = value; }
    int GetTimeInterval() const { return timeInterval; }
    double GetLastFrame() const { return tim; }
    const Vezaziz::CT3DVector<float>& GetPointVisee() const { return pointVisee; }
    CType* GetType() const { return type; }
    void SetDefautAutomate(int code) { defautAutomate = code; }
    int GetDefautAutomate() const { return defautAutomate; }
    CMeshElementSet& GetElements() { return anim; }
    CSkeletonElementSet& GetSquelette() { return squelette; }
    void SetCurrentAnim(const std::string& name) { current = name; }
    void SetCurrentState(CStateIterator state) { currentState = state; }
    CStateIterator GetCurrentState() const { return currentState; }
    std::vector<CObjet*>& GetInventaire() { return Sac; }
    CObjet*& GetObjEnMain() { return obj_en_main; }
    bool IsPresent() const { return present; }
    void SetPossedeOrigine(bool value) { possede_origine = value; }
    bool PossedeOrigine() const { return possede_origine; }
    Vezaziz::C3DFrame& GetOrigine() { return origine; }
    Vezaziz::C3DFrame& GetOldPos() { return old_pos; }
    bool IsAffichable() const { return persoAffichable; }
    void SetAffichable(bool value) { persoAffichable = value; }
    bool HaveSpecialEffect() const { return SpecialEffect; }
    void SetSpecialEffect(bool value) { SpecialEffect = value; }
    CPersoEffets*& GetSpecialEffect() { return effect; }
    std::map<std::string, std::string>& GetMapPasBruitages() { return pasBruitages; }
    bool GetPersoGeneur() const { return persoGeneur; }
    void SetPersoGeneur(bool value) { persoGeneur = value; }
    bool IsPlayActionBuffer() const { return play_action_buffer; }
    void SetCommandeDeplacement(const std::string& commande) { commandeDeplacement = commande; }
    std::string GetCommandeDeplacement() const { return commandeDeplacement; }

private:
    std::string NomPerso;
    std::string TypePerso;
    CPerso* previous = nullptr;
    CPerso* next = nullptr;
    CType** liste_type;
    CType* type = nullptr;
    bool actif = false;
    bool mort = false;
    int collision_active = 15;
    bool refresh_collision = true;
    bool play_action_buffer = false;
    int collision = 0;
    int sens_tourne = 4;
    Vezaziz::CT3DVector<float> direction_col;
    bool morphAnim = false;
    bool cutAnim = false;
    bool randAnim = true;
    bool coll2D = true;
    bool fallDown = false;
    bool landing = false;
    bool fallDownObj = false;
    bool landingObj = false;
    bool SpecialEffect = false;
    int timeInterval = 30;
    int defautAutomate = 0;
    std::string commandeDeplacement;
    bool deplacement_precis = false;
    bool ia_active = true;
    bool deplacement = false;
    bool arrive = true;
    bool stoptime = true;
    bool persoGeneur = false;
    int ppDesti = 0;
    int nbFrame = 0;
    float pos_spline = 0.0f;
    float pos_spline_tmp = 0.0f;
    bool reorient_dep = false;
    CSkeletonElementSet squelette;
    CMeshElementSet anim;
    Vezaziz::C3DFrame* pFramePivot = nullptr;
    Vezaziz::C3DFrame* pFrameRepere = nullptr;
    Vezaziz::C3DFrame* pFrameMain = nullptr;
    Vezaziz::C3DFrame* pFramePrincipal = nullptr;
    Vezaziz::CQuaternion qStart;
    int old_touche = 0;
    float radius = 20.0f;
    Vezaziz::CT3DVector<float> lastPosition;
    Vezaziz::CT3DVector<float> lastPositionObj;
    Vezaziz::CT3DVector<float> pointVisee;
    Vezaziz::CT3DVector<float> entiteVisee;
    std::string entitePoursuivi;
    std::string orientApresDeplacement;
    std::string persoCollision;
    Vezaziz::CClock timePersoCollision;
    bool persoAffichable;
    bool poursuiteFlag = false;
    float toleranceReprisePoursuite = -1.0f;
    Vezaziz::CT3DVector<float> pointSol;
    float tailleMesh = 0.0f;
    double tim = -1.0;
    double lastTime = 0.0;
    Vezaziz::CClock globalTime;
    Vezaziz::CClock orientation_collision;
    Vezaziz::CClock orientation_spline;
    CStateIterator currentState;
    std::string lastAnim;
    std::string current;
    std::vector<CObjet*> Sac;
    std::vector<SPassageInfo> pointPassage;
    float goalRadius = 0.0f;
    float old_t = 0.0f;
    CObjet* obj_en_main = nullptr;
    bool present = false;
    std::string name_decor;
    Vezaziz::C3DFrame origine;
    bool possede_origine = false;
    Vezaziz::C3DFrame old_pos;
    CPersoEffets* effect = nullptr;
    std::map<std::string, std::string> pasBruitages;
    Vezaziz::CT3DVector<float> start_glissement;
    // The update step is running (1), and was asked for again inside (2).
    std::uint8_t bouge_en_cours = 0;

    // Pieces of the update step.
    double ClockStep();
    CStateIterator NextStateFor(int code);
    void EnterState(CStateIterator state);
    void PlayCurrent();
    void TurnReference(const Vezaziz::CQuaternion& q);
    void MoveReferencePlate(const Vezaziz::CT3DVector<float>& p);
    void StartAction(const SBufAction& action);
    void EndAction();
    void PreciseMove(CStateIterator& N);
    // Pieces of the path following.
    void SetTangents(std::size_t i);
    void Replan();
    void StopSansChemin();
    void Steer(float u);
    // Pieces of the collision step.
    void GatherFaces();
    int ResolveOnce(float stepLength);
    void CollideCharacters();
    void TurnAlongWall();
    // The state record, written or read field by field.
    template <class IO>
    void Record(IO& io);

public:
    std::vector<std::string> liste_entite_link;
    std::string entite_pere;
    std::string frame_attache;
    bool replace = true;
    std::vector<SBufAction> liste_action;
    SBufAction current_action;
    float indice_light = 0.0f;
    bool soleil = false;
    bool pause = false;
    std::map<std::string, std::string> nom_map;
    bool optim = true;
    bool optim_col = true;
    bool glissement = false;
    Vezaziz::CT3DVector<float> pos_glissement;
    bool test_pp_visible = false;
};

// The character list: a character of it (the game loop sets it to the
// first each frame), and the last character of each segment; an empty
// segment's marker designates the marker before it.
extern CPerso* liste_perso;
extern CPerso* liste_perso_present_actif;
extern CPerso* liste_perso_present_inactif;
extern CPerso* liste_perso_paspresent_actif;
extern CPerso* liste_perso_paspresent_inactif;
// The four markers, in list order.
extern const SegmentMarkers<CPerso> kPersoSegments;

// The saved-game sections of the characters.
bool CPerso_loadcreate(std::FILE* file);
bool savepersopointeurtri(std::FILE* file);
bool loadpersopointeurtri(std::FILE* file);
bool updatesaveperso(std::FILE* file);
bool updateloadperso(std::FILE* file);
bool savelinkperso(std::FILE* file);
bool loadlinkperso(std::FILE* file);
