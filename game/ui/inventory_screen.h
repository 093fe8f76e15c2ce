// The inventory screen: the full-screen picture of the open bag with the
// hero's objects turning in it (the 3-D bag), the name and description of
// the selected object and how many of its kind the hero carries. The four
// direction commands move the selection, mode_chronomancie takes the
// selected object out of the bag or puts it back, the menu or inventory
// command leaves; an object out of the bag then goes into the hero's hand.
// While it is open the game clock and the dialogues are paused and only
// the interface commands are valid. One instance, made and unmade by the
// scenario's inventory command.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/render/surface.h"
#include "game/ui/interface_base.h"
#include "game/ui/sprite_bank.h"
#include "media/sprites/spr_types.h"
#include "media/text/textdraw.h"
#include "platform/host/win32_window.h"
#include "platform/keyboard.h"

class CDialogue;
class CInventaire3D;

// What the text lookups give for a missing text.
extern const char* const TxtErrorInventaire;

class CInterfaceInventaire : private CInterface {
public:
    enum EBank { unknown = 0, bank_interface = 1, bank_mask = 2 };
    // Values of the mouse mask.
    enum EMask : std::uint8_t {
        nothing = 0,
        exit = 15,
        arrow_g = 229,
        arrow_r = 142,
        case_1 = 99,
        case_2 = 221,
        case_3 = 207,
        case_4 = 171,
        case_5 = 22,
        case_6 = 73,
    };
    // The mask of the 640 by 480 layout.
    static constexpr int kMaskWidth = 640;
    static constexpr int kMaskHeight = 480;

    static void Create();
    static void Release();
    // One frame; true on the frame that ends the screen.
    static bool DrawInventaire(Vezaziz::CSurface& surface);
    static void KeyDown(const Vezaziz::CKeyboard& keyboard);
    // True when the screen exists and has finished.
    static bool Ending();

    CInterfaceInventaire();
    ~CInterfaceInventaire();

    bool DoFrame(Vezaziz::CSurface& surface);
    void InitResolution();
    // Line numTxt of the interface texts; the type (line 1), name (2) and
    // description (3) of object kind numObj; TxtErrorInventaire when
    // missing.
    std::string GetTexte(int numTxt) const;
    std::string GetTypeObjet(int numObj) const;
    std::string GetNomObjet(int numObj) const;
    std::string GetDescriptionObjet(int numObj) const;

    void LoadBankSpr();
    void LoadBankSpr(EBank bank);
    void UnloadBankSpr();
    void UnloadBankSpr(EBank bank);

    // The mouse mask (the screen does not use it): maskinvent_640.raw, one
    // byte per pixel of the 640 by 480 layout; a screen point is taken into
    // that layout and kept inside it.
    void InitMask();
    EMask MaskInfo(int x, int y) const;
    void FreeMask() { pmaskScreen.clear(); }

    CInventaire3D* Inventaire3D() const { return pInventaire3D.get(); }
    const RECT& RectDescription() const { return rectDescription; }
    const RECT& RectNbObjet() const { return rectNbObjet; }
    // The text of the last description drawn.
    const std::string& Description() const { return description; }
    using CInterface::GetResolution;

    static CInterfaceInventaire* pInterface;
    static const RECT rectDescription_640_480;
    static const RECT rectNbObjet_640_480;

private:
    void HandleKeys();
    void DealWithKey(EDirection dir);
    void PrepareToGo() { bExit = true; }
    void AfficheSpriteFixe(int iIndex, int x, int y);
    void WriteDescription();
    void __WriteDescription(HDC dc);
    // The lookups, null for a missing line.
    const char* Texte(CDialogue* texts, int dialogue, int line) const;
    // The description of the selected kind; the lookup and its log lines
    // run when the selection's kind changes.
    void UpdateDescription(const char* type);

    std::unique_ptr<CInventaire3D> pInventaire3D;
    std::vector<std::uint8_t> pmaskScreen;
    CBanqueSprite bufferSprMask;
    bool bExit = false;
    bool bExitStatus = false;
    bool bClick = false;
    bool bKey = false;
    Vezaziz::CClock time_enfoncee;
    bool touche_enfoncee = false;
    SPR_ECR pSpr_Ecr{};
    bool sprEcrCree = false;
    TXT_PARAMS ptxtparams;
    RECT rectDescription{};
    RECT rectNbObjet{};
    CDialogue* pTxtInterface = nullptr;
    CDialogue* pTxtObjets = nullptr;
    CBanqueSprite bufferSprInventaire;
    std::string description;
    std::string descriptionType;
    bool descriptionFaite = false;
};
