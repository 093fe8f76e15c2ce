/*
 * Implements Win32 events as kernel objects whose state is changed under the shared kernel mutex,
 * with waiters woken after each set.
 */
#include "platform/host/events.h"

#include "platform/host/kernel_object.h"

namespace {

class Event final : public host::detail::KernelObject {
public:
    Event(bool manualReset, bool signalled) : iManualReset(manualReset), iSignalled(signalled) {}
    bool Signalled() const override { return iSignalled; }
    void Taken() override
    {
        if (!iManualReset)
            iSignalled = false;
    }
    void Set(bool signalled) { iSignalled = signalled; }

private:
    const bool iManualReset;
    bool iSignalled;
};

BOOL Change(HANDLE handle, bool signalled)
{
    auto object = host::detail::LookupObject(handle);
    auto* event = dynamic_cast<Event*>(object.get());
    // A failed lookup and an object of another kind both end here, since dynamic_cast of null
    // gives null.
    if (event == nullptr)
        return FALSE;
    {
        std::lock_guard lock(host::detail::KernelMutex());
        event->Set(signalled);
    }
    // Notified after the lock is released, so woken threads need not wait for it. All are woken
    // because one condition serves every object.
    if (signalled)
        host::detail::KernelCondition().notify_all();
    return TRUE;
}

} // namespace

HANDLE CreateEventA(LPSECURITY_ATTRIBUTES, BOOL manualReset, BOOL initialState, LPCSTR name)
{
    if (name != nullptr)
        return nullptr;
    return host::detail::RegisterObject(std::make_shared<Event>(manualReset != FALSE, initialState != FALSE));
}

BOOL SetEvent(HANDLE event) { return Change(event, true); }

BOOL ResetEvent(HANDLE event) { return Change(event, false); }
