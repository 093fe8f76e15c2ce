// A small COM of our own: interface identifiers, the IUnknown root with
// reference counts, and a base that counts references for implementations.
// Interfaces are plain abstract classes; objects delete themselves when the
// last reference goes.
#pragma once

#include <atomic>
#include <cstring>

#include "platform/host/win32_types.h"

struct GUID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];
};
static_assert(sizeof(GUID) == 16);

using IID = GUID;
using CLSID = GUID;
using REFIID = const GUID&;
using REFGUID = const GUID&;
using REFCLSID = const GUID&;
using LPGUID = GUID*;

inline bool operator==(const GUID& a, const GUID& b) { return std::memcmp(&a, &b, sizeof(GUID)) == 0; }

inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);

class IUnknown {
public:
    virtual HRESULT QueryInterface(REFIID iid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};

namespace host {

// The reference count of an implementation of interface I: the object
// starts with one reference, owned by whoever created it, and deletes itself
// when the last one goes. Implementations answer QueryInterface themselves.
template <class I>
class CTComObject : public I {
public:
    CTComObject() = default;
    CTComObject(const CTComObject&) = delete;
    CTComObject& operator=(const CTComObject&) = delete;
    virtual ~CTComObject() = default;

    ULONG AddRef() override { return ++iCount; }
    ULONG Release() override
    {
        const ULONG remaining = --iCount;
        if (remaining == 0)
            delete this;
        return remaining;
    }
    ULONG ReferenceCount() const { return iCount; }

private:
    std::atomic<ULONG> iCount{1};
};

// Releases an interface pointer and nulls it.
template <class T>
void SafeRelease(T*& p)
{
    if (p != nullptr) {
        p->Release();
        p = nullptr;
    }
}

} // namespace host
