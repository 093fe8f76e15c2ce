// Run-time modules: LoadLibraryA, GetProcAddress and FreeLibrary over dlopen.
//
// A module is named by a plain file name ("spr_p6.dll", "VM6_640x16.DLL"):
// no folder, no '/', '\\' or "..". A trailing ".dll" in any case becomes
// ".so", and the file is opened by absolute path from the program's folder
// only (the exact spelling first, else a match without regard to case), so
// no search path or data name can put a foreign module into the process.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/host/win32_types.h"

using HMODULE = HINSTANCE;
using FARPROC = void (*)();

// Null when the name is refused, the file is missing or dlopen fails (the
// reason goes to the debugger output).
HMODULE LoadLibraryA(LPCSTR fileName);
// Null when the module or the name is null or the symbol is not exported.
FARPROC GetProcAddress(HMODULE module, LPCSTR procName);
// FALSE for a null module or when dlclose reports an error.
BOOL FreeLibrary(HMODULE module);

namespace host {

// The file name a module name stands for on this system ("x.DLL" -> "x.so"),
// or nullopt when the name is not a plain file name.
std::optional<std::string> ModuleFileName(std::string_view name);

// The existing file in folder that a module name designates, or nullopt.
std::optional<std::filesystem::path> ModulePath(const std::filesystem::path& folder, std::string_view name);

// An owning module handle: FreeLibrary when it goes.
class Module {
public:
    Module() = default;
    explicit Module(HMODULE module) : iModule(module) {}
    explicit Module(const char* fileName) : iModule(LoadLibraryA(fileName)) {}
    ~Module() { Reset(); }
    Module(Module&& other) noexcept : iModule(other.Release()) {}
    Module& operator=(Module&& other) noexcept
    {
        if (this != &other)
            Reset(other.Release());
        return *this;
    }
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    explicit operator bool() const { return iModule != nullptr; }
    HMODULE Get() const { return iModule; }
    HMODULE Release()
    {
        HMODULE module = iModule;
        iModule = nullptr;
        return module;
    }
    void Reset(HMODULE module = nullptr)
    {
        if (iModule)
            FreeLibrary(iModule);
        iModule = module;
    }

    // The export of that name cast to the function type F, or null.
    template <typename F>
    F Symbol(const char* name) const
    {
        return reinterpret_cast<F>(GetProcAddress(iModule, name));
    }

private:
    HMODULE iModule = nullptr;
};

} // namespace host
