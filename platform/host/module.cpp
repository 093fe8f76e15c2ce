/*
 * Turns a module name into a file in the program's folder and loads it with dlopen. The name is
 * first checked and given its local suffix, then looked up in the folder, and only a file found
 * there reaches the loader. Symbol lookup and unloading work on the handle that dlopen returned,
 * passed around as an HMODULE.
 */
#include "platform/host/module.h"

#include <dlfcn.h>
#include <string>
#include <system_error>

#include "platform/host/data_path.h"
#include "platform/host/debug_output.h"

namespace host {
namespace fs = std::filesystem;

std::optional<std::string> ModuleFileName(std::string_view name)
{
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of("/\\:") != std::string_view::npos ||
        name.find("..") != std::string_view::npos || name.find('\0') != std::string_view::npos)
        return std::nullopt;
    std::string file(name);
    constexpr std::string_view dll = ".dll";
    // The size test leaves a bare ".dll" unchanged, and a name without the suffix gets none:
    // "VM6_640x16.DLL" becomes "VM6_640x16.so", "x" stays "x".
    if (file.size() > dll.size() && EqualsNoCase(std::string_view(file).substr(file.size() - dll.size()), dll))
        file.replace(file.size() - dll.size(), dll.size(), ".so");
    return file;
}

std::optional<fs::path> ModulePath(const fs::path& folder, std::string_view name)
{
    std::optional<std::string> file = ModuleFileName(name);
    if (!file)
        return std::nullopt;
    std::error_code error;
    fs::path exact = folder / *file;
    if (fs::is_regular_file(exact, error))
        return exact;
    // Module names are written in any case; the first match in name order
    // keeps the choice stable.
    std::optional<fs::path> best;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (!EqualsNoCase(it->path().filename().string(), *file) || !it->is_regular_file(error))
            continue;
        // Directory order is unspecified, so the smallest name wins: "Foo.so" is taken before
        // "foo.so".
        if (!best || it->path().filename() < best->filename())
            best = it->path();
    }
    return best;
}

} // namespace host

HMODULE LoadLibraryA(LPCSTR fileName)
{
    if (!fileName)
        return nullptr;
    std::optional<std::filesystem::path> path = host::ModulePath(host::ProgramFolder(), fileName);
    if (!path) {
        OutputDebugStringA((std::string("LoadLibraryA: no module \"") + fileName + "\" in the program's folder\n").c_str());
        return nullptr;
    }
    // RTLD_NOW makes a module with unresolved functions fail here instead of at a later call;
    // RTLD_LOCAL keeps its symbols from resolving those of modules loaded afterwards.
    void* handle = dlopen(path->c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = dlerror();
        OutputDebugStringA((std::string("LoadLibraryA: ") + (reason ? reason : path->string()) + "\n").c_str());
        return nullptr;
    }
    return static_cast<HMODULE>(handle);
}

FARPROC GetProcAddress(HMODULE module, LPCSTR procName)
{
    if (!module || !procName)
        return nullptr;
    // Discards any earlier error text; the result of dlsym alone decides what is returned.
    dlerror();
    void* symbol = dlsym(static_cast<void*>(module), procName);
    return reinterpret_cast<FARPROC>(symbol);
}

BOOL FreeLibrary(HMODULE module)
{
    if (!module)
        return FALSE;
    return dlclose(static_cast<void*>(module)) == 0 ? TRUE : FALSE;
}
