// The frame-rendering tests' world: a small decor baked by the content kit
// (a yard of sand between walls with a pillar, one camera, a sun that
// casts a shadow map), entity types built in memory with simple meshes,
// and the display brought up as start-up brings it up, headless, on the
// software path or on a 3-D device.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/db_file.h"
#include "engine/render/tga.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/texture_map.h"
#include "game/scenario/interface_moteur.h"
#include "game/shell/camera_update.h"
#include "game/shell/device_choice.h"
#include "game/shell/panorama_prepare.h"
#include "game/shell/render_frame.h"
#include "game/shell/render_surfaces.h"
#include "game/shell/shell_globals.h"
#include "game/shell/startup.h"
#include "game/world/archives.h"
#include "game/world/camera_zone.h"
#include "game/world/collision.h"
#include "game/world/decor.h"
#include "game/world/game_camera.h"
#include "game/world/game_light.h"
#include "game/world/map_ombre.h"
#include "game/world/tracking.h"
#include "media/kvf6/kvf6.h"
#include "platform/directdraw.h"
#include "platform/directdraw_window.h"
#include "platform/host/backend.h"
#include "platform/host/data_path.h"
#include "platform/host/ddraw_host.h"
#include "platform/host/device_backend.h"
#include "platform/host/gl_device.h"
#include "platform/host/headless_window_backend.h"
#include "platform/host/input_queue.h"
#include "platform/host/message_box.h"
#include "platform/host/win32_window.h"
#include "tests/support/fixtures.h"
#include "tests/support/type_factory.h"
#include "tools/contentkit/decor.h"
#include "tools/contentkit/pictures.h"
#include "tools/draw_scene.h"

namespace rendertest {

using namespace Vezaziz;
using V3 = CT3DVector<float>;

inline constexpr unsigned kWidth = 160;
inline constexpr unsigned kHeight = 120;
inline constexpr const char* kDecor = "TST";

// Where the entities stand (the camera looks from the south, over the
// hero, at the pillar; the guard stands behind the pillar).
inline const V3 kHeroAt(0.0f, 0.0f, 0.0f);
inline const V3 kGuardAt(0.0f, 0.0f, 320.0f);
inline const V3 kCrateAt(-170.0f, 0.0f, 60.0f);
inline const V3 kStatueAt(190.0f, 0.0f, 120.0f);
inline const V3 kScreenAt(-120.0f, -80.0f, 0.0f);

// The decor's files, baked once for the process: its scene database, its
// shadow map and the panorama of its camera C01, as loose files that every
// archive manager reads before its archive.
inline const std::filesystem::path& DecorFolder()
{
    static const test::TempDir folder;
    static const bool baked = [] {
        namespace fs = std::filesystem;
        const fs::path& root = folder.path();
        test::WriteFile(root / "textures.txt",
                        std::string("texture sand pattern=sand size=64 colour=#d6c08e colour2=#b89a68 seed=3 tile=220\n"
                                    "texture stone pattern=stone size=64 colour=#b3a487 colour2=#6f6350 seed=11 tile=240\n"
                                    "texture dark pattern=stone size=64 colour=#857a68 colour2=#4d463b seed=13 tile=200\n"));
        test::WriteFile(root / "TST.txt",
                        std::string("decor TST place=Test name=\"Cour de test\" ground=sable\n"
                                    "sky zenith=#5d8fc9 horizon=#cfd9df ground=#a89470 clouds=0\n"
                                    "ambient Ambient level=0.45\n"
                                    "sun L01 direction=0.45,0.8,0.4 intensity=0.75\n"
                                    "shadowmap 64\n"
                                    "floor from=-600,-600 to=600,600 texture=sand\n"
                                    "wall from=-600,600 to=600,600 height=300 thickness=40 texture=stone\n"
                                    "wall from=-600,-600 to=-600,600 height=300 thickness=40 texture=stone\n"
                                    "wall from=600,-600 to=600,600 height=300 thickness=40 texture=stone\n"
                                    "box at=0,0,180 size=120,260,120 texture=dark\n"
                                    "camera C01 at=0,-240,-560 look=0,-70,200\n"
                                    "zone Z01 from=-600,-600 to=600,600\n"));
        const contentkit::Decor decor =
            contentkit::ReadDecor(root / "TST.txt", contentkit::ReadTextureLibrary(root / "textures.txt"));
        std::ostringstream db;
        Save(db, contentkit::DecorDatabase(decor));
        fs::create_directories(root / "Mesh_col");
        fs::create_directories(root / "MapOmbre");
        fs::create_directories(root / "WarpZbuf");
        test::WriteFile(root / "Mesh_col" / "col_TST.db", db.str());
        const contentkit::RayCaster solid(decor.geometry.Solid());
        test::WriteFile(root / "MapOmbre" / "lum_TST.tga", contentkit::PictureTga(contentkit::ShadowMap(decor, solid)));
        const contentkit::BakeScene scene = contentkit::DecorBakeScene(decor, solid);
        contentkit::Baker baker(scene);
        const contentkit::DecorCamera& c = decor.cameras.front();
        test::WriteFile(root / "WarpZbuf" / "wTST01.kvf", contentkit::PanoramaFile(baker.Panorama(c.position), c.position));
        return true;
    }();
    (void)baked;
    return folder.path();
}

// A box from lo to hi, its faces looking out, the texture once on each.
inline CTypeMesh Cuboid(const CTypeMaterial* material, const V3& lo, const V3& hi)
{
    drawscene::MeshBuilder b;
    for (int axis = 0; axis < 3; ++axis)
        for (const bool high : {false, true}) {
            V3 n, corners[4];
            n.iC[axis] = high ? 1.0f : -1.0f;
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            for (int k = 0; k < 4; ++k) {
                V3& p = corners[k];
                p.iC[axis] = high ? hi.iC[axis] : lo.iC[axis];
                p.iC[u] = (k == 1 || k == 2) ? hi.iC[u] : lo.iC[u];
                p.iC[v] = k >= 2 ? hi.iC[v] : lo.iC[v];
            }
            b.Quad(n, corners[0], corners[1], corners[2], corners[3]);
        }
    return b.Build(material);
}

// A flat square of side size in the plane z = 0 of its frame, facing -z.
inline CTypeMesh Square(const CTypeMaterial* material, float size)
{
    drawscene::MeshBuilder b;
    const float h = size * 0.5f;
    b.Quad(V3(0, 0, -1), V3(-h, -h, 0), V3(h, -h, 0), V3(h, h, 0), V3(-h, h, 0));
    return b.Build(material);
}

// The in-memory types, each with one element "corps" holding a mesh with a
// checker texture of its own colours.
class MeshTypes : public test::TypeFactory {
public:
    bool Build(CType& type) override
    {
        test::TypeFactory::Build(type);
        const std::string name = type.GetName();
        if (name == "heros")
            Add(type, "tex_heros", 0x7C00, 0x7FE0, 0, Cuboid(nullptr, V3(-25, -170, -15), V3(25, 0, 15)));
        else if (name == "garde")
            Add(type, "tex_garde", 0x03E0, 0x001F, 0, Cuboid(nullptr, V3(-25, -170, -15), V3(25, 0, 15)));
        else if (name == "caisse")
            Add(type, "tex_caisse", 0x5294, 0x2108, 0, Cuboid(nullptr, V3(-30, -60, -30), V3(30, 0, 30)));
        else if (name == "statue")
            Add(type, "tex_statue", 0x7FFF, 0x4210, 0, Cuboid(nullptr, V3(-20, -140, -20), V3(20, 0, 20)));
        else if (name == "ecran")
            Add(type, "tex_ecran", 0x7C1F, 0x03FF, 0, Square(nullptr, 40.0f));
        else if (name == "ombrecorps")
            Add(type, "tex_ombre", 0x0421, 0x0842, 0, Square(nullptr, 50.0f));
        return true;
    }

private:
    // Colours in 5-5-5.
    void Add(CType& type, const std::string& texture, std::uint16_t a, std::uint16_t b, std::uint32_t flag,
             CTypeMesh mesh)
    {
        CUnifiedTexture& t = type.GetTextureDatabase()[texture];
        t.Name(texture);
        CSystemMemorySurface& s = t.SystemMemorySurface();
        s.Initialize(32, 32, standardTexturePixelFormat);
        const bool r565 = standardTexturePixelFormat == CPixelFormat(CPixelFormat::r5g6b5);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const std::uint16_t c = ((x / 8) + (y / 8)) % 2 == 0 ? a : b;
                reinterpret_cast<std::uint16_t*>(s.Row(y))[x] =
                    r565 ? static_cast<std::uint16_t>((c & 0x7FE0) << 1 | (c & 0x1F)) : c;
            }
        if (showType == 1)
            MakeDeviceSurface(t, standardTexturePixelFormat, false);
        CTypeMaterial& m = type.GetMaterialDatabase()["m_" + texture];
        m.Name("m_" + texture);
        m.iFlag = flag;
        m.iTexture = &t;
        m.iDiffuse = m.iAmbient = CT4DVector<float>(1.0f, 1.0f, 1.0f, 1.0f);
        m.iSpecular = CT4DVector<float>(1.0f, 1.0f, 1.0f, 0.5f);
        mesh.iMaterials = {&m};
        iMeshes.push_back(std::move(mesh));
        CMeshElementSet& elements = type.GetElementSet();
        elements.PushBack(CTElement<CTypeMesh>(&iMeshes.back(), elements.Frame(), "corps", C3DRotation(), V3(),
                                               C3DScale(1.0f), 0));
    }

    std::list<CTypeMesh> iMeshes;
};

// A picture as 16-bit 5-5-5 pixels.
struct Screen {
    unsigned width = 0, height = 0;
    std::vector<std::uint16_t> pixels;

    std::uint16_t At(unsigned x, unsigned y) const { return pixels[std::size_t(y) * width + x]; }
    friend bool operator==(const Screen& a, const Screen& b) = default;
};

// How many pixels differ; all of them for pictures of different sizes.
inline std::size_t DifferingPixels(const Screen& a, const Screen& b)
{
    if (a.width != b.width || a.height != b.height)
        return std::max(a.pixels.size(), b.pixels.size());
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        n += a.pixels[i] != b.pixels[i];
    return n;
}

// A 16-bit uncompressed TGA as SaveTGA writes it; empty when it is not one.
inline Screen ReadTga(const std::vector<std::uint8_t>& bytes)
{
    Screen s;
    if (bytes.size() < 18 || bytes[2] != 2 || bytes[16] != 16)
        return s;
    const unsigned width = bytes[12] | bytes[13] << 8, height = bytes[14] | bytes[15] << 8;
    const std::size_t start = 18 + bytes[0];
    if (bytes.size() < start + 2 * std::size_t(width) * height)
        return s;
    const bool topFirst = (bytes[17] & 0x20) != 0;
    s.width = width;
    s.height = height;
    s.pixels.resize(std::size_t(width) * height);
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x) {
            const std::size_t i = start + 2 * (std::size_t(topFirst ? y : height - 1 - y) * width + x);
            s.pixels[std::size_t(y) * width + x] = static_cast<std::uint16_t>(bytes[i] | bytes[i + 1] << 8);
        }
    return s;
}

inline std::string ScreenTga()
{
    CDirectDrawSurface& back = CDirectDrawWindow::Surface();
    std::ostringstream out;
    back.Lock(CSurface::read, 0);
    SaveTGA(out, back);
    back.Unlock();
    return out.str();
}

// The window's surface as a picture, in the form of the TGA files.
inline Screen ReadScreen() { const std::string tga = ScreenTga(); return ReadTga(std::vector<std::uint8_t>(tga.begin(), tga.end())); }

// 8-bit channels of a 5-5-5 pixel.
inline void Channels(std::uint16_t p, int c[3])
{
    const unsigned r = (p >> 10) & 31, g = (p >> 5) & 31, b = p & 31;
    c[0] = int(r << 3 | r >> 2);
    c[1] = int(g << 3 | g >> 2);
    c[2] = int(b << 3 | b >> 2);
}

// The tolerance of the draw stages' tests: every pixel of one picture has
// one within 24 levels per channel in the 3 x 3 neighbourhood of the same
// place in the other, but for at most 2 % of them, and the mean difference
// in place stays under 20 levels.
inline ::testing::AssertionResult WithinTolerance(const Screen& a, const Screen& b)
{
    if (a.width != b.width || a.height != b.height)
        return ::testing::AssertionFailure() << "sizes differ";
    auto difference = [&](std::uint16_t p, std::uint16_t q) {
        int x[3], y[3];
        Channels(p, x);
        Channels(q, y);
        int d = 0;
        for (int i = 0; i < 3; ++i)
            d = std::max(d, std::abs(x[i] - y[i]));
        return d;
    };
    int unmatched = 0;
    double total = 0;
    for (unsigned y = 0; y < a.height; ++y)
        for (unsigned x = 0; x < a.width; ++x) {
            total += difference(a.At(x, y), b.At(x, y));
            bool match = false;
            for (int dy = -1; dy <= 1 && !match; ++dy)
                for (int dx = -1; dx <= 1 && !match; ++dx) {
                    const int u = int(x) + dx, v = int(y) + dy;
                    match = u >= 0 && v >= 0 && u < int(a.width) && v < int(a.height) &&
                            difference(a.At(x, y), b.At(unsigned(u), unsigned(v))) <= 24;
                }
            unmatched += !match;
        }
    const int pixels = int(a.width * a.height);
    if (unmatched > pixels / 50 || total / pixels >= 20.0)
        return ::testing::AssertionFailure() << unmatched << " unmatched pixels, mean difference " << total / pixels;
    return ::testing::AssertionSuccess();
}

// The display on a path, the test decor loaded and its entities in place.
class FrameTest : public ::testing::Test {
protected:
    // False when that kind of device cannot be made here.
    bool Start(host::DeviceKind kind, int display)
    {
        if (kind == host::DeviceKind::gl && !host::GlDeviceAvailable())
            return false;
        iOldRoot = host::DataRoot();
        host::SetDataRoot(DecorFolder());
        host::ClearMessageBoxHistory();
        host::ResetWindows();
        host::ResetInput();
        host::ResetDirectDrawHost();
        host::SetBackend(std::make_unique<host::HeadlessWindowBackend>(true, 1280, 1024));
        host::SelectDeviceKind(kind);
        iStarted = true;
        fullScreen = false;
        globalSound = false;
        xSize = kWidth;
        ySize = kHeight;
        UpdateViewport();
        UpdatePanoramaViewport();
        showType = display;
        InitsDisplay();
        if (standardTexturePixelFormat == CPixelFormat(CPixelFormat::r5g5b5))
            KVF6_Init_All_15(int(xPanoramaSize), int(yPanoramaSize));
        else
            KVF6_Init_All_16(int(xPanoramaSize), int(yPanoramaSize));
        for (CBigFileManager* m : {&bfDivers, &bfMusiques, &bfDialogues, &bfWarpZbuf, &bfBruitages, &bfVoix,
                                   &bfObjets3D, &bfAutomate}) {
            if (m->GetBFFile() == nullptr)
                m->Initialize(VORNBF_VERSION);
            m->LookDiskFirst(1);
        }
        InterfaceMoteur.Decors("");
        InterfaceMoteur.Mode(CInterfaceMoteur::kModeJeu);

        iTypes = std::make_unique<MeshTypes>();
        NewPerso("p_heros", "heros");
        NewPerso("p_garde", "garde");
        NewObjet("x_caisse", "caisse");
        NewObjet("x_statue", "statue");
        NewObjet("x_ecran", "ecran");
        if (!Load_decor(kDecor))
            return false;
        Put(*liste_perso->GetPersoName("p_heros"), kHeroAt);
        Put(*liste_perso->GetPersoName("p_garde"), kGuardAt);
        Put(*liste_objet->GetObjetName("x_caisse"), kCrateAt);
        CObjet& statue = *liste_objet->GetObjetName("x_statue");
        Put(statue, kStatueAt);
        statue.SetFlagFixe(true);
        CObjet& screen = *liste_objet->GetObjetName("x_ecran");
        screen.SetObjetEcran(true);
        Put(screen, kScreenAt);

        // The camera keeps the decor's view whatever it follows.
        cam_select->GetFirst()->SetFixe(1);
        zone_current = -1;
        gere_tracking(1);
        return pCamera_courante == &cam_select->Cam_moteur;
    }

    void TearDown() override
    {
        if (!iStarted)
            return;
        while (liste_perso != nullptr)
            liste_perso->Supprime(&liste_perso);
        while (liste_objet != nullptr)
            liste_objet->Supprime(&liste_objet);
        iTypes.reset();
        if (decorLoaded)
            free_decor();
        InterfaceMoteur.Decors("");
        InterfaceMoteur.Mode(0);
        liste_decor.clear();
        prefixeDecor[0] = '\0';
        refreshWarp = false;
        name_entite_tracker.clear();
        entite_track = &track_defaut;
        zone_current = -1;
        show_ombre = true;
        frameSurface.Release();
        for (CUnifiedSurface& face : panoramaSurfaces) {
            face.DirectDrawSurface().Release();
            face.SystemMemorySurface().Release();
        }
        window.Close();
        CDirectDrawWindow::cKeyboard.Release();
        CDirectDrawWindow::cMouse.Release();
        CDirectDrawInitializer::Release();
        CDirectDraw::cEnumDriverDone = false;
        host::ResetWindows();
        host::ResetDeviceKind();
        CMSWindowBase::Dispatch().Suspend();
        host::SetBackend(nullptr);
        showType = 0;
        xSize = 640;
        ySize = 480;
        UpdateViewport();
        UpdatePanoramaViewport();
        host::SetDataRoot(iOldRoot);
    }

    // One frame's drawing as the frame loop runs it in play mode.
    static void Frame()
    {
        RenderWarp();
        Render3D();
        PreRender3D();
    }
    // The frame that bakes the panorama and prepares the entities, then one
    // whole frame, the characters lit as if they had stood in the sun a
    // while.
    static void DrawScene()
    {
        for (CPerso* p = liste_perso->GetFirst(); p != nullptr; p = p->GetNext())
            p->indice_light = 100.0f;
        Frame();
        Frame();
    }

    static CPerso& Perso(const char* name) { return *liste_perso->GetPersoName(name); }
    static CObjet& Objet(const char* name) { return *liste_objet->GetObjetName(name); }

private:
    static void NewPerso(const char* name, const char* type)
    {
        new CPerso(&liste_perso, &liste_type, name, type, true);
    }
    static void NewObjet(const char* name, const char* type)
    {
        new CObjet(&liste_objet, &liste_type, name, type, true, true);
    }
    template <class Entity>
    static void Put(Entity& e, const V3& at)
    {
        e.SetNameDecor(kDecor);
        e.SetActif(true);
        e.SetPresent(true);
        C3DFrame f;
        f.Translation(C3DFrame::World(), at);
        e.Place(f);
    }

    std::unique_ptr<MeshTypes> iTypes;
    std::filesystem::path iOldRoot;
    bool iStarted = false;
};

} // namespace rendertest
