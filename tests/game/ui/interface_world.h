// What the in-game interface tests and the inventory benchmark draw on: the
// demo data's archives (the data folder holds them), the display brought up
// headless on the software path as start-up brings it up, the sprite and
// text libraries with two fonts, a demo decor loaded with its camera, and
// object types built in memory: rings of a chosen number of triangles with
// a checker texture of their own colours. No test framework here.
#pragma once

#include <cmath>
#include <cstdint>
#include <list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/tga.h"
#include "game/common/archives.h"
#include "game/common/device_choice.h"
#include "game/common/fonts.h"
#include "game/common/shell_globals.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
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
#include "game/world/lieux.h"
#include "game/world/recherche_chemin.h"
#include "game/world/trigger.h"
#include "media/kvf6/kvf6.h"
#include "media/sprites/spr_bigfile.h"
#include "media/sprites/spr_library.h"
#include "platform/directdraw.h"
#include "platform/directdraw_window.h"
#include "platform/host/backend.h"
#include "platform/host/data_path.h"
#include "platform/host/ddraw_host.h"
#include "platform/host/device_backend.h"
#include "platform/host/gdi_font.h"
#include "platform/host/headless_window_backend.h"
#include "platform/host/input_queue.h"
#include "platform/host/message_box.h"
#include "platform/host/win32_window.h"
#include "tools/draw_scene.h"

namespace uitest {

using namespace Vezaziz;
using V3 = CT3DVector<float>;

// The display of a size on the software path over the data of the data
// folder, its general, dialogue, 3-D object, automaton and panorama archives
// open, the places read.
class DemoDisplay {
public:
    DemoDisplay(unsigned width, unsigned height)
    {
        host::ClearMessageBoxHistory();
        host::ResetWindows();
        host::ResetInput();
        host::ResetDirectDrawHost();
        host::SetBackend(std::make_unique<host::HeadlessWindowBackend>(true, 1280, 1024));
        host::SelectDeviceKind(host::DeviceKind::none);
        fullScreen = false;
        globalSound = false;
        xSize = width;
        ySize = height;
        UpdateViewport();
        UpdatePanoramaViewport();
        showType = 0;
        InitsDisplay();
        KVF6_Init_All_16(int(xPanoramaSize), int(yPanoramaSize));
        for (CBigFileManager* m : {&bfDivers, &bfDialogues, &bfObjets3D, &bfAutomate, &bfWarpZbuf}) {
            if (m->IsOpen())
                m->Close();
        }
        OpenBigFile(bfDivers, "Divers.bf");
        OpenBigFile(bfDialogues, "Dialogue.bf");
        OpenBigFile(bfObjets3D, "Objets3D.bf");
        OpenBigFile(bfAutomate, "Automate.bf");
        OpenBigFile(bfWarpZbuf, "WarpZbuf.bf");
        const CPixelFormat& format = CDirectDrawWindow::Surface().PixelFormat();
        sSprVideo = format == CPixelFormat(CPixelFormat::r5g5b5) ? SPR_VIDEO{1, 10, 3, 5, 3, 0, 3}
                                                                 : SPR_VIDEO{0, 11, 3, 5, 2, 0, 3};
        Spr_Init(SPR_VERSION, &sSprVideo, nullptr);
        Spr_FileFonction(BigFileSpriteOpen, BigFileSpriteRead, BigFileSpriteClose,
                         reinterpret_cast<std::intptr_t>(&bfDivers));
        tmgr.Initialize(VORNTD_VERSION);
        for (int i = 0; i < 2; ++i) {
            iOldFonts[i] = hFont[i];
            hFont[i] = CreateFontA(i == 0 ? 18 : 16, 0, 0, 0, 500, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 4, 0, "Arial");
        }
        delete pCLieux;
        pCLieux = new CLieux("lieux.txt");
        InterfaceMoteur.Mode(CInterfaceMoteur::kModeJeu);
    }
    ~DemoDisplay()
    {
        while (liste_perso != nullptr)
            liste_perso->Supprime(&liste_perso);
        while (liste_objet != nullptr)
            liste_objet->Supprime(&liste_objet);
        if (decorLoaded)
            free_decor();
        // The place's triggers and waypoints outlive its decor, as in a game.
        while (liste_trigger != nullptr)
            liste_trigger->Supprime(liste_trigger);
        RechercheChemin.ErasePath();
        liste_decor.clear();
        delete pCLieux;
        pCLieux = nullptr;
        InterfaceMoteur.Decors("");
        InterfaceMoteur.Mode(0);
        prefixeDecor[0] = '\0';
        refreshWarp = false;
        name_entite_tracker.clear();
        entite_track = &track_defaut;
        zone_current = -1;
        for (int i = 0; i < 2; ++i) {
            DeleteObject(hFont[i]);
            hFont[i] = iOldFonts[i];
        }
        Spr_Release();
        for (CBigFileManager* m : {&bfDivers, &bfDialogues, &bfObjets3D, &bfAutomate, &bfWarpZbuf})
            if (m->IsOpen())
                m->Close();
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
        xSize = 640;
        ySize = 480;
        UpdateViewport();
        UpdatePanoramaViewport();
    }
    DemoDisplay(const DemoDisplay&) = delete;
    DemoDisplay& operator=(const DemoDisplay&) = delete;

    // The decor with its first camera fixed on its view.
    static bool LoadDecor(const char* code)
    {
        if (!Load_decor(code) || cam_select == nullptr)
            return false;
        cam_select->GetFirst()->SetFixe(1);
        zone_current = -1;
        gere_tracking(1);
        return true;
    }

    // One frame's drawing as the frame loop runs it.
    static void Frame()
    {
        RenderWarp();
        Render3D();
        PreRender3D();
    }

    static std::string ScreenTga()
    {
        CDirectDrawSurface& back = CDirectDrawWindow::Surface();
        std::ostringstream out;
        back.Lock(CSurface::read, 0);
        SaveTGA(out, back);
        back.Unlock();
        return out.str();
    }

private:
    HFONT iOldFonts[2] = {};
};

// Object types whose one element holds a ring of about `triangles`
// triangles lying across y, with a checker texture; its colours come from
// the type's name.
class RingTypes : public CTypeSource {
public:
    explicit RingTypes(int triangles) : iTriangles(triangles), iPrevious(SetTypeSource(this)) {}
    ~RingTypes() override { SetTypeSource(iPrevious); }
    RingTypes(const RingTypes&) = delete;
    RingTypes& operator=(const RingTypes&) = delete;

    bool Build(CType& type) override
    {
        CStateAutomata& automata = type.GetCStateAutomata();
        automata.Insert("pause", AnimationState()).first->second.Insert(0, "pause");
        type.SetInitialState("pause");
        if (type.GetKind() != CType::objet)
            return true;
        std::uint32_t h = 2166136261u;
        for (const char* c = type.GetName(); *c != 0; ++c)
            h = (h ^ static_cast<unsigned char>(*c)) * 16777619u;
        const std::string name = type.GetName();
        CUnifiedTexture& t = type.GetTextureDatabase()["tex_" + name];
        t.Name("tex_" + name);
        CSystemMemorySurface& s = t.SystemMemorySurface();
        s.Initialize(32, 32, standardTexturePixelFormat);
        const std::uint16_t a = drawscene::Rgb565(int(h & 255), int((h >> 8) & 255), int((h >> 16) & 255));
        const std::uint16_t b = drawscene::Rgb565(240, 220, 160);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                reinterpret_cast<std::uint16_t*>(s.Row(y))[x] = ((x / 8) + (y / 8)) % 2 == 0 ? a : b;
        CTypeMaterial& m = type.GetMaterialDatabase()["m_" + name];
        m.Name("m_" + name);
        m.iTexture = &t;
        m.iDiffuse = m.iAmbient = CT4DVector<float>(1.0f, 1.0f, 1.0f, 1.0f);
        m.iSpecular = CT4DVector<float>(1.0f, 1.0f, 1.0f, 0.5f);
        // rings × sides × 2 triangles.
        const int sides = 10;
        const int rings = std::max(3, iTriangles / (2 * sides));
        const float radius = 12.0f + float(h % 5), thickness = 4.0f + float((h >> 3) % 4);
        iMeshes.push_back(drawscene::Torus(&m, radius, thickness, rings, sides));
        CMeshElementSet& elements = type.GetElementSet();
        elements.PushBack(CTElement<CTypeMesh>(&iMeshes.back(), elements.Frame(), "corps",
                                               C3DRotation(V3(1.0f, 0.0f, 0.0f), float(h % 7) * 0.3f), V3(),
                                               C3DScale(1.0f), 0));
        return true;
    }

private:
    int iTriangles;
    CTypeSource* iPrevious;
    std::list<CTypeMesh> iMeshes;
};

// The hero, absent and inactive so that its type is never bound, carrying
// new objects of those types (named x_<type><n>), in bag order.
inline CPerso& HeroWith(const std::vector<std::string>& types)
{
    CPerso* hero = new CPerso(&liste_perso, &liste_type, "p_hex", "hex", true);
    int n = 0;
    for (const std::string& type : types) {
        const std::string name = "x_" + type + std::to_string(n++);
        CObjet* o = new CObjet(&liste_objet, &liste_type, name.c_str(), type.c_str(), true, true);
        o->SetDans_inventaire(true);
        *o->GetPorteur() = hero;
        hero->GetInventaire().push_back(o);
    }
    return *hero;
}

} // namespace uitest
