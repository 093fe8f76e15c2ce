/*
 * Draws the play-time overlay: the flight of a picked-up object, the subject list on its medallion
 * and the current dialogue line. The constructor registers the single instance, loads the sprite
 * bank for the screen width and builds the dialogue plate; the destructor undoes this. Each frame
 * DrawInterfaceJeu hands over to DoFrame, which first points the shared pSpr_Ecr at the surface,
 * because the sprite calls that follow draw through it. Words go through a device context of the
 * window's surface, using the shared text manager tmgr. AfficheSprite3D and
 * LoadTextureAndCreateMaterial serve both renderers and branch on showType, where 1 selects
 * Direct3D.
 */
#include "game/ui/interface_jeu.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

#include "engine/draw/rasterizer_calls.h"
#include "engine/render/blit.h"
#include "engine/render/tga.h"
#include "game/common/archives.h"
#include "game/common/dialogue.h"
#include "game/common/fonts.h"
#include "game/common/shell_globals.h"
#include "game/entities/perso.h"
#include "game/entities/texture_map.h"
#include "game/state/interface_moteur.h"
#include "game/ui/interface_dispatcher.h"
#include "game/ui/interface_instance.h"
#include "game/ui/interface_report.h"
#include "media/bigfile/bf_stream.h"
#include "media/sprites/spr_wrappers.h"
#include "media/text/surface_dc.h"
#include "platform/directdraw_window.h"

using namespace Vezaziz;

Vezaziz::CClock time_plume;

// The only pointer kept to the instance: CreateInterfaceOnce drops the result of new, so the
// constructor must set this for Release to find the object.
CInterfaceJeu* CInterfaceJeu::pInterface = nullptr;
std::unique_ptr<CInterfaceJeu::SPlaque> CInterfaceJeu::pPlaqueDialogue;
CBanqueSprite CInterfaceJeu::bufferSprInterfJeu;
// Left, top, right, bottom in 640 by 480 pixels, the layout from which the other resolutions are
// derived.
const RECT CInterfaceJeu::rectDialogue_640_480 = {50, 420, 590, 480};
const RECT CInterfaceJeu::rectSujet_640_480 = {25, 118, 186, 293};
const CT2DVector<int> CInterfaceJeu::pointArriveeObj1_640_480(320, 240);
const CT2DVector<int> CInterfaceJeu::pointArriveeObj2_640_480(50, 436);
// GetNumSprite returns a position in this table, so the order carries meaning, and the size must
// agree with the 18 in its loop. In "d\xe9" "calage" the literal is split because a hex escape
// takes every hex digit after it, and would swallow the c.
const char* const CInterfaceJeu::sprite_sort[18] = {
    "Acc\xe9l\xe9ration",      "Ralentissement",    "d\xe9" "calage",       "baumedeSable",
    "voyagedel'arche",         "oeilduJadGarr\xfbl", "d\xe9s" "accord",      "dusableauxcendres",
    "eclatdesel",              "chantdesCyr\xe8nes", "arr\xeatdutemps",      "etreintedeKhronos",
    "corpsspectral",           "contretemps",       "contresort",           "masquechronomantique",
    "armurechronomantique",    "voileduNautile",
};

namespace {

const char* const kOwner = "CInterfaceJeu";
constexpr COLORREF kCouleurHeros = 0xFFFFFF;
// A COLORREF keeps red in its low byte: red 0xFF, green 0xEC, blue 0x67, a light yellow for
// speakers other than the hero.
constexpr COLORREF kCouleurAutres = 0x67ECFF;
constexpr COLORREF kCouleurSujetChoisi = 0x888888;
constexpr COLORREF kCouleurSujet = 0x101010;
constexpr int kLineHeightPercent = 90;
constexpr int kSujetsVisibles = 8;
constexpr double kImagesPlume = 15.0;
constexpr int kBouclePlume = 30;
constexpr float kPlateDepth = 0.99999f;
// Plate material of the software path.
constexpr float kPlateOpacity = 0.75f;
constexpr std::uint32_t kPlateAlphaReference = 95;
constexpr float kPlateWeight = 0.5f;

CSurface& Screen() { return CDirectDrawWindow::Surface(); }

// The player's character: the head of the character list.
const CPerso* Heros() { return liste_perso != nullptr ? liste_perso->GetFirst() : nullptr; }

// The sprite target over a surface's pixels, clipped to it.
void FillSprEcr(SPR_ECR& ecr, CSurface& surface)
{
    ecr.Buf_Ecr = surface.Pointer();
    ecr.Pitch = surface.Pitch() * static_cast<int>(surface.PixelFormat().PixelSize());
    ecr.ClipH = 0;
    ecr.ClipB = static_cast<int>(surface.Height());
    ecr.ClipG = 0;
    ecr.ClipD = static_cast<int>(surface.Width());
}

// Returns a point in left and top, with right and bottom zero. Multiplying before dividing keeps
// the fraction until the end: x = 50 at width 800 is 40000 / 640 = 62, where 800 / 640 taken first
// would give 1. The arithmetic is unsigned, so coordinates must not be negative.
RECT Scaled(const CT2DVector<int>& p, unsigned width, unsigned height)
{
    return {static_cast<LONG>(p.iC[0] * width / 640), static_cast<LONG>(p.iC[1] * height / 480), 0, 0};
}

} // namespace

// ---- Life ----

void CInterfaceJeu::Create() { CreateInterfaceOnce(pInterface, "CInterfaceJeu"); }

void CInterfaceJeu::Release() { ReleaseInterfaceOnce(pInterface, "CInterfaceJeu"); }

CInterfaceJeu::CInterfaceJeu()
{
    pInterface = this;
    LoadBankSpr();
    Init();
}

CInterfaceJeu::~CInterfaceJeu()
{
    // A flight cut short by the overlay's end leaves the object where it was.
    if (bRamasseObjet)
        RestoreObjet();
    // Runs after RestoreObjet and before the pointer is cleared, so the instance stays registered
    // while it is being taken down.
    Free();
    pInterface = nullptr;
}

void CInterfaceJeu::Init()
{
    // Win32 keeps a display count for the cursor, not a switch, so each Init has to be matched by
    // one Free, which calls ShowCursor(TRUE).
    ShowCursor(FALSE);
    time_plume.Reset();
    time_plume.Start();
    InitResolution();
    ptxtparams = TXT_PARAMS{};
    ptxtparams.hFont = hFont[0];
    ptxtparams.crForeColor = 0xFFFFFF;
    ptxtparams.bBackModeTransparent = 1;
    ptxtparams.uiLineHeightPercent = kLineHeightPercent;
    pPlaqueDialogue = LoadTextureAndCreateMaterial(showType == 1 ? "dialogue" : "plaquetexte");
    // The plate may be null when its image could not be read. Only the software path adjusts the
    // material: iDiffuse[3] drops from the loader's 1.0 to 0.75, which makes the plate
    // translucent.
    if (pPlaqueDialogue && showType != 1) {
        CSceneMaterial& m = pPlaqueDialogue->material;
        m.iFlag = CMaterial::variable;
        m.iDiffuse[3] = kPlateOpacity;
        m.AlphaReference(kPlateAlphaReference);
        m.Specular(CT4DVector<float>(kPlateWeight, kPlateWeight, kPlateWeight, kPlateWeight));
    }
}

void CInterfaceJeu::Free()
{
    UnloadTextureAndMaterial(pPlaqueDialogue);
    // Unloads under the same owner name, kOwner, that LoadBankSpr loaded with.
    UnloadBankSpr();
    ShowCursor(TRUE);
}

// Sets the text rectangles and the two end points of the pick-up flight for the current screen.
// The rectangles for 800 and 1024 are the 640 by 480 ones times 1.25 and 1.6, rounded down: a left
// edge of 50 gives 62 and 80, a bottom of 480 gives 600 and 768. A change to the base layout must
// be carried into these numbers by hand.
void CInterfaceJeu::InitResolution()
{
    const unsigned width = Screen().Width();
    const unsigned height = Screen().Height();
    switch (GetResolution()) {
    case res_800_600:
        rectDialogue = {62, 525, 737, 600};
        rectSujet = {31, 147, 232, 366};
        break;
    case res_1024_768:
        rectDialogue = {80, 672, 944, 768};
        rectSujet = {40, 188, 297, 468};
        break;
    case res_640_480:
        rectDialogue = rectDialogue_640_480;
        rectSujet = rectSujet_640_480;
        break;
    default:
        InterfaceError("CInterfaceJeu::InitResolution() : R\xe9solution inconnue ?? => 640 x 480 choisi.");
        rectDialogue = rectDialogue_640_480;
        rectSujet = rectSujet_640_480;
        pointArriveeObj1 = pointArriveeObj1_640_480;
        pointArriveeObj2 = pointArriveeObj2_640_480;
        // Leaves before the scaling below, so that the end points stay in the same 640 by 480
        // layout as the rectangles just chosen.
        return;
    }
    const RECT p1 = Scaled(pointArriveeObj1_640_480, width, height);
    const RECT p2 = Scaled(pointArriveeObj2_640_480, width, height);
    pointArriveeObj1 = CT2DVector<int>(p1.left, p1.top);
    pointArriveeObj2 = CT2DVector<int>(p2.left, p2.top);
}

// ---- Sprite banks ----

void CInterfaceJeu::LoadBankSpr()
{
    char name[32];
    // The width picks the bank: 800 gives "Sujet800.spr". Even a ten-digit width fits the 32
    // characters.
    std::snprintf(name, sizeof name, "Sujet%u.spr", Screen().Width());
    bufferSprInterfJeu.Load(kOwner, name);
}

void CInterfaceJeu::LoadBankSpr(EBank bank)
{
    // Any other bank value, bank_mask included, is ignored without a report.
    if (bank == bank_interface)
        LoadBankSpr();
}

void CInterfaceJeu::UnloadBankSpr() { bufferSprInterfJeu.Unload(kOwner); }

void CInterfaceJeu::UnloadBankSpr(EBank bank)
{
    if (bank == bank_interface)
        UnloadBankSpr();
}

// A linear search, ignoring case: "ralentissement" gives 1, and a name not in the table gives -1,
// which callers must test before using it as an index.
int CInterfaceJeu::GetNumSprite(const std::string& name)
{
    for (int i = 0; i < 18; ++i)
        if (strcasecmp(sprite_sort[i], name.c_str()) == 0)
            return i;
    return -1;
}

// ---- The frame ----

std::uint8_t CInterfaceJeu::DrawInterfaceJeu(CSurface& surface)
{
    if (pInterface == nullptr) {
        InterfaceError("CInterfaceJeu::DrawInterfaceJeu: Aucune interface cr\xe9\xe9" "e !");
        return 0;
    }
    return pInterface->DoFrame(surface);
}

std::uint8_t CInterfaceJeu::DoFrame(CSurface& surface)
{
    // Refilled every frame, since the target is a global that DrawBandeau also writes and the
    // surface's pixel pointer belongs to the current frame.
    FillSprEcr(pSpr_Ecr, surface);
    // The flight needs no character list, so it stays outside the test below. Being drawn first,
    // it lies under the list and the dialogue.
    if (bRamasseObjet)
        DrawObjet();
    if (liste_perso != nullptr) {
        // The slide counts as well as the mode bit, so the medallion is still drawn while it moves
        // out after the subject mode has ended.
        const std::uint8_t mode = InterfaceMoteur.Mode();
        // While a line or the list shows, Escape waits for 0.1 s after it.
        if ((mode & CInterfaceMoteur::kModeSujet) || etat_medaillon != 0) {
            WriteSujet();
            delay_esc.Start();
        }
        if (mode & CInterfaceMoteur::kModeDialogue) {
            WriteDialogue();
            delay_esc.Start();
        }
    }
    return 0;
}

void CInterfaceJeu::WriteDialogue()
{
    ptxtparams.hFont = hFont[0];
    CSurfaceDC dc(Screen());
    // Without a device context the words are skipped for this frame and tried again on the next.
    if (dc.Get() != nullptr)
        __WriteDialogue(dc.Get());
}

// Writes the current line, in white for the hero and in yellow for others. Nothing is written
// without a dialogue object, with subtitles off, or while no line is current.
void CInterfaceJeu::__WriteDialogue(HDC dc)
{
    if (pClassDialogue == nullptr || !bSousTitres)
        return;
    const auto [text, speaker] = pClassDialogue->repique_en_cour;
    if (text == nullptr)
        return;
    const CPerso* heros = Heros();
    // The speaker is matched by name with the first character of the list, ignoring case. A
    // missing speaker or an empty list gives the colour of the others.
    const bool parHeros = speaker != nullptr && heros != nullptr && strcasecmp(speaker, heros->GetName()) == 0;
    // The area grows upward by the measured text height while its bottom stays put: at 640 by 480,
    // a height of 30 moves the top from 420 to 390. The text is then centred vertically in the
    // enlarged area.
    tmgr.Page().area = {rectDialogue.left, rectDialogue.top - txt_height, rectDialogue.right, rectDialogue.bottom};
    tmgr.Text().text = text;
    tmgr.Text().textlen = static_cast<int>(std::strlen(text));
    tmgr.Text().fcolor = parHeros ? kCouleurHeros : kCouleurAutres;
    tmgr.Text().bxpar = true;
    tmgr.Format().hformat = VTD_left;
    tmgr.Format().vformat = VTD_vcenter;
    tmgr.Format().lhpercent = kLineHeightPercent;
    tmgr.Font().Use(dc, ptxtparams.hFont);
    tmgr.DrawTextA(dc, nullptr);
}

// Switches the shared text parameters to the list's font, hFont[1], and puts hFont[0] back
// afterwards, once the device context has gone out of scope.
void CInterfaceJeu::WriteSujet()
{
    ptxtparams.hFont = hFont[1];
    {
        CSurfaceDC dc(Screen());
        if (dc.Get() != nullptr)
            __WriteSujet(dc.Get());
    }
    ptxtparams.hFont = hFont[0];
}

// Draws the medallion, its quill and the subjects, one per row. At rest this needs the subject
// mode and lance_sujet at 0; during a slide it is drawn regardless, so that the movement is seen
// through to its end.
void CInterfaceJeu::__WriteSujet(HDC dc)
{
    if (pClassDialogue == nullptr)
        return;
    const bool slides = etat_medaillon != 0;
    if (!slides && !((InterfaceMoteur.Mode() & CInterfaceMoteur::kModeSujet) && pClassDialogue->lance_sujet == 0))
        return;
    // The clock gives the quill's picture: 1.0 s is f = 15, hence sprite 16. At 2.0 s f reaches
    // 30, the clock restarts and sprite 1 comes back. Any longer gap between draws also returns to
    // the first picture.
    int f = static_cast<int>(time_plume.Time() * kImagesPlume);
    if (f >= kBouclePlume) {
        time_plume.Start();
        f = 0;
    }
    const int y = slides ? hauteur_medaillon : 0;
    Spr_Aff(bufferSprInterfJeu.Data(), &pSpr_Ecr, 0, y, f + 1);
    // Sprite 0 is drawn after the quill at the same offset, so it covers the quill wherever both
    // have pixels; swapping the calls would reverse that.
    Spr_Aff(bufferSprInterfJeu.Data(), &pSpr_Ecr, 0, y, 0);

    // The same offset moves the words with the sprites. It is negative while the medallion is
    // partly out of sight.
    LONG top = rectSujet.top + (slides ? hauteur_medaillon : 0);
    // Whole pixels: 293 - 118 = 175, and 175 / 8 gives rows of 21 at 640 by 480.
    const LONG lineHeight = (rectSujet.bottom - rectSujet.top) / kSujetsVisibles;
    const std::vector<SNumDialogue>& sujets = pClassDialogue->liste_sujet;
    for (std::size_t i = 0; i < sujets.size(); ++i) {
        const SNumDialogue& s = sujets[i];
        // Held in a local string because tmgr receives only a pointer to its characters, which
        // must stay valid until DrawTextA below.
        const std::string text = pClassDialogue->GetTextReplique(s.mission, s.episode, s.sequence, s.evenement,
                                                                  s.dialogue, 0);
        tmgr.Page().area = {rectSujet.left, top, rectSujet.right, top + lineHeight};
        tmgr.Text().text = text.c_str();
        tmgr.Text().textlen = static_cast<int>(text.size());
        tmgr.Text().fcolor = i == pClassDialogue->Num_sujet_select ? kCouleurSujetChoisi : kCouleurSujet;
        tmgr.Text().bxpar = true;
        tmgr.Format().hformat = VTD_hcenter;
        tmgr.Format().vformat = VTD_vcenter;
        tmgr.Format().lhpercent = kLineHeightPercent;
        tmgr.Font().Use(dc, ptxtparams.hFont);
        tmgr.DrawTextA(dc, nullptr);
        top += lineHeight;
    }
}

// ---- Screen rectangles ----

void CInterfaceJeu::AfficheSprite3D(const CSceneMaterial& material, const RECT& rect)
{
    const float l = static_cast<float>(rect.left), t = static_cast<float>(rect.top);
    const float r = static_cast<float>(rect.right), b = static_cast<float>(rect.bottom);
    // Corners run top left, bottom left, bottom right, top right, already in screen pixels with w
    // = 1. The texture coordinates below follow the same order, so changing one array means
    // changing the other.
    const CT4DVector<float> corners[4] = {{l, t, kPlateDepth, 1.0f}, {l, b, kPlateDepth, 1.0f},
                                           {r, b, kPlateDepth, 1.0f}, {r, t, kPlateDepth, 1.0f}};
    const CT2DVector<float> uv[4] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
    const CT4DVector<float> white(1.0f, 1.0f, 1.0f, 1.0f);
    constexpr unsigned kAllFeatures = 63;
    if (showType == 1) {
        CDirect3DRasterizer& r3d = universalDirect3DRasterizer;
        sceneDirect3DConfigurer.BeginSortedClass(&r3d, &material, nullptr, 0);
        r3d.Begin(kAllFeatures);
        for (int i = 0; i < 4; ++i) {
            // Colour and texture coordinates are set ahead of the Vertex they belong to.
            r3d.Gouraud(white);
            r3d.Texture(uv[i]);
            r3d.Vertex(corners[i]);
        }
        // Flushed before EndSortedClass, so that the rectangle is drawn while the material's state
        // is still in force.
        r3d.Flush();
        sceneDirect3DConfigurer.EndSortedClass(&r3d, &material, nullptr);
        return;
    }
    CSoftwareRasterizer& soft = sceneSoftwareRasterizer;
    // The scene's switches come back for the faces drawn after the plate.
    const bool gouraud = sceneSoftwareConfigurer.gouraud;
    const bool zbuffer = sceneSoftwareConfigurer.zbuffer;
    // White at all four corners leaves no shading to interpolate, and without the depth test the
    // plate covers the picture whatever its depth. Both switches are set before BeginSortedClass
    // and restored after EndSortedClass, so the whole pass sees the same settings.
    sceneSoftwareConfigurer.Gouraud(false);
    sceneSoftwareConfigurer.Zbuffer(false);
    sceneSoftwareConfigurer.BeginSortedClass(&soft, &material, nullptr, 0);
    RasterizerBegin(soft, kAllFeatures);
    for (int i = 0; i < 4; ++i) {
        soft.Gouraud(white);
        soft.Texture(uv[i]);
        soft.Vertex(corners[i]);
    }
    soft.End();
    sceneSoftwareConfigurer.EndSortedClass(&soft, &material, nullptr);
    sceneSoftwareConfigurer.Gouraud(gouraud);
    sceneSoftwareConfigurer.Zbuffer(zbuffer);
}

// Reads a TGA from the bfDivers archive into a new texture and ties a white, opaque material to
// it. On a failed read the half-built plate is freed by its unique_ptr and the caller gets null.
std::unique_ptr<CInterfaceJeu::SPlaque> CInterfaceJeu::LoadTextureAndCreateMaterial(const char* name)
{
    const std::string file = std::string(Path_BanquesSpr) + name + ".tga";
    const char* const path = file.c_str();
    auto plaque = std::make_unique<SPlaque>();
    CSystemMemorySurface image, colours;
    std::string error;
    bool read = false;
    {
        basic_bfifstream in(&bfDivers, path, std::ios::binary);
        // Decoding is tried only if the file opened. The enclosing block closes the stream before
        // the pixels are converted.
        read = in.is_open() && LoadTGAImage(in, image, colours, error);
    }
    if (!read) {
        InterfaceError("Impossible de charger la texture %s", path);
        return nullptr;
    }
    CSystemMemorySurface& surface = plaque->texture.SystemMemorySurface();
    // A valid colours surface means the image holds palette indices, which ExpandColorMap must
    // turn into colours before the copy. Such images take the standard format; the alpha format is
    // kept for direct-colour images with an alpha mask.
    const bool paletted = colours.IsValid();
    const bool alpha = !paletted && image.PixelFormat().AlphaMask() != 0;
    const CPixelFormat& format = alpha ? alphaTexturePixelFormat : standardTexturePixelFormat;
    // The destination gets its size and format first, so that Blit has a surface to write into in
    // the texture's own format.
    surface.Initialize(image.Width(), image.Height(), format);
    if (paletted) {
        CSystemMemorySurface expanded;
        ExpandColorMap(image, colours, expanded);
        Blit(surface, expanded);
    } else {
        Blit(surface, image);
    }
    plaque->texture.Name(name);
    // Only Direct3D needs a device copy; the software path makes do with the system-memory surface
    // filled above.
    if (showType == 1)
        MakeDeviceSurface(plaque->texture, format, false);
    plaque->material.Name(name);
    // The material points at the texture beside it in the same SPlaque. Passing the unique_ptr
    // around leaves that address unchanged, but copying or moving the SPlaque itself would leave
    // the new material pointing at the old texture.
    plaque->material.Texture(&plaque->texture);
    plaque->material.Diffuse(CT4DVector<float>(1.0f, 1.0f, 1.0f, 1.0f));
    return plaque;
}
