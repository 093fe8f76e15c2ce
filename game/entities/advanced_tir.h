// A guided shot: the visual effect of a spell that a launcher fires. The
// projectile picks the best target in front of it, flies on a curved
// trajectory bent towards a moving target, detects the characters, objects
// and decor it meets, and ends in an impact. Every shot is registered and
// advanced with the others; nothing in the game fires one yet, so the
// launcher side is the fields it fills before setting the state to 1.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/core/vector.h"
#include "game/entities/vector_class.h"

class CEffets;
class CObjet;
class CPerso;
class CSort;

struct SCourbeInfo {
    SCourbeInfo() = default;
    explicit SCourbeInfo(const Vezaziz::CT3DVector<float>& t) : translation(t) {}
    SCourbeInfo(const Vezaziz::CT3DVector<float>& t, const Vezaziz::CT3DVector<float>& in,
                const Vezaziz::CT3DVector<float>& out)
        : translation(t), tangentIn(in), tangentOut(out)
    {
    }
    Vezaziz::CT3DVector<float> translation;
    Vezaziz::CT3DVector<float> tangentIn;
    Vezaziz::CT3DVector<float> tangentOut;
};

class CAdvancedTir : public CVectorClass<CAdvancedTir> {
public:
    // Unset distances and speeds.
    static constexpr double vitesseInfinie = -16.0;
    enum Etat : unsigned char { attente = 0, depart = 1, vol = 2, elements = 3, fin = 4, termine = 5 };

    static const Vezaziz::CT3DVector<float> vectDevantSprite;
    static const Vezaziz::CT3DVector<float> vectDevantNonSprite;
    static const Vezaziz::CT3DVector<float> vectDevantPere;
    static const Vezaziz::CT3DVector<float> vectUp;
    static const Vezaziz::CT3DVector<float> vect3DNul;

    CAdvancedTir() = default;
    ~CAdvancedTir() override = default;
    CAdvancedTir(const CAdvancedTir&) = delete;
    CAdvancedTir& operator=(const CAdvancedTir&) = delete;

    // Every shot takes one step; the finished ones are deleted.
    static void GereTirs();
    // Every shot ends.
    static void AnnulationTirs();

    void DoFrame();

    // Trajectory.
    void SetDepartArrivee(Vezaziz::C3DFrame& depart, Vezaziz::C3DFrame& arrivee);
    void AddPointTrajectoire(Vezaziz::C3DFrame& frame);
    void CalculeTrajectoire();
    Vezaziz::CT3DVector<float> GetPosition(std::size_t i, std::size_t j, float t) const;
    void PointIntermediaire(Vezaziz::C3DFrame& cible, Vezaziz::C3DFrame& repere);
    void ReculeFrameArrivee(double distance);

    // Targets.
    bool CibleOptimale();
    bool CibleDansChamp() const;
    bool Cible_a_Bouge();

    // Movement and collisions.
    double DeterminePointSuivant();
    void GereCollisions(Vezaziz::C3DFrame& frame, double distance);
    // (collision type, name of what was hit).
    std::pair<int, std::string> DetecteCollisions(Vezaziz::C3DFrame& frame, double distance);
    void DetermineCollisions(Vezaziz::C3DFrame& frame, double& distance);
    void DeplaceElements();
    void Impact(const std::string& nom);
    void CalculeEchelle(double distance);
    void SetSort(const std::string& nom);

    // ---- What the launcher fills ----
    unsigned char byEtat = attente;
    std::string strLanceur;
    CPerso* pPersoLanceur = nullptr;
    std::string strProjectile;
    CEffets* pEffetProjectile = nullptr;
    int noEffetProjectile = 0;
    double dblVitesseTir = vitesseInfinie;
    double angleManoeuvre = 0.0;
    double angleDetection = 0.0;
    double distanceMinimale = vitesseInfinie;
    double distanceAjustement = vitesseInfinie;
    double dblPortee = vitesseInfinie;

    // ---- What the shot finds ----
    CPerso* pPersoCible = nullptr;
    CObjet* pObjetEffet = nullptr;
    const CSort* citSort = nullptr;
    double dblDistParcourue = 0.0;
    double dblDistCollision = 0.0;
    int typeCollision = -1;
    double Scale = 1.0;
    bool cible_perdue = false;
    bool sprite = false;
    std::vector<SCourbeInfo> pointPassage;
    std::vector<double> iPourcentages;

private:
    struct Touche {
        bool trouve = false;
        std::string nom;
        double distance = 0.0;
    };

    // The nearest character (objects: object) the shot's path from back
    // to front comes closer to than the look-ahead.
    Touche DetecteCollisionsPerso(const Vezaziz::CT3DVector<float>& arriere, const Vezaziz::CT3DVector<float>& avant,
                                  double lookAhead);
    Touche DetecteCollisionsObjet(const Vezaziz::CT3DVector<float>& arriere, const Vezaziz::CT3DVector<float>& avant,
                                  double lookAhead);
    void EffetNautileSi(CPerso& touche);
    double Milliseconds() const { return clock.Time() * 1000.0; }

    Vezaziz::CT3DVector<float> vectDevant;
    Vezaziz::CClock clock;
    CObjet* pObjetProjectile = nullptr;
    Vezaziz::C3DFrame* pFramePere = nullptr;
    Vezaziz::C3DFrame* pFrameLastElement = nullptr;
    Vezaziz::C3DFrame frameMilieu;
    double lastDstTranslation = 0.0;
    Vezaziz::C3DFrame frameCible;
    Vezaziz::C3DFrame* pFrameDepart = nullptr;
    Vezaziz::C3DFrame* pFrameArrivee = nullptr;
    int compteur_frame = 0;
    float FrameScale = 1.0f;
};
