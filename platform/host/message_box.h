// Message boxes. Headless, or on any thread but the main one, a box is
// logged and answered at once with its default button; with a window system
// the installed presenter (the SDL backend) shows it.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/host/win32_types.h"

inline constexpr UINT MB_OK = 0x00000000;
inline constexpr UINT MB_OKCANCEL = 0x00000001;
inline constexpr UINT MB_YESNOCANCEL = 0x00000003;
inline constexpr UINT MB_YESNO = 0x00000004;
inline constexpr UINT MB_ICONHAND = 0x00000010;
inline constexpr UINT MB_ICONERROR = MB_ICONHAND;
inline constexpr UINT MB_ICONSTOP = MB_ICONHAND;
inline constexpr UINT MB_ICONQUESTION = 0x00000020;
inline constexpr UINT MB_ICONEXCLAMATION = 0x00000030;
inline constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
inline constexpr UINT MB_ICONINFORMATION = 0x00000040;
inline constexpr UINT MB_TOPMOST = 0x00040000;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

int MessageBoxA(HWND window, LPCSTR text, LPCSTR caption, UINT type);

namespace host {

struct MessageBoxRecord {
    std::string caption;
    std::string text;
    UINT type;
    int answer;
};

// Shows a box and returns the button pressed. Installed by a backend that
// can show boxes; called on the main thread only.
using MessageBoxPresenter = std::function<int(const char* text, const char* caption, UINT type)>;
void SetMessageBoxPresenter(MessageBoxPresenter presenter);

// The answer a box gets when nobody can press a button: its first button.
int DefaultMessageBoxAnswer(UINT type);

// The boxes shown or answered in this process, oldest first (for tests):
// the most recent kMessageBoxHistoryLimit of them, so that a game that
// keeps reporting the same fault for hours does not keep every report.
inline constexpr std::size_t kMessageBoxHistoryLimit = 256;
std::vector<MessageBoxRecord> MessageBoxHistory();
void ClearMessageBoxHistory();

} // namespace host
