// The 3-D bag of the inventory screen: the hero's objects, one of each kind,
// in a table of cells that wraps around both ways; a window of thirteen
// cells around the selection shows on the bag picture, each object turning
// in its slot, drawn by the software pipeline through a camera of its own.
// Moving the selection slides the window by a column or a row in half a
// second; the selected object is taken out of the bag (twice its size, in
// front) or put back in 0.3 second.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/vector.h"
#include "engine/render/camera.h"
#include "engine/render/surface.h"
#include "engine/render/system_memory_surface.h"
#include "game/ui/interface_base.h"

class CObjet;

class CInventaire3D {
public:
    using EDirection = CInterface::EDirection;
    static constexpr int kColonnes = 6;
    static constexpr int kLignes = 4;
    using Placement = CObjet* [kColonnes][kLignes];

    // Builds the table from the hero's bag; draws into the interface's
    // surface through its camera (neither owned).
    CInventaire3D(Vezaziz::CSystemMemorySurface* surf, Vezaziz::CCamera* cam);
    // The objects of the hero's bag that are not in a hand become inactive.
    ~CInventaire3D();
    CInventaire3D(const CInventaire3D&) = delete;
    CInventaire3D& operator=(const CInventaire3D&) = delete;

    void Init();
    void SetResolution(CInterface::EResolution resolution);
    // Advances the animations and draws every visible object (devant
    // false), or only the selection cell (devant true).
    void DoFrame(Vezaziz::CSurface& surface, bool devant);
    // The advance alone: the turning angles and the running move or
    // take-out, which ends when its time is up.
    void Avance();
    // A move (1, -1, 2, 3) or a take-out or put-back (5).
    void Rotate(EDirection direction);
    // An object out of the bag goes into the hero's hand.
    void PrepareToExit();
    // Objects of the hero's bag of the selected object's kind.
    int getNbObjet() const;
    const char* GetSelectedObjetType() const;
    std::string GetSelectedObjetName() const;
    int GetSelectedObjet() const { return 0; }

    // Steps, open for the screen and the tests.
    void InitializeSac();
    std::pair<int, int> CalculIndexTableau(const CObjet* obj) const;
    CObjet* GetIndexTableau(int posx, int posy) const;
    void CalculPlacement(CObjet* obj, Placement& window, int x, int y) const;
    void CalculTransition();
    void InitializeRotation(EDirection direction);
    static int interpol(int posd, int posa, float pourcentage);
    // (x, y, width, height) of window cell (i, j) in the 640 by 480 layout;
    // (-1, -1, -1, -1) for no rectangle.
    Vezaziz::CT4DVector<float> CalculePosition(int x, int y) const;
    // False (with an error box, once per object) when the object's type is
    // not bound; the camera is then left as it was.
    bool PositionneCamera(CObjet* o, int x, int y, float rotation, float rotation2, int taillex, int tailley);
    void RenderObjet(CObjet* obj, Vezaziz::CT2DVector<int> pos, Vezaziz::CT2DVector<int> taille);

    // State, read by the screen and the tests.
    const std::vector<CObjet*>& Tableau() const { return tableau_objet; }
    int Largeur() const { return largeur_tableau_objet; }
    int Hauteur() const { return hauteur_tableau_objet; }
    std::pair<int, int> Selection() const { return {tb_x, tb_y}; }
    CObjet* Selected() const { return indexSelected; }
    CObjet* Cellule(int i, int j) const { return placement[i][j]; }
    bool HasObjetMain() const { return hasObjetMain; }
    bool EnMouvement() const { return bRotate; }
    EDirection DirRotation() const { return dirRotation; }
    float Glissement() const { return iGlissement; }
    void Glissement(float p) { iGlissement = p; }
    float Size(int axis) const { return axis == 0 ? iSizeX : iSizeY; }

private:
    void DrawCell(int i, int j);

    float iSizeX = 1.0f;
    float iSizeY = 1.0f;
    CObjet* indexSelected = nullptr;
    std::vector<CObjet*> tableau_objet;
    Placement placement{};
    int largeur_tableau_objet = 0;
    int hauteur_tableau_objet = 0;
    int tb_x = 0;
    int tb_y = 0;
    bool bRotation = false;
    Vezaziz::CClock time_rotation;
    bool bRotate = false;
    EDirection nextdirRotation = CInterface::none;
    float iRotation = 0.0f;
    float iRotation3 = 0.0f;
    float iGlissement = 0.0f;
    Vezaziz::CCamera* pCamera;
    Vezaziz::CSystemMemorySurface* pSurfaceBuffer;
    EDirection dirRotation = CInterface::none;
    bool hasObjetMain = false;
    // The object the hero held when the bag opened.
    CObjet* objetTenu = nullptr;
    // Objects whose unbound type was reported.
    std::vector<const CObjet*> signales;
};

// The bag picture's animation: started when the bag is built and on every
// move, which also sets grigri.
extern Vezaziz::CClock time_anim;
extern bool grigri;
// Restarted every frame: the time between frames for the turning.
extern Vezaziz::CClock time_rotat;
// The slots of the window's visible cells, (column, row) in the 640 by 480
// layout: top-left corners and sizes.
extern const Vezaziz::CT2DVector<int> CoinPosObjet[5][3];
extern const Vezaziz::CT2DVector<int> TailleObjet[5][3];
