// The 3-D menu's pages and their elements. An element is an object of the
// menu scene that the pointer hovers and clicks: its model, its number
// (also its interface text and its click zone), what a click does (another
// page, a function), the texture shown under the pointer, and how its text
// is placed and coloured. A page also says where the menu camera looks.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/vector.h"
#include "engine/core/viewport.h"

using MenuAction = void (*)();

class PageMenu_Element {
public:
    // With a model name the object "x_" + name is made in the scene,
    // without collisions, present and active.
    explicit PageMenu_Element(std::string dbName);
    ~PageMenu_Element() = default;
    PageMenu_Element(const PageMenu_Element&) = delete;
    PageMenu_Element& operator=(const PageMenu_Element&) = delete;

    const std::string& GetObj3D_name() const { return Obj3D_name; }
    void SetObj3D_name(std::string name) { Obj3D_name = std::move(name); }
    void SetClick_GotoMenu(long page) { Click_GotoMenu = static_cast<std::int32_t>(page); }
    void SetClickable(bool clickable) { isClickable = clickable; }
    bool IsClickable() const { return isClickable; }
    void SetSecondaryText(long zone, long id)
    {
        SecondaryText_Zone = static_cast<std::int32_t>(zone);
        SecondaryText_Id = static_cast<std::int32_t>(id);
    }
    // The hover texture: the file name format (one "%02d") and the map
    // shown under the pointer (0: none).
    void SetActivationMap(const char* format, long n)
    {
        GeneriqueMapName = format;
        NumMapActivated = static_cast<std::int32_t>(n);
    }
    void SetPosition(float x, float y, float z)
    {
        AbsX = x;
        AbsY = y;
        AbsZ = z;
    }
    void SetTextPlacement(std::int32_t flag, std::int32_t dx, std::int32_t dy)
    {
        TextCenterFlag = flag;
        TextCenterDx = dx;
        TextCenterDy = dy;
    }
    // Places the scene object at the camera position plus the element's
    // offset; nothing when the scene has no such object.
    void RecalcPosition();

    std::string Obj3D_nameDB;
    std::int32_t IdTexte = 0;
    std::int32_t Click_GotoMenu = 0;
    MenuAction Click_Fonction = nullptr;
    std::int32_t NumZoneClic = 0;
    float AbsX = 0.0f, AbsY = 0.0f, AbsZ = 0.0f;
    bool IsDisabled = false;
    bool IsTextPositionValid = false;
    std::int32_t TextPositionX = 0, TextPositionY = 0;
    Vezaziz::CViewport ZoneClicViewPort;
    bool IsZoneClicValid = false;
    PageMenu_Element* next = nullptr;
    std::string GeneriqueMapName;
    std::int32_t NumMapActivated = 0;
    std::int32_t TextCenterFlag = 0;
    std::int32_t TextCenterDx = 0, TextCenterDy = 0;
    std::uint8_t TextR = 0, TextG = 0, TextB = 0;
    std::int32_t SecondaryText_Zone = 0;
    std::int32_t SecondaryText_Id = 0;
    std::string Obj3D_name;
    bool isClickable = true;

    static const std::string strVide;
};

class PageMenu {
public:
    explicit PageMenu(long id) : IdTextePageName(static_cast<std::int32_t>(id)) {}
    ~PageMenu();
    PageMenu(const PageMenu&) = delete;
    PageMenu& operator=(const PageMenu&) = delete;

    // A page appended at the end of MenuList.
    static PageMenu* AddPageMenu(long id);
    // Appended at the end of the page; the first becomes the tracked one.
    PageMenu_Element* AddElement(std::string name, long idTexte, MenuAction callback);

    void SetTrackedElement(PageMenu_Element* element) { TrackedElement = element; }
    void SetTrackedZone(long zone) { TrackedZone = static_cast<std::int32_t>(zone); }
    long GetTrackedZone() const { return TrackedZone; }

    static PageMenu* PageMenu_GetFirst() { return MenuList; }
    static void PageMenu_SetCurrent(PageMenu* page) { CurrentPage = page; }
    static PageMenu* PageMenu_GetCurrent() { return CurrentPage; }
    static void PageMenu_SetCameraPosition(const Vezaziz::CT3DVector<float>& v) { vecCam = v; }
    static const Vezaziz::CT3DVector<float>& PageMenu_GetCameraPosition() { return vecCam; }
    // The first element of that number, pages and elements in list order.
    static PageMenu_Element* FindElementByIdTexte(long id);
    // Removes every element's scene object, then deletes every page of
    // MenuList with its elements.
    static void DeleteAll();

    std::int32_t IdTextePageName;
    PageMenu_Element* elements = nullptr;
    PageMenu_Element* TrackedElement = nullptr;
    PageMenu* next = nullptr;
    std::int32_t TrackedZone = 0;

    static PageMenu* MenuList;
    static PageMenu* CurrentPage;
    static Vezaziz::CT3DVector<float> vecCam;
};

// Colour and state of elements found by number; the colour functions log
// "SetElementTextColor(%d) non trouvé" when no element has it.
void SetElementTextColor(long id, std::uint8_t r, std::uint8_t g, std::uint8_t b);
// (255, 160, 160), disabled.
void DisableElement(long id);
// White, enabled and clickable.
void EnableElement(long id);
void SetElementClickable(long id, bool clickable);
// Map n of a hover texture on a scene object: the object's earlier swaps
// are forgotten, then format(0) shows as format(n); n = 0 puts the base
// texture back.
void Interface3D_SetMap(const char* object, const char* format, long n);
