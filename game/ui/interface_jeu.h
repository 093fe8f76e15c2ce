// The overlay that stays over the game picture while the player plays: the
// current line of dialogue on its plate, the subject list on its sliding
// medallion with an animated quill, and the flight of a picked-up object
// into the bag. One instance, from start-up to shutdown (and remade around
// a change of resolution or renderer).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/core/quaternion.h"
#include "engine/core/vector.h"
#include "engine/draw/scene_pipelines.h"
#include "game/ui/interface_base.h"
#include "game/ui/menu_settings.h"
#include "game/ui/sprite_bank.h"
#include "media/text/textdraw.h"
#include "platform/host/win32_window.h"

class CObjet;

class CInterfaceJeu : private CInterface {
public:
    enum EBank { unknown = 0, bank_interface = 1, bank_mask = 2 };
    // A key point of the pick-up flight with its Hermite tangents.
    struct SCourbeInfo {
        Vezaziz::CT3DVector<float> translation;
        Vezaziz::CT3DVector<float> tangentIn;
        Vezaziz::CT3DVector<float> tangentOut;
    };
    // A screen texture and the material that draws it.
    struct SPlaque {
        Vezaziz::CUnifiedTexture texture;
        Vezaziz::CSceneMaterial material;
    };

    static void Create();
    static void Release();
    // The frame's drawing; 0.
    static std::uint8_t DrawInterfaceJeu(Vezaziz::CSurface& surface);
    static void RamasseObjet(CObjet* objet);
    // The frame's dialogue plate and subject steps (see the dispatcher).
    static void AffichePlaque();
    static void GereSujet();
    // The material as a screen rectangle, over what is drawn, through the
    // renderer in use (inside its scene).
    static void AfficheSprite3D(const Vezaziz::CSceneMaterial& material, const RECT& rect);
    // "BankSpr\<name>.tga" as a texture with its material; null (and an
    // error box) when it cannot be read.
    static std::unique_ptr<SPlaque> LoadTextureAndCreateMaterial(const char* name);
    static void UnloadTextureAndMaterial(std::unique_ptr<SPlaque>& plaque) { plaque.reset(); }

    // "Sujet%d.spr" for the screen width.
    static void LoadBankSpr();
    static void LoadBankSpr(EBank bank);
    static void UnloadBankSpr();
    static void UnloadBankSpr(EBank bank);

    // The index of a spell name in sprite_sort (without regard to case), or
    // -1.
    static int GetNumSprite(const std::string& name);
    static float CalculeTaux(float x, float a, float b) { return b * x / a; }

    CInterfaceJeu();
    ~CInterfaceJeu();

    void Init();
    void Free();
    void InitResolution();
    std::uint8_t DoFrame(Vezaziz::CSurface& surface);

    // The pick-up flight.
    void InitializeZoomObjet(CObjet* objet);
    void DrawObjet();
    void CalculeTrajectoire();
    Vezaziz::CT3DVector<float> GetPosition(int from, int to, float t) const;
    bool RamasseEnCours() const { return bRamasseObjet != 0; }
    float Trajectoire() const { return iTrajectoire; }
    // Where the middle of the flying object is.
    Vezaziz::CT3DVector<float> PositionCentre() const { return frameCentre.Translation(Vezaziz::C3DFrame::World()); }

    const RECT& RectDialogue() const { return rectDialogue; }
    const RECT& RectSujet() const { return rectSujet; }
    const Vezaziz::CT2DVector<int>& PointArriveeObj1() const { return pointArriveeObj1; }
    const Vezaziz::CT2DVector<int>& PointArriveeObj2() const { return pointArriveeObj2; }
    using CInterface::GetResolution;

    static CInterfaceJeu* pInterface;
    static std::unique_ptr<SPlaque> pPlaqueDialogue;
    static CBanqueSprite bufferSprInterfJeu;
    static const RECT rectDialogue_640_480;
    static const RECT rectSujet_640_480;
    static const Vezaziz::CT2DVector<int> pointArriveeObj1_640_480;
    static const Vezaziz::CT2DVector<int> pointArriveeObj2_640_480;
    static const char* const sprite_sort[18];

    // Height of the current line's text as the plate step last measured it.
    int txt_height = 0;
    std::uint8_t bAfficheDialogue = 0;

private:
    void WriteDialogue();
    void __WriteDialogue(HDC dc);
    void WriteSujet();
    void __WriteSujet(HDC dc);
    // The object's frame back in the world with its saved placement.
    void RestoreObjet();

    Vezaziz::CT2DVector<int> pointArriveeObj1;
    Vezaziz::CT2DVector<int> pointArriveeObj2;
    std::vector<SCourbeInfo> pointPassage;
    CObjet* pObjetRamasse = nullptr;
    float Scale = 0.0f;
    float ScaleFront = 0.0f;
    Vezaziz::C3DFrame frameCentre;
    Vezaziz::CT3DVector<float> Translation;
    Vezaziz::CQuaternion Rotation{0.0f, 0.0f, 0.0f, 1.0f};
    Vezaziz::CQuaternion LocalRotation{0.0f, 0.0f, 0.0f, 1.0f};
    std::uint8_t bRamasseObjet = 0;
    float iTrajectoire = 0.0f;
    Vezaziz::CT3DVector<float> pointDepart;
    Vezaziz::CT3DVector<float> pointArrivee;
    Vezaziz::CT3DVector<float> pointArrivee2;
    Vezaziz::CClock time_ramasse;
    int backup_mode = 0;
    // The last trace line written, so that a frame that moves nothing
    // writes none.
    std::string lastTrace;

    TXT_PARAMS ptxtparams;
    RECT rectDialogue{};
    RECT rectSujet{};
};

// The quill's clock: 15 pictures a second, a loop of two seconds.
extern Vezaziz::CClock time_plume;
