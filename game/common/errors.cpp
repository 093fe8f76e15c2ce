#include "game/common/errors.h"

#include <cstdio>
#include <string>
#include <unistd.h>

#include "platform/host/backend.h"
#include "platform/host/debug_output.h"
#include "platform/host/message_box.h"

CErrors* Cerr = nullptr;

namespace {

constexpr UINT kSystemModal = 0x1000;

} // namespace

void CErrors::OutDebug(char* text, int number)
{
    char line[32];
    std::snprintf(line, sizeof line, "%u \n", static_cast<unsigned>(number));
    OutputDebugStringA(text);
    OutputDebugStringA(line);
}

void CErrors::Errors(char* caption, char* text)
{
    const int answer = MessageBoxA(nullptr, text, caption, MB_OKCANCEL | kSystemModal);
    // A worker's box is answered OK by the stand-in; only the main thread
    // may end the process. Nothing is held in buffers the exit would lose:
    // the logs are closed after every line, and standard output is flushed.
    if (answer == IDCANCEL && host::IsMainThread()) {
        std::fflush(nullptr);
        _exit(0);
    }
}

void C_CreateErrorsObj() { Cerr = new CErrors; }

void C_DeleteErrorsObj()
{
    delete Cerr;
    Cerr = nullptr;
}

void C_OutDebug(char* text, int number)
{
    if (Cerr != nullptr)
        Cerr->OutDebug(text, number);
}

void C_Erreur(char* caption, char* text)
{
    if (Cerr != nullptr)
        Cerr->Errors(caption, text);
}
