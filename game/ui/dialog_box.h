// The 2-D dialog box: one text of the dialog-box texts centred in a box
// placed around a point of the screen, over a frozen picture of the game;
// the question form has "yes" on the left and "no" on the right, answered
// with the mouse or with mode_chronomancie (yes) and menu_principal (no).
// While it is open the game clock and the dialogues are paused and only the
// interface commands are valid. One instance at a time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/vector.h"
#include "engine/render/surface.h"
#include "game/ui/interface_base.h"
#include "game/ui/sprite_bank.h"
#include "media/sprites/spr_types.h"
#include "media/text/textdraw.h"
#include "platform/host/win32_window.h"
#include "platform/keyboard.h"

class CDialogue;

// Shown for a missing text.
extern const char* const TxtErrorDialogBox;

class CDialogBox : private CInterface {
public:
    enum EBank { unknown = 0, bank_interface = 1, bank_mask = 2 };
    enum EMask : std::uint8_t { nothing = 0, b_no = 6, b_yes = 245 };
    enum ESprites : unsigned { but_l_on = 1, but_r_on = 2 };
    // The buttons' hit mask: the box in the 640 by 480 layout.
    static constexpr int kMaskWidth = 515;
    static constexpr int kMaskHeight = 201;

    // type 0: a text; any other: a question. pos: the box's centre as
    // fractions of the screen's width and height.
    static void Create(unsigned char type, int num_txt, Vezaziz::CT2DVector<float> pos);
    static void Release();
    // One frame; true on the frame that ends the box.
    static bool DrawDialogBox(Vezaziz::CSurface& surface);
    static void KeyDown(const Vezaziz::CKeyboard& keyboard);
    static bool Ending();
    // The last answer: true for "yes".
    static bool GetResult() { return bResult != 0; }

    CDialogBox(unsigned char type, int num_txt, Vezaziz::CT2DVector<float> pos);
    ~CDialogBox();

    bool DoFrame(Vezaziz::CSurface& surface);
    std::string GetTexte(int numTxt);
    // The mask at a screen point taken into the 640 by 480 layout.
    EMask MaskInfo(int x, int y) const;

    void LoadBankSpr();
    void LoadBankSpr(EBank bank);
    void UnloadBankSpr();
    void UnloadBankSpr(EBank bank);

    const RECT& RectBox() const { return rectBox; }
    const RECT& RectDescription() const { return rectDescription; }
    const Vezaziz::CT2DVector<int>& GetPosition() const { return Position; }
    unsigned Sprites() const { return uiSprites; }

    static CDialogBox* pInterface;
    static std::uint8_t bResult;
    static const RECT rectDescription_640_480;
    static const RECT rectDescription_800_600;
    static const RECT rectDescription_1024_768;
    static const RECT rectBox_640_480;
    static const RECT rectBox_800_600;
    static const RECT rectBox_1024_768;

private:
    void InitResolution();
    void InitMask();
    void ReadKeys();
    void DealWithMouse();
    void DrawForeground();
    void WriteDescription();
    void AfficheSprite(int x, int y, int iIndex);
    void Answer(unsigned sprites, std::uint8_t result);

    std::vector<std::uint8_t> pmaskScreen;
    bool bExit = false;
    bool bExitStatus = false;
    bool bClick = false;
    bool bKey = false;
    unsigned uiSprites = 0xFFFFFFFC;
    SPR_ECR pSpr_Ecr{};
    bool sprEcrCree = false;
    TXT_PARAMS ptxtparams;
    RECT rectDescription{};
    RECT rectBox{};
    CDialogue* pTxtDialogBox = nullptr;
    std::uint8_t BoxType = 0;
    int NumTxt = 0;
    Vezaziz::CT2DVector<int> Position;
    POINT pt_chaud{0, 0};
    CBanqueSprite bufferSprDialogBox;
    // Reported once: a missing text, the last mouse position traced.
    bool texteSignale = false;
    Vezaziz::CT2DVector<int> lastMouse{-1, -1};
};
