/*
 * Keeps the menu as a linked list of pages, each owning a linked list of elements, and lets other
 * code reach an element by its number whatever page it is on. Creating a named element also
 * creates its scene object, but deleting the element does not remove that object. DeleteAll is
 * therefore the way to clear the menu, since it removes the objects before the pages.
 */
#include "game/ui/menu_pages.h"

#include <cstdio>

#include "engine/core/frame.h"
#include "game/common/log.h"
#include "game/entities/objet.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_texture_maps.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_entities.h"

PageMenu* PageMenu::MenuList = nullptr;
PageMenu* PageMenu::CurrentPage = nullptr;
Vezaziz::CT3DVector<float> PageMenu::vecCam(0.0f, 0.0f, 0.0f);
const std::string PageMenu_Element::strVide;

namespace {

// The file name of map n: the format's "%02d" replaced by n in two digits.
std::string MapFileName(const char* format, long n)
{
    // A null format counts as empty, and a format without "%02d" comes back unchanged. With
    // "i_mus%02d.TGA", n = 7 gives "i_mus07.TGA".
    std::string name = format != nullptr ? format : "";
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02ld", n);
    if (const std::size_t at = name.find("%02d"); at != std::string::npos)
        name.replace(at, 4, digits);
    return name;
}

PageMenu_Element* FoundForColour(long id)
{
    PageMenu_Element* element = PageMenu::FindElementByIdTexte(id);
    if (element == nullptr)
        Log("SetElementTextColor(%ld) non trouv\xe9", id);
    return element;
}

} // namespace

PageMenu_Element::PageMenu_Element(std::string dbName) : Obj3D_nameDB(std::move(dbName))
{
    // An element without a model keeps an empty Obj3D_name, which RecalcPosition and DeleteAll
    // test before touching the scene.
    if (Obj3D_nameDB.empty())
        return;
    Obj3D_name = "x_" + Obj3D_nameDB;
    NouvelObjet(Obj3D_name, Obj3D_nameDB, true, false, true, false, true, false);
    StopCollision(Obj3D_name);
    if (CObjet* objet = IsObjet(Obj3D_name))
        objet->SetPresent(true);
    Active(Obj3D_name);
}

void PageMenu_Element::RecalcPosition()
{
    CObjet* objet = Obj3D_name.empty() ? nullptr : IsObjet(Obj3D_name);
    if (objet == nullptr)
        return;
    Vezaziz::C3DFrame frame(Vezaziz::C3DFrame::World());
    // The offset is added to the camera position at this moment only, so the call must be repeated
    // after vecCam or the offset changes.
    frame.Translation(Vezaziz::C3DFrame::World(), Vezaziz::CT3DVector<float>(AbsX, AbsY, AbsZ) + PageMenu::vecCam);
    objet->Place(frame);
}

PageMenu::~PageMenu()
{
    for (PageMenu_Element* e = elements; e != nullptr;) {
        // The link is read before the delete, as it is gone afterwards.
        PageMenu_Element* following = e->next;
        delete e;
        e = following;
    }
}

PageMenu* PageMenu::AddPageMenu(long id)
{
    auto* page = new PageMenu(id);
    // The slot is the pointer to fill, either the list head or the last page's link, so an empty
    // list needs no special case.
    PageMenu** slot = &MenuList;
    while (*slot != nullptr)
        slot = &(*slot)->next;
    *slot = page;
    return page;
}

PageMenu_Element* PageMenu::AddElement(std::string name, long idTexte, MenuAction callback)
{
    auto* element = new PageMenu_Element(std::move(name));
    PageMenu_Element** slot = &elements;
    while (*slot != nullptr)
        slot = &(*slot)->next;
    *slot = element;
    if (TrackedElement == nullptr)
        TrackedElement = element;
    element->IdTexte = element->NumZoneClic = static_cast<std::int32_t>(idTexte);
    element->Click_Fonction = callback;
    return element;
}

PageMenu_Element* PageMenu::FindElementByIdTexte(long id)
{
    // Searches every page, not just the current one, so with a duplicate number on two pages the
    // earlier page's element is found.
    for (PageMenu* page = MenuList; page != nullptr; page = page->next)
        for (PageMenu_Element* e = page->elements; e != nullptr; e = e->next)
            if (e->IdTexte == id)
                return e;
    return nullptr;
}

void PageMenu::DeleteAll()
{
    while (MenuList != nullptr) {
        PageMenu* page = MenuList;
        // The page leaves the list first, then its scene objects are removed while the elements
        // still hold their names. CurrentPage is cleared so that it does not point to a deleted
        // page.
        MenuList = page->next;
        for (PageMenu_Element* e = page->elements; e != nullptr; e = e->next)
            if (!e->Obj3D_name.empty())
                SupprimeObjet(e->Obj3D_name);
        if (CurrentPage == page)
            CurrentPage = nullptr;
        delete page;
    }
}

void SetElementTextColor(long id, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    if (PageMenu_Element* e = FoundForColour(id)) {
        e->TextR = r;
        e->TextG = g;
        e->TextB = b;
    }
}

void DisableElement(long id)
{
    if (PageMenu_Element* e = FoundForColour(id)) {
        e->TextR = 255;
        e->TextG = 160;
        e->TextB = 160;
        // The clickable flag is left as it was; EnableElement, in contrast, sets both flags and so
        // also undoes SetElementClickable(id, false).
        e->IsDisabled = true;
    }
}

void EnableElement(long id)
{
    if (PageMenu_Element* e = FoundForColour(id)) {
        e->TextR = e->TextG = e->TextB = 255;
        e->IsDisabled = false;
        e->isClickable = true;
    }
}

void SetElementClickable(long id, bool clickable)
{
    if (PageMenu_Element* e = PageMenu::FindElementByIdTexte(id))
        e->isClickable = clickable;
}

void Interface3D_SetMap(const char* object, const char* format, long n)
{
    const std::string name = object != nullptr ? object : "";
    const std::string shown = MapFileName(format, n);
    const std::string base = MapFileName(format, 0);
    // Must come before ChangeMap, whose source is map 0 and not the map last shown: going from 3
    // to 4 swaps 00 for 04, not 03 for 04.
    RestoreMap(name);
    ChangeMap(name, base, shown);
}
