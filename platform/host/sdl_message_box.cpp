/*
 * Shows a Win32-style message box through SDL and returns the ID of the button pressed. The type
 * value is split into a button set and an icon, both texts are converted to UTF-8, and the box
 * blocks until it is answered. If SDL gives no answer, the default answer for the type is returned
 * instead. Installing the presenter routes message boxes here.
 */
#include "platform/host/sdl_message_box.h"

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "platform/host/message_box.h"

namespace host {
namespace {

// Game texts are code page 1252; SDL shows UTF-8.
std::string Utf8FromCp1252(const char* text)
{
    static constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                           0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::string out;
    // The text must not be null: its first byte is read at once.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p != 0; ++p) {
        // Only bytes 0x80 to 0x9F need the table; the others equal their Unicode number. 0xE9
        // becomes C3 A9, and 0x80 becomes 0x20AC and then E2 82 AC.
        const char16_t c = *p >= 0x80 && *p < 0xA0 ? kHigh[*p - 0x80] : static_cast<char16_t>(*p);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

int Show(const char* text, const char* caption, UINT type)
{
    std::vector<SDL_MessageBoxButtonData> buttons;
    // The low four bits choose the buttons, the next four the icon. A button set not listed gets a
    // single OK.
    const UINT kind = type & 0xF;
    const Uint32 enter = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    const Uint32 escape = SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    switch (kind) {
    case MB_OKCANCEL:
        buttons = {{enter, IDOK, "OK"}, {escape, IDCANCEL, "Cancel"}};
        break;
    case MB_YESNO:
        buttons = {{enter, IDYES, "Yes"}, {escape, IDNO, "No"}};
        break;
    case MB_YESNOCANCEL:
        // No has no key of its own: Return means Yes and Escape means Cancel.
        buttons = {{enter, IDYES, "Yes"}, {0, IDNO, "No"}, {escape, IDCANCEL, "Cancel"}};
        break;
    default:
        // The only button takes both keys, so Return and Escape both answer IDOK.
        buttons = {{enter | escape, IDOK, "OK"}};
        break;
    }
    Uint32 flags = SDL_MESSAGEBOX_INFORMATION;
    switch (type & 0xF0) {
    case MB_ICONHAND:
        flags = SDL_MESSAGEBOX_ERROR;
        break;
    case MB_ICONEXCLAMATION:
        flags = SDL_MESSAGEBOX_WARNING;
        break;
    default:
        break;
    }
    // Released so the box can take the pointer.
    SDL_SetRelativeMouseMode(SDL_FALSE);
    // Named variables, because data keeps only pointers into these strings and they must live
    // until the box closes.
    const std::string title = Utf8FromCp1252(caption);
    const std::string message = Utf8FromCp1252(text);
    const SDL_MessageBoxData data{flags, nullptr, title.c_str(), message.c_str(), static_cast<int>(buttons.size()),
                                  buttons.data(), nullptr};
    // SDL leaves a negative ID when the box is closed without a button, so that case and a failed
    // call share the default answer.
    int pressed = -1;
    if (SDL_ShowMessageBox(&data, &pressed) != 0 || pressed < 0)
        return DefaultMessageBoxAnswer(type);
    return pressed;
}

} // namespace

void InstallSdlMessageBoxPresenter() { SetMessageBoxPresenter(Show); }

} // namespace host
