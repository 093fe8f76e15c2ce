// The world the frame-rendering tests and the frame benchmark draw: a small
// decor baked by the content kit (a yard of sand between walls with a
// pillar, one camera, a sun that casts a shadow map), entity types built in
// memory with simple meshes, and the display brought up as start-up brings
// it up, headless, on the software path or on the 3-D device.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/db_file.h"
#include "game/common/archives.h"
#include "game/common/device_choice.h"
#include "game/common/shell_globals.h"
#include "game/entities/effects.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/texture_map.h"
#include "game/scenario/tracking.h"
#include "game/shell/panorama_prepare.h"
#include "game/shell/render_frame.h"
#include "game/shell/startup.h"
#include "game/state/interface_moteur.h"
#include "game/world/camera_update.h"
#include "game/world/camera_zone.h"
#include "game/scenario/decor_change.h"
#include "game/world/decor.h"
#include "game/world/game_camera.h"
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
#include "tests/support/scenario_harness.h"
#include "tools/contentkit/decor.h"
#include "tools/contentkit/pictures.h"
#include "tools/draw_scene.h"

namespace rendertest {

using namespace Vezaziz;
using V3 = CT3DVector<float>;

inline constexpr const char* kDecor = "TST";

// Where the entities stand: the camera looks from the south over the hero
// at the pillar; the guard stands behind the pillar.
inline const V3 kHeroAt(0.0f, 0.0f, 0.0f);
inline const V3 kGuardAt(0.0f, 0.0f, 320.0f);
inline const V3 kCrateAt(-170.0f, 0.0f, 60.0f);
inline const V3 kStatueAt(190.0f, 0.0f, 120.0f);
inline const V3 kScreenAt(-120.0f, -80.0f, 0.0f);

namespace detail {

// A folder of the process's own, removed with everything in it at exit.
class ScratchFolder {
public:
    ScratchFolder()
        : iOwner(::getpid()),
          iPath(std::filesystem::temp_directory_path() / ("meridane-frame-" + std::to_string(iOwner)))
    {
        std::filesystem::create_directories(iPath);
    }
    // Only the process that made it removes it: a death test's child that
    // ends through exit() runs this too, and the tests after it still read
    // the decor.
    ~ScratchFolder()
    {
        if (::getpid() != iOwner)
            return;
        std::error_code error;
        std::filesystem::remove_all(iPath, error);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& Path() const { return iPath; }

private:
    pid_t iOwner;
    std::filesystem::path iPath;
};

template <class Bytes>
void Write(const std::filesystem::path& file, const Bytes& bytes)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

} // namespace detail

// The decor's files, baked once for the process: its scene database, its
// shadow map and the panorama of its camera C01, as loose files that every
// archive manager reads before its archive.
inline const std::filesystem::path& DecorFolder()
{
    static const detail::ScratchFolder folder;
    static const bool baked = [] {
        const std::filesystem::path& root = folder.Path();
        detail::Write(root / "textures.txt",
                      std::string("texture sand pattern=sand size=64 colour=#d6c08e colour2=#b89a68 seed=3 tile=220\n"
                                  "texture stone pattern=stone size=64 colour=#b3a487 colour2=#6f6350 seed=11 "
                                  "tile=240\n"
                                  "texture dark pattern=stone size=64 colour=#857a68 colour2=#4d463b seed=13 "
                                  "tile=200\n"));
        detail::Write(root / "TST.txt",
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
        detail::Write(root / "Mesh_col" / "col_TST.db", db.str());
        const contentkit::RayCaster solid(decor.geometry.Solid());
        detail::Write(root / "MapOmbre" / "lum_TST.tga", contentkit::PictureTga(contentkit::ShadowMap(decor, solid)));
        const contentkit::BakeScene scene = contentkit::DecorBakeScene(decor, solid);
        contentkit::Baker baker(scene);
        const contentkit::DecorCamera& c = decor.cameras.front();
        detail::Write(root / "WarpZbuf" / "wTST01.kvf",
                      contentkit::PanoramaFile(baker.Panorama(c.position), c.position));
        return true;
    }();
    (void)baked;
    return folder.Path();
}

// A box from lo to hi, its faces looking out, the texture once on each.
inline CTypeMesh Cuboid(const V3& lo, const V3& hi)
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
    return b.Build(nullptr);
}

// A flat square of side size in the plane z = 0 of its frame, facing -z.
inline CTypeMesh Square(float size)
{
    drawscene::MeshBuilder b;
    const float h = size * 0.5f;
    b.Quad(V3(0, 0, -1), V3(-h, -h, 0), V3(h, -h, 0), V3(h, h, 0), V3(-h, h, 0));
    return b.Build(nullptr);
}

// Entity types made in memory while the object lives: each rests in one
// looping state "pause" and has the elements its kind's naming rules look
// for ("lhMbassin", "_repere_", "lhDmain" for a character, "_repere_" for
// an object), and the types named here one more, "corps", holding a mesh
// with a checker texture of two colours of its own.
class MeshTypes : public CTypeSource {
public:
    MeshTypes() : iPrevious(SetTypeSource(this)) {}
    ~MeshTypes() override { SetTypeSource(iPrevious); }
    MeshTypes(const MeshTypes&) = delete;
    MeshTypes& operator=(const MeshTypes&) = delete;

    bool Build(CType& type) override
    {
        CStateAutomata& automata = type.GetCStateAutomata();
        AnimationState still;
        still.length = 1;
        automata.Insert("pause", still).first->second.Insert(0, "pause");
        type.SetInitialState("pause");
        // The effects of the screen plate and of the mat keep their own
        // clock.
        const std::string own = type.GetName();
        type.SetScript(own != "voile" && own != "tapis");
        CMeshElementSet& elements = type.GetElementSet();
        const bool objet = type.GetKind() == CType::objet;
        const std::vector<const char*> names =
            objet ? std::vector<const char*>{"_repere_"} : std::vector<const char*>{"lhMbassin", "_repere_", "lhDmain"};
        for (const char* name : names)
            elements.PushBack(CTElement<CTypeMesh>(nullptr, elements.Frame(), name, C3DRotation(), V3(),
                                                   C3DScale(1.0f), 0));

        const std::string name = type.GetName();
        if (name == "heros")
            Add(type, 0x7C00, 0x7FE0, Cuboid(V3(-25, -170, -15), V3(25, 0, 15)));
        else if (name == "garde")
            Add(type, 0x03E0, 0x001F, Cuboid(V3(-25, -170, -15), V3(25, 0, 15)));
        else if (name == "caisse")
            Add(type, 0x5294, 0x2108, Cuboid(V3(-30, -60, -30), V3(30, 0, 30)));
        else if (name == "statue")
            Add(type, 0x7FFF, 0x4210, Cuboid(V3(-20, -140, -20), V3(20, 0, 20)));
        else if (name == "ecran")
            Add(type, 0x7C1F, 0x03FF, Square(40.0f));
        else if (name == "voile")
            // A white plate over the whole screen for the screen effects.
            Add(type, 0x7FFF, 0x7FFF, Square(1000.0f));
        else if (name == "tapis")
            // A checkered mat standing up, for effects that move textures.
            Add(type, 0x7C00, 0x001F, Square(80.0f));
        else if (name == "ombrecorps")
            Add(type, 0x0421, 0x0842, Square(120.0f));
        else if (name == "foule")
            // 1,500 faces.
            Add(type, 0x6318, 0x3DEF, drawscene::Torus(nullptr, 40.0f, 15.0f, 30, 25));
        return true;
    }

private:
    // The texture "tex_" + type name and the material "m_tex_" + type name;
    // colours in 5-5-5.
    void Add(CType& type, std::uint16_t a, std::uint16_t b, CTypeMesh mesh)
    {
        const std::string texture = std::string("tex_") + type.GetName();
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
        m.iTexture = &t;
        m.iDiffuse = m.iAmbient = CT4DVector<float>(1.0f, 1.0f, 1.0f, 1.0f);
        m.iSpecular = CT4DVector<float>(1.0f, 1.0f, 1.0f, 0.5f);
        mesh.iMaterials = {&m};
        iMeshes.push_back(std::move(mesh));
        CMeshElementSet& elements = type.GetElementSet();
        elements.PushBack(CTElement<CTypeMesh>(&iMeshes.back(), elements.Frame(), "corps", C3DRotation(), V3(),
                                               C3DScale(1.0f), 0));
    }

    CTypeSource* iPrevious;
    std::list<CTypeMesh> iMeshes;
};

// The display on a path at a screen size, the test decor loaded, the
// hero, the guard, a crate, a fixed statue and a screen object in place,
// and `crowd` more characters of 1,500 faces in rows before the pillar.
class FrameWorld {
public:
    // On the software path (display 0) or the hardware one (1, which needs
    // the OpenGL device); false when that path cannot be had here.
    bool Start(host::DeviceKind kind, int display, unsigned width, unsigned height, int crowd = 0)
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
        iOldGlobalSound = globalSound;
        globalSound = false;
        xSize = width;
        ySize = height;
        UpdateViewport();
        UpdatePanoramaViewport();
        showType = display;
        InitsDisplay();
        if (showType != display)
            return false;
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
        iStory.emplace(1, 1, 1);

        iTypes = std::make_unique<MeshTypes>();
        NewPerso("p_heros", "heros");
        NewPerso("p_garde", "garde");
        for (int i = 0; i < crowd; ++i)
            NewPerso(("p_foule" + std::to_string(i)).c_str(), "foule");
        NewObjet("x_caisse", "caisse");
        NewObjet("x_statue", "statue");
        NewObjet("x_ecran", "ecran");
        if (!Load_decor(kDecor))
            return false;
        Put(Perso("p_heros"), kHeroAt);
        Put(Perso("p_garde"), kGuardAt);
        for (int i = 0; i < crowd; ++i)
            Put(Perso(("p_foule" + std::to_string(i)).c_str()),
                V3(-250.0f + 125.0f * float(i % 5), -60.0f - 100.0f * float(i / 5), -150.0f - 60.0f * float(i / 5)));
        Put(Objet("x_caisse"), kCrateAt);
        CObjet& statue = Objet("x_statue");
        Put(statue, kStatueAt);
        statue.SetFlagFixe(true);
        CObjet& screen = Objet("x_ecran");
        screen.SetObjetEcran(true);
        Put(screen, kScreenAt);

        // The camera keeps the decor's view whatever it follows.
        cam_select->GetFirst()->SetFixe(1);
        zone_current = -1;
        gere_tracking(1);
        return pCamera_courante == &cam_select->Cam_moteur;
    }

    void Stop()
    {
        if (!iStarted)
            return;
        iStarted = false;
        CEffets::DeleteAll();
        while (liste_perso != nullptr)
            liste_perso->Supprime(&liste_perso);
        while (liste_objet != nullptr)
            liste_objet->Supprime(&liste_objet);
        // Effects keep the types of their test objects; the meshes of those
        // types go with iTypes.
        while (liste_type != nullptr)
            liste_type->Supprime(&liste_type);
        iTypes.reset();
        iStory.reset();
        if (decorLoaded)
            free_decor();
        InterfaceMoteur.Decors("");
        // Play, as the process starts: later tests step characters.
        InterfaceMoteur.Mode(CInterfaceMoteur::kModeJeu);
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
        globalSound = iOldGlobalSound;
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

protected:
    // For a fixture that brings the display and its world up its own way:
    // from here on Stop() takes them down and gives the data root back.
    void Started(const std::filesystem::path& oldRoot)
    {
        iOldRoot = oldRoot;
        iStarted = true;
    }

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
    std::optional<test::StoryAt> iStory;
    std::filesystem::path iOldRoot;
    bool iOldGlobalSound = false;
    bool iStarted = false;
};

} // namespace rendertest
