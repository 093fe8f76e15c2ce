/*
 * Loads the decoder module that fits a movie's width, binds its entry points and passes pictures
 * to it. All functions share the single Plugin that State returns: OpenKvfDll fills it,
 * KvfDllDecodeFrame uses it once init has returned nonzero, and CloseKvfDll or an open for another
 * depth empties it.
 */
#include "media/movie/kvf_plugin.h"

#include <cstdio>

#include "media/movie/movie_codes.h"
#include "platform/host/module.h"

namespace {

// The plug-in state is the module's: one plug-in at a time.
struct Plugin {
    host::Module module;
    int opened = 0;
    int depth = 0;
    KVFPI_InitProc init = nullptr;
    KVFPI_DecodeFrameProc decode = nullptr;
    KVFPI_CleanupProc cleanup = nullptr;
    KVFPI_DecodeFrameBoundedProc decodeBounded = nullptr;

    void Release()
    {
        depth = 0;
        // The entry points are cleared before the clean-up runs, and the module goes last because
        // the clean-up code lives in it.
        KVFPI_CleanupProc release = cleanup;
        init = nullptr;
        decode = nullptr;
        cleanup = nullptr;
        decodeBounded = nullptr;
        if (release)
            release();
        module.Reset();
        opened = 0;
    }
};

Plugin& State()
{
    static Plugin plugin;
    return plugin;
}

} // namespace

std::vector<std::string> KvfDllNames(int width)
{
    char first[32], second[32];
    std::snprintf(first, sizeof first, "VM6_%dx16.DLL", width);
    std::snprintf(second, sizeof second, "VM6_%d.DLL", width);
    return {first, second};
}

int OpenKvfDll(const KVF_HEADER* header, int depth, int start)
{
    Plugin& p = State();
    if (p.module) {
        // This comes before the header check, so a call with another depth drops the loaded module
        // even when it then fails.
        if (p.depth == depth)
            return VM_ERR_DLLOPEN;
        p.Release();
    }
    if (!header)
        return VM_ERR_NOPARAMS;
    const int width = header->largeur;
    if (width != 512 && width != 640 && width != 800 && width != 1024)
        return VM_ERR_WIDTH;
    for (const std::string& name : KvfDllNames(width)) {
        p.module = host::Module(name.c_str());
        if (p.module)
            break;
    }
    if (!p.module)
        return VM_ERR_NODLL;
    p.init = p.module.Symbol<KVFPI_InitProc>("KVFPI_Init");
    // Each entry is looked up only if the one before was found. With any of them missing, cleanup
    // is therefore null and Release calls nothing in the module.
    p.decode = p.init ? p.module.Symbol<KVFPI_DecodeFrameProc>("KVFPI_DecodeFrame") : nullptr;
    p.cleanup = p.decode ? p.module.Symbol<KVFPI_CleanupProc>("KVFPI_Cleanup") : nullptr;
    if (!p.init || !p.decode || !p.cleanup) {
        p.Release();
        return VM_ERR_DLLENTRY;
    }
    p.decodeBounded = p.module.Symbol<KVFPI_DecodeFrameBoundedProc>("KVFPI_DecodeFrameBounded");
    p.depth = depth;
    // When init returns 0 the module stays loaded and bound, but KvfDllOpened is false and
    // decoding is refused.
    if (start)
        p.opened = p.init(depth, header->hauteur, width, header);
    return p.opened ? VM_OK : VM_ERR_DLLREFUSED;
}

int CloseKvfDll()
{
    Plugin& p = State();
    if (!p.module)
        return VM_ERR_DLLNOTOPEN;
    p.Release();
    return VM_OK;
}

bool KvfDllOpened() { return State().opened != 0; }

int KvfDllDecodeFrame(const void* data, int size, const void* previous, void* output)
{
    Plugin& p = State();
    if (!p.opened)
        return VM_ERR_DLLNOTOPEN;
    if (p.decodeBounded)
        return p.decodeBounded(data, size, previous, output);
    // The classic entry is not told the size and takes previous without const.
    return p.decode(data, const_cast<void*>(previous), output);
}
