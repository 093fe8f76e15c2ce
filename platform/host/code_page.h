// Multi-byte code pages of the text: 1252 for Western text, and the double-
// byte pages of the four East Asian character sets (932 Shift-JIS, 936
// GB2312, 949 KS C 5601, 950 Big5), as the Win32 calls step through them.
#pragma once

#include "platform/host/win32_types.h"

// Code page 0 (the system's ANSI page) is 1252 here.
BOOL IsDBCSLeadByteEx(UINT codePage, BYTE byte);
// The next character, or p itself at the terminating zero.
LPSTR CharNextExA(WORD codePage, LPCSTR p, DWORD flags);
// The character before p, found by stepping forward from start; start when
// p is at or before it.
LPSTR CharPrevExA(WORD codePage, LPCSTR start, LPCSTR p, DWORD flags);

namespace host {

// The code page of a font's character set.
UINT CodePageOfCharset(BYTE charset);

// The Unicode character of one character of a code page: a byte, or
// lead << 8 | trail for a double-byte character. U+FFFD when it has none.
char32_t DecodeCharacter(UINT codePage, unsigned code);

} // namespace host
