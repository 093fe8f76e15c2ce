// The 3-D menu's content, built once at its first start with the entity
// lists emptied, so that the objects made here form the menu's scene: the
// pages and their elements, the pointer and text-frame sprites, the click
// zones and the menu's one light.
#include <string>

#include "game/common/archives.h"
#include "game/common/log.h"
#include "game/ui/interface3d.h"
#include "game/ui/interface3d_state.h"
#include "game/ui/interface_dispatcher.h"
#include "game/ui/menu_languages.h"
#include "game/ui/menu_options.h"
#include "game/ui/menu_pages.h"
#include "game/ui/menu_saves.h"
#include "game/ui/menu_text.h"
#include "game/ui/menu_zones.h"
#include "game/world/game_light.h"

namespace {

constexpr long kLabel = -1;  // goto column "label": not clickable
// This page is created without elements, so while it is the current one no click zone leads to an
// element.
constexpr long kDisabledPage = 813;

// One element as BuildPages reads it. A label uses the model, number and callback columns; its row
// is left before the columns after those are read.
struct ElementRow {
    // The names are 8-bit text. Where a hex escape is followed by a letter that is itself a hex
    // digit, the literal is split in two, because "\xe9d" would be read as one escape.
    const char* model;
    long number;
    long gotoPage;  // 0 none, kLabel for a label
    MenuAction callback;
    const char* hover;
    long activation;
    int textFlag, textDx, textDy;
    long secondaryZone, secondaryId;
};

// The element lists own nothing. Their arrays live as long as kPages because they are
// brace-initialised with it at namespace scope; a row made from a shorter-lived list would be left
// pointing at dead storage.
struct PageRow {
    long number;
    long trackedZone;
    std::initializer_list<ElementRow> elements;
};

// Page 101: the main page; 201 saved games; 401 sound options; 501
// credits; 601 display options.
const PageRow kPages[] = {
    {101,
     901,
     {
         {"i_nvpt", 102, 0, FnAct_NewGame, "i_nvpt%02d.TGA", 1, 20, 0, 0, 0, 0},
         {"i_sauv", 103, 201, nullptr, "i_sauv%02d.TGA", 1, 21, 0, 0, 0, 0},
         {"i_coau", 104, 401, nullptr, "i_coau%02d.TGA", 1, 21, 0, 0, 0, 0},
         {"i_covi", 108, 601, nullptr, "i_covi%02d.TGA", 1, 21, 0, 0, 0, 0},
         {"i_cr\xe9" "d", 105, 501, nullptr, "i_cr\xe9" "d%02d.TGA", 1, 21, 0, 0, 0, 0},
         {"i_retj", 109, 0, FnAct_BackToGame, "i_retj%02d.TGA", 1, 25, 0, 0, 0, 0},
         {"i_quit", 106, 0, FnAct_Quit, "i_quit%02d.TGA", 10, 25, 0, 0, 0, 0},
     }},
    {201,
     902,
     {
         {"i_cha", 202, 0, FnAct_LoadGame, "i_cha%02d.TGA", 1, 33, 0, 0, 0, 0},
         {"i_sau", 203, 0, FnAct_SaveGame, "i_sau%02d.TGA", 1, 33, 0, 0, 0, 0},
         {"i_del", 207, 0, FnAct_DeleteGame, "i_del%02d.TGA", 1, 33, 0, 0, 0, 0},
         {"i_ret3", 206, 101, nullptr, "i_ret3%02d.TGA", 1, 33, 0, 0, 0, 0},
     }},
    {401,
     904,
     {
         {"i_mus", 803, kLabel, nullptr, nullptr, 0, 0, 0, 0, 0, 0},
         {"i_brui", 804, kLabel, nullptr, nullptr, 0, 0, 0, 0, 0, 0},
         {"i_dial", 805, kLabel, nullptr, nullptr, 0, 0, 0, 0, 0, 0},
         {"i_reta", 411, 101, nullptr, "i_reta%02d.TGA", 1, 2, 0, 0, 0, 0},
         {"i_sph10", 406, 0, FnAct_DialogueVolumeUp, "i_sph%02d.TGA", 1, 33, 0, 0, 405, 405},
         {"i_sph03", 407, 0, FnAct_DialogueVolumeDown, "i_sph%02d.TGA", 1, 2, 0, 50, 405, 405},
         {"i_sph09", 409, 0, FnAct_MusicVolumeUp, "i_sph%02d.TGA", 1, 33, 0, 0, 408, 408},
         {"i_sph02", 410, 0, FnAct_MusicVolumeDown, "i_sph%02d.TGA", 1, 2, 0, 50, 408, 408},
         {"i_sph08", 403, 0, FnAct_SoundsVolumeUp, "i_sph%02d.TGA", 1, 33, 0, 0, 402, 402},
         {"i_sph01", 404, 0, FnAct_SoundsVolumeDown, "i_sph%02d.TGA", 1, 2, 0, 50, 402, 402},
         {"i_sttr", 808, kLabel, nullptr, nullptr, 0, 0, 0, 0, 0, 0},
         {"i_sph11", 414, 0, FnAct_SubtitlesOn, "i_sph%02d.TGA", 1, 33, 0, 0, 0, 0},
         {"i_sph04", 415, 0, FnAct_SubtitlesOff, "i_sph%02d.TGA", 1, 2, 0, 50, 0, 0},
         {"i_sph07", 418, 0, FnAct_LangDown, "i_sph%02d.TGA", 1, 26, 0, 10, 416, 416},
         {"i_sph14", 417, 0, FnAct_LangUp, "i_sph%02d.TGA", 1, 57, 0, 0, 416, 416},
         {"i_langue", 416, kLabel, nullptr, nullptr, 0, 0, 0, 0, 0, 0},
     }},
    {501,
     905,
     {
         {"i_retc", 502, 101, FnAct_BackOption_CM, "i_retc%02d.TGA", 1, 0, 0, 0, 0, 0},
     }},
    {601,
     906,
     {
         {"i_acc", 806, kLabel, nullptr, nullptr, 0, 0, 0, 0, 0, 0},
         {"i_sph05", 610, 0, FnAct_HardAccelerationOff, "i_sph%02d.TGA", 1, 2, 0, 50, 0, 0},
         {"i_sph12", 609, 0, FnAct_HardAccelerationOn, "i_sph%02d.TGA", 1, 33, 0, 0, 0, 0},
         {"i_aff", 807, kLabel, nullptr, nullptr, 0, 0, 0, 0, 0, 0},
         {"i_sph13", 605, 0, FnAct_ResolutionUp, "i_sph%02d.TGA", 1, 33, 0, 0, 602, 602},
         {"i_sph06", 606, 0, FnAct_ResolutionDown, "i_sph%02d.TGA", 1, 2, 0, 50, 602, 602},
         {"i_retv", 611, 101, nullptr, "i_retv%02d.TGA", 1, 26, 0, 10, 0, 0},
     }},
};

// Turns the table into pages. The row "i_ret3", for example, becomes element 206 of page 201 with
// no callback, and a click on it goes to page 101.
void BuildPages()
{
    for (const PageRow& row : kPages) {
        PageMenu* page = PageMenu::AddPageMenu(row.number);
        page->SetTrackedZone(row.trackedZone);
        for (const ElementRow& e : row.elements) {
            PageMenu_Element* element = page->AddElement(e.model, e.number, e.callback);
            // The label value -1 must not reach SetClick_GotoMenu: Click takes a non-zero
            // Click_GotoMenu for a page number and would try to open page -1.
            if (e.gotoPage == kLabel) {
                element->SetClickable(false);
                continue;
            }
            // A 0 is passed on as it is and means that a click keeps the page; such an element
            // acts through its callback.
            element->SetClick_GotoMenu(e.gotoPage);
            if (e.hover != nullptr)
                element->SetActivationMap(e.hover, e.activation);
            element->SetTextPlacement(e.textFlag, e.textDx, e.textDy);
            // The two buttons of one setting name the same pair: 406 and 407, dialogue volume up
            // and down, both give 405. A zone of 0 means no secondary text.
            if (e.secondaryZone != 0)
                element->SetSecondaryText(e.secondaryZone, e.secondaryId);
        }
    }
}

void MakeMenuLight()
{
    if (listLight != nullptr)
        Log("ERROR : listLight non NULL dans Interface3D_InitOnce()");
    // The head is null when it is handed to CGLight, whatever the check above found; lights that
    // were still in the list are not freed here.
    listLight = nullptr;
    auto* l = new CGLight(listLight);
    l->SetName("Ambient");
    l->SetNum(0);
    Vezaziz::CLight& light = l->GetLight();
    light.Flag(Vezaziz::CLight::ambient);
    const Vezaziz::CT4DVector<float> white(1.0f, 1.0f, 1.0f, 1.0f);
    light.Ambient(white);
    light.Diffuse(white);
    light.Specular(white);
    light.ConstantAttenuation(1.0f);
    light.LinearAttenuation(1.0f);
    light.QuadraticAttenuation(1.0f);
    light.CutOff(0.785f);
    light.Exponent(1.0f);
    l->SetColorDiffuseOrigine(Vezaziz::CRGBAColor(255, 255, 255, 255));
    l->SetActif(1);
}

} // namespace

// Fills the globals that the frame code works on: the page list, the current page, the sprites and
// the zones. The pages come first because the search for page 101 walks the finished list.
void Interface3D_InitOnce()
{
    BuildPages();
    // DisableMenus makes this page current while the confirmation box is open. It has a number of
    // its own, 813, which no row of kPages uses, so looking up a real page does not find it.
    DisabledMenu = PageMenu::AddPageMenu(kDisabledPage);
    // CurrentPage is set directly, without SetCurrentMenu. The variable current_menu is therefore
    // not touched, and while it is 0 the first call of SetCurrentMenu takes its view at once
    // instead of turning to it.
    for (PageMenu* page = PageMenu::MenuList; page != nullptr; page = page->next)
        if (page->IdTextePageName == 101)
            PageMenu::CurrentPage = page;

    I3dText_DefineSprInfos(&pSpr_Ecr);
    Interface3D_LoadSprBank("mouse.spr", bufferSprInterface3D);
    I3dText_LoadSprites();

    const std::string zones = std::string(Path_DiversHD) + "in0001.zon";
    // Both halves of the menu need this list: the frame code looks up the zone under the pointer
    // in it, and also the zone whose centre a page turns the camera to.
    ZonesInterface3D = UseZ3d_import_zones(zones.c_str());

    MakeMenuLight();
    interface3D_MiseAJourVolumesAndGFX();
}
