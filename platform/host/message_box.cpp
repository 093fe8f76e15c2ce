/*
 * Answers message boxes through an installed presenter or with a default button, and records each
 * in a bounded history; one mutex guards both the presenter and the history.
 */
#include "platform/host/message_box.h"

#include <cstdio>
#include <deque>
#include <mutex>

#include "platform/host/backend.h"

namespace host {
namespace {

std::mutex& Mutex()
{
    static std::mutex mutex;
    return mutex;
}

std::deque<MessageBoxRecord>& History()
{
    static std::deque<MessageBoxRecord> history;
    return history;
}

MessageBoxPresenter& Presenter()
{
    static MessageBoxPresenter presenter;
    return presenter;
}

} // namespace

void SetMessageBoxPresenter(MessageBoxPresenter presenter)
{
    std::lock_guard lock(Mutex());
    Presenter() = std::move(presenter);
}

int DefaultMessageBoxAnswer(UINT type)
{
    // The low four bits hold the button set; icon and topmost flags are masked off. MB_YESNO |
    // MB_ICONQUESTION is 0x24, leaving 4, so the answer is IDYES.
    switch (type & 0xF) {
    case MB_YESNO:
    case MB_YESNOCANCEL:
        return IDYES;
    default:
        return IDOK;
    }
}

std::vector<MessageBoxRecord> MessageBoxHistory()
{
    std::lock_guard lock(Mutex());
    return {History().begin(), History().end()};
}

void ClearMessageBoxHistory()
{
    std::lock_guard lock(Mutex());
    History().clear();
}

} // namespace host

int MessageBoxA(HWND, LPCSTR text, LPCSTR caption, UINT type)
{
    const char* safeText = text != nullptr ? text : "";
    const char* safeCaption = caption != nullptr ? caption : "";

    host::MessageBoxPresenter presenter;
    {
        // The presenter is copied so that it runs without the lock. The mutex is not recursive,
        // and a box opened from inside the presenter would otherwise deadlock.
        std::lock_guard lock(host::Mutex());
        presenter = host::Presenter();
    }

    int answer;
    if (presenter && !host::IsHeadless() && host::IsMainThread()) {
        answer = presenter(safeText, safeCaption, type);
    } else {
        answer = host::DefaultMessageBoxAnswer(type);
        std::fprintf(stderr, "[message box] %s: %s\n", safeCaption, safeText);
        std::fflush(stderr);
    }

    std::lock_guard lock(host::Mutex());
    host::History().push_back({safeCaption, safeText, type, answer});
    // One record goes in per call, so dropping one is enough to stay at the limit.
    if (host::History().size() > host::kMessageBoxHistoryLimit)
        host::History().pop_front();
    return answer;
}
