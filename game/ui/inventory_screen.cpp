/*
 * Runs the inventory screen as one instance held in pInterface, which the static entry points test
 * before passing work on. Construction pauses the clock and dialogues, loads pictures and texts
 * and builds the 3-D bag; destruction undoes this. A frame reads the commands, composes the
 * picture from back to front and writes the texts last. Moves reach the bag through one gate,
 * bKey, so at most one passes per frame, whether KeyDown or DoFrame saw it first. Leaving takes
 * two steps: a command sets bExit, then DoFrame turns it into bExitStatus, which Ending reports.
 */
#include "game/ui/inventory_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ostream>

#include "engine/core/console.h"
#include "engine/render/blit.h"
#include "game/common/archives.h"
#include "game/common/dialogue.h"
#include "game/common/fonts.h"
#include "game/common/log.h"
#include "game/common/shell_globals.h"
#include "game/entities/objet.h"
#include "game/scenario/script_music.h"
#include "game/state/interface_moteur.h"
#include "game/ui/interface_instance.h"
#include "game/ui/interface_report.h"
#include "game/ui/inventaire3d.h"
#include "media/sprites/spr_wrappers.h"
#include "media/text/surface_dc.h"
#include "platform/directdraw_window.h"
#include "platform/host/data_path.h"

using namespace Vezaziz;

const char* const TxtErrorInventaire = "...";

CInterfaceInventaire* CInterfaceInventaire::pInterface = nullptr;
const RECT CInterfaceInventaire::rectDescription_640_480 = {222, 40, 415, 89};
const RECT CInterfaceInventaire::rectNbObjet_640_480 = {293, 267, 342, 311};

namespace {

const char* const kOwner = "CInterfaceInventaire";
constexpr COLORREF kCouleurTexte = 0xFFFFFF;
constexpr int kLineHeightPercent = 90;
// How long a direction must be held, on time_enfoncee, before it starts to repeat.
constexpr double kRepetition = 0.5;
constexpr double kImagesSac = 15.0;
constexpr int kImagesAnimation = 11;
// Layout of the bag's sprite bank: 0 is the background, 1 to 11 the animation, 12 the front layer.
// Changing kImagesAnimation means moving kSpriteDevant with it.
constexpr int kSpriteFond = 0;
constexpr int kSpriteDevant = 12;
constexpr std::size_t kDescriptionMax = 1024;
// Kinds of objects are dialogues 1 to 255 of the object texts.
constexpr int kMaxKinds = 255;

CSurface& Screen() { return CDirectDrawWindow::Surface(); }

// Multiplies before dividing, so only the final result is truncated: a left edge of 293 taken from
// 640 to 800 gives 293 * 800 / 640 = 366. The arithmetic is unsigned, so the coordinates must not
// be negative.
RECT Scale(const RECT& r, unsigned xNum, unsigned xDen, unsigned yNum, unsigned yDen)
{
    auto sx = [&](LONG v) { return static_cast<LONG>(static_cast<unsigned>(v) * xNum / xDen); };
    auto sy = [&](LONG v) { return static_cast<LONG>(static_cast<unsigned>(v) * yNum / yDen); };
    return {sx(r.left), sy(r.top), sx(r.right), sy(r.bottom)};
}

// Aims the sprite drawing at a surface, clipped to its full size. The surface counts its pitch in
// pixels and the sprite code wants bytes, hence the product: 640 pixels of 2 bytes give 1280.
void FillSprEcr(SPR_ECR& ecr, CSurface& surface)
{
    ecr.Buf_Ecr = surface.Pointer();
    ecr.Pitch = surface.Pitch() * static_cast<int>(surface.PixelFormat().PixelSize());
    ecr.ClipH = 0;
    ecr.ClipB = static_cast<int>(surface.Height());
    ecr.ClipG = 0;
    ecr.ClipD = static_cast<int>(surface.Width());
}

void Son(const char* name) { JouerBruitage(name, "", 100, 300.0f, 4000.0f, false); }

// Sets area, text, colour, alignment and font again on each call, because tmgr is shared and keeps
// whatever the previous user left in it.
void DrawText(HDC dc, const RECT& area, const char* text, HFONT font)
{
    tmgr.Page().area = area;
    tmgr.Text().text = text;
    tmgr.Text().textlen = static_cast<int>(std::strlen(text));
    tmgr.Text().fcolor = kCouleurTexte;
    tmgr.Text().bxpar = true;
    tmgr.Format().hformat = VTD_hcenter;
    tmgr.Format().vformat = VTD_vcenter;
    tmgr.Format().lhpercent = kLineHeightPercent;
    tmgr.Font().Use(dc, font);
    tmgr.DrawTextA(dc, nullptr);
}

// A file that fails to open is reported but does not stop the screen: the pointer stays null and
// Texte then answers null for each line asked of it.
void Open(const char* file, CDialogue** texts)
{
    InitialiseDialogue(file, texts);
    if (*texts == nullptr)
        InterfaceError("Impossible d'ouvrir le fichier : %s%s", "Dialogue\\", file);
}

} // namespace

// ---- Entry points ----

void CInterfaceInventaire::Create() { CreateInterfaceOnce(pInterface, "CInterfaceInventaire"); }

void CInterfaceInventaire::Release() { ReleaseInterfaceOnce(pInterface, "CInterfaceInventaire"); }

bool CInterfaceInventaire::DrawInventaire(CSurface& surface)
{
    if (pInterface == nullptr) {
        InterfaceError("CInterfaceInventaire::DrawInventaire: Aucune interface cr\xe9\xe9" "e !");
        return false;
    }
    return pInterface->DoFrame(surface);
}

void CInterfaceInventaire::KeyDown(const CKeyboard&)
{
    if (pInterface == nullptr) {
        InterfaceError("CInterfaceInventaire::KeyDown: Aucune interface cr\xe9\xe9" "e !");
        return;
    }
    pInterface->HandleKeys();
}

bool CInterfaceInventaire::Ending() { return pInterface != nullptr && pInterface->bExitStatus; }

// ---- Life ----

CInterfaceInventaire::CInterfaceInventaire()
{
    pInterface = this;
    CDialogue::PauseDialogues();
    // Comes before LoadBankSpr and InitResolution, which take the bank's file name and the stretch
    // ratio from it.
    resolutionProche = ResolutionProche(static_cast<int>(Screen().Width()));
    LoadBankSpr();

    ShowCursor(FALSE);
    InitResolution();
    ptxtparams = TXT_PARAMS{};
    ptxtparams.hFont = hFont[0];
    ptxtparams.crForeColor = kCouleurTexte;
    ptxtparams.bBackModeTransparent = 1;
    ptxtparams.uiLineHeightPercent = kLineHeightPercent;
    pInventaire3D = std::make_unique<CInventaire3D>(&surfaceBuffer, &camera);
    pInventaire3D->SetResolution(resolution);
    Open("Interfac.txt", &pTxtInterface);
    Open("Objets.txt", &pTxtObjets);
    InterfaceMoteur.KeyboardInterfaceInit();
    // The shell's game clock; the story's clock runs on.
    time_game.Pause();
    Son("Inventaire_demarrage");
}

CInterfaceInventaire::~CInterfaceInventaire()
{
    UnloadBankSpr();
    // The held object must reach the hero's hand before the bag is destroyed, since the bag's
    // destructor makes inactive the objects that are not in a hand.
    pInventaire3D->PrepareToExit();
    pInventaire3D.reset();
    FreeDialogue(&pTxtInterface);
    FreeDialogue(&pTxtObjets);
    InterfaceMoteur.KeyboardInterfaceRelease();
    time_game.Continu();
    ShowCursor(TRUE);
    CDialogue::ContinueDialogues();
    pInterface = nullptr;
    // Escape counts its delay from the closing.
    delay_esc.Start();
}

void CInterfaceInventaire::InitResolution()
{
    const unsigned width = Screen().Width();
    const unsigned height = Screen().Height();
    switch (resolution) {
    case res_640_480:
        rectDescription = rectDescription_640_480;
        rectNbObjet = rectNbObjet_640_480;
        return;
    case res_800_600:
        // The same values Scale would give from the 640 by 480 rectangle, truncation included: 222
        // * 800 / 640 = 277.5, kept as 277.
        rectDescription = {277, 50, 518, 111};
        rectNbObjet = Scale(rectNbObjet_640_480, 800, 640, 600, 480);
        return;
    case res_1024_768:
        rectDescription = {355, 64, 664, 142};
        rectNbObjet = Scale(rectNbObjet_640_480, 1024, 640, 768, 480);
        return;
    default:
        rectDescription = Scale(rectDescription_640_480, width, 640, height, 480);
        rectNbObjet = Scale(rectNbObjet_640_480, width, 640, height, 480);
        bStretch = true;
        // Ratio of the real width to the nearest supported one, whose sprites are loaded: a width
        // of 1280 with 1024 as the nearest gives 1.25. The text rectangles above are scaled from
        // the real size instead.
        coefStretch = static_cast<float>(width) / static_cast<float>(resolutionProche.iC[0]);
        console << "Coef Stretch = " << coefStretch << std::endl;
        console << "Resolution la plus proche = " << resolutionProche.iC[0] << " * " << resolutionProche.iC[1]
                << std::endl;
        return;
    }
}

// ---- Sprite banks ----

void CInterfaceInventaire::LoadBankSpr() { LoadBankSpr(bank_interface); }

void CInterfaceInventaire::LoadBankSpr(EBank bank)
{
    char name[32];
    if (bank == bank_interface) {
        // The nearest width selects the file, for example sac800.spr for 800. A bank value other
        // than the two handled here loads nothing.
        std::snprintf(name, sizeof name, "sac%d.spr", resolutionProche.iC[0]);
        bufferSprInventaire.Load(kOwner, name);
    } else if (bank == bank_mask) {
        std::snprintf(name, sizeof name, "maskinvent_%d.spr", resolutionProche.iC[0]);
        bufferSprMask.Load(kOwner, name);
    }
}

void CInterfaceInventaire::UnloadBankSpr() { UnloadBankSpr(bank_interface); }

void CInterfaceInventaire::UnloadBankSpr(EBank bank)
{
    if (bank == bank_interface)
        bufferSprInventaire.Unload(kOwner);
    else if (bank == bank_mask)
        bufferSprMask.Unload(kOwner);
}

// Draws on whichever surface FillSprEcr was last given, so the target must be set before the call.
void CInterfaceInventaire::AfficheSpriteFixe(int iIndex, int x, int y)
{
    Spr_Aff(bufferSprInventaire.Data(), &pSpr_Ecr, x, y, iIndex);
}

// ---- Mouse mask ----

void CInterfaceInventaire::InitMask()
{
    // Zero is the value of nothing, so a missing file, or the unread end of a short one, leaves
    // points that match no zone.
    pmaskScreen.assign(static_cast<std::size_t>(kMaskWidth) * kMaskHeight, 0);
    const std::string name = std::string(Path_BanquesSpr) + "maskinvent_640.raw";
    const auto path = host::ResolveDataPath(name);
    if (!path)
        return;
    if (std::FILE* f = std::fopen(path->c_str(), "rb")) {
        const std::size_t read = std::fread(pmaskScreen.data(), 1, pmaskScreen.size(), f);
        (void)read;
        std::fclose(f);
    }
}

CInterfaceInventaire::EMask CInterfaceInventaire::MaskInfo(int x, int y) const
{
    if (pmaskScreen.empty())
        return nothing;
    // The lower bound of 1 keeps the divisions below from dividing by zero. On a screen 1024 wide,
    // x = 512 becomes 512 * 640 / 1024 = 320; points off the screen are clamped to the nearest
    // edge of the mask.
    const int w = std::max(1, static_cast<int>(Screen().Width()));
    const int h = std::max(1, static_cast<int>(Screen().Height()));
    const int mx = std::clamp(x * kMaskWidth / w, 0, kMaskWidth - 1);
    const int my = std::clamp(y * kMaskHeight / h, 0, kMaskHeight - 1);
    // The mask is stored row by row. A byte that matches no enumerator is returned as it is, so
    // callers need a default case.
    return static_cast<EMask>(pmaskScreen[static_cast<std::size_t>(my) * kMaskWidth + static_cast<std::size_t>(mx)]);
}

// ---- The frame ----

bool CInterfaceInventaire::DoFrame(CSurface& surface)
{
    bool result = false;
    HandleKeys();
    // The first frame draws the background sprite once into surfaceFond, and later frames only
    // copy it. An exit command seen on this frame therefore takes effect on the next one.
    if (!sprEcrCree) {
        FillSprEcr(pSpr_Ecr, surfaceFond);
        sprEcrCree = true;
        AfficheSpriteFixe(kSpriteFond, 0, 0);
    } else if (bExit && !bClick) {
        // The closing frame is still drawn in full; only the return value differs.
        result = bExitStatus = true;
    }
    // Sends the sprites back to the frame's surface, since the first frame had aimed them at
    // surfaceFond.
    FillSprEcr(pSpr_Ecr, surface);
    Blit(surface, surfaceFond);

    int n = 0;
    if (grigri) {
        // Time gives the image: at 0.5 the product is 7.5, so n is 7 and sprite 8 is drawn. Once n
        // reaches 11 the animation stops and the picture rests on sprite 1.
        n = static_cast<int>(time_anim.Time() * kImagesSac);
        if (n >= kImagesAnimation) {
            time_anim.Reset();
            time_anim.Start();
            grigri = false;
            n = 0;
        }
    }
    AfficheSpriteFixe(n + 1, 0, 0);

    OnAir(surface, true);
    pInventaire3D->DoFrame(surface, false);
    OnAir(surface, false);
    AfficheSpriteFixe(kSpriteDevant, 0, 0);
    // Read after the pass above, which advances the animation and may end it. An object that is
    // out, or on its way out or back, is drawn again over the front sprite, which would otherwise
    // cover it.
    const CInterface::EDirection dir = pInventaire3D->DirRotation();
    if (pInventaire3D->HasObjetMain() ||
        (pInventaire3D->EnMouvement() && (dir == CInterface::grossit || dir == CInterface::reduit))) {
        OnAir(surface, true);
        pInventaire3D->DoFrame(surface, true);
        OnAir(surface, false);
    }
    WriteDescription();
    // Reopens the gate for the next frame; without this no further move would be accepted.
    bKey = false;
    return result;
}

void CInterfaceInventaire::HandleKeys()
{
    // Leaving comes first and drops any move asked for at the same time.
    if (InterfaceMoteur.GetCommandeR(CInterfaceMoteur::menu_principal) ||
        InterfaceMoteur.GetCommandeR(CInterfaceMoteur::inventaire)) {
        PrepareToGo();
        return;
    }
    const auto& keys = InterfaceMoteur.configKey;
    EDirection dir = none;
    // Taking out or putting back returns before the direction keys are looked at, so it leaves
    // their hold timer untouched.
    if (InterfaceMoteur.GetCommandeL(CInterfaceMoteur::mode_chronomancie)) {
        DealWithKey(reduit);
        return;
    }
    if (keys[CInterfaceMoteur::tourner_droite].active)
        dir = plus;
    else if (keys[CInterfaceMoteur::tourner_gauche].active)
        dir = minus;
    else if (keys[CInterfaceMoteur::marcher].active)
        dir = up;
    else if (keys[CInterfaceMoteur::reculer].active)
        dir = down;
    if (dir == none) {
        touche_enfoncee = false;
        return;
    }
    // A new press moves at once and starts the timer. Until 0.5 has passed the key only closes the
    // gate; after that each frame asks for a move, as the timer is not restarted.
    if (!touche_enfoncee) {
        time_enfoncee.Reset();
        time_enfoncee.Start();
        touche_enfoncee = true;
        DealWithKey(dir);
    } else if (time_enfoncee.Time() > kRepetition) {
        DealWithKey(dir);
    } else {
        bKey = true;
    }
}

void CInterfaceInventaire::DealWithKey(EDirection dir)
{
    if (bKey)
        return;
    bKey = true;
    pInventaire3D->Rotate(dir);
}

// ---- Texts ----

const char* CInterfaceInventaire::Texte(CDialogue* texts, int dialogue, int line) const
{
    if (texts == nullptr)
        return nullptr;
    // Both numbers are cut to one byte, so 256 would become 0; kMaxKinds stops at 255 for this
    // reason.
    return GetReplique(1, 1, 1, 1, static_cast<unsigned char>(dialogue), static_cast<unsigned char>(line), texts);
}

std::string CInterfaceInventaire::GetTexte(int numTxt) const
{
    const char* t = Texte(pTxtInterface, 1, numTxt);
    return t != nullptr ? t : TxtErrorInventaire;
}

std::string CInterfaceInventaire::GetTypeObjet(int numObj) const
{
    const char* t = Texte(pTxtObjets, numObj, 1);
    if (t == nullptr) {
        Log("CInterfaceInventaire::GetTypeObjet(%i) : Impossible de trouver la r\xe9plique", numObj);
        return TxtErrorInventaire;
    }
    return t;
}

std::string CInterfaceInventaire::GetNomObjet(int numObj) const
{
    const char* t = Texte(pTxtObjets, numObj, 2);
    return t != nullptr ? t : TxtErrorInventaire;
}

std::string CInterfaceInventaire::GetDescriptionObjet(int numObj) const
{
    const char* t = Texte(pTxtObjets, numObj, 3);
    return t != nullptr ? t : TxtErrorInventaire;
}

void CInterfaceInventaire::UpdateDescription(const char* type)
{
    const std::string kind = type != nullptr ? type : "";
    if (descriptionFaite && kind == descriptionType)
        return;
    descriptionFaite = true;
    descriptionType = kind;
    description.clear();
    Log("CInterfaceInventaire::__WriteDescription() : type = %s ", type != nullptr ? type : "(null)");
    if (type == nullptr || pTxtInterface == nullptr || pTxtObjets == nullptr)
        return;
    for (int n = 1; n <= kMaxKinds; ++n) {
        // The first missing type ends the list, so kinds must be numbered without gaps.
        // GetTypeObjet is called here only for the log line it writes.
        if (Texte(pTxtObjets, n, 1) == nullptr) {
            GetTypeObjet(n);
            return;
        }
        const std::string text = GetTypeObjet(n);
        Log("%s %i", text.c_str(), n);
        if (text == kind) {
            description = GetNomObjet(n) + " :\n " + GetDescriptionObjet(n);
            if (description.size() > kDescriptionMax - 1)
                description.resize(kDescriptionMax - 1);
            return;
        }
    }
}

void CInterfaceInventaire::WriteDescription()
{
    // Runs after all the drawing so that the texts lie on top; without a device context the frame
    // simply has no text.
    CSurfaceDC dc(Screen());
    if (dc.Get() != nullptr)
        __WriteDescription(dc.Get());
}

void CInterfaceInventaire::__WriteDescription(HDC dc)
{
    UpdateDescription(pInventaire3D->GetSelectedObjetType());
    DrawText(dc, rectDescription, description.c_str(), ptxtparams.hFont);
    const int count = pInventaire3D->getNbObjet();
    // A single object shows no number.
    if (count >= 2) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", count);
        DrawText(dc, rectNbObjet, text, ptxtparams.hFont);
    }
}
