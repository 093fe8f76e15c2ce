/*
 * Maps data file names, written with either slash and in any letter case, to real paths below a
 * root folder, and opens them. A name is split into components, each is matched against the folder
 * reached so far, and the result is compared with the root after links are followed. The root is
 * shared by the whole process behind a mutex and defaults to the program's folder on first use.
 */
#include "platform/host/data_path.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace host {
namespace fs = std::filesystem;

namespace {

// The mutex and the path are function statics, so they are ready even when another static
// initializer asks for the root.
std::mutex& RootMutex()
{
    static std::mutex mutex;
    return mutex;
}

fs::path& RootStorage()
{
    static fs::path root;
    return root;
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The entry of folder whose name matches component without regard to case:
// the exact spelling when present, else the first match in name order.
std::optional<fs::path> MatchComponent(const fs::path& folder, const std::string& component)
{
    std::error_code error;
    fs::path exact = folder / component;
    if (fs::exists(fs::symlink_status(exact, error)))
        return exact;

    std::optional<std::string> best;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        // Directory order is unspecified, so keeping the smallest name makes the choice
        // repeatable. For Map.dat, with MAP.DAT and map.dat present, MAP.DAT wins because capitals
        // sort first.
        if (EqualsNoCase(name, component) && (!best || name < *best))
            best = name;
    }
    if (!best)
        return std::nullopt;
    return folder / *best;
}

// True when path (which exists) lies inside root once links are followed.
bool InsideRoot(const fs::path& path, const fs::path& root)
{
    std::error_code error;
    fs::path canonicalRoot = fs::weakly_canonical(root, error);
    if (error)
        return false;
    fs::path canonicalPath = fs::weakly_canonical(path, error);
    if (error)
        return false;
    // Compares whole components, not characters: with root /data, the path /data2/x differs at
    // data2, though its text begins with /data.
    auto [rootEnd, pathIt] = std::mismatch(canonicalRoot.begin(), canonicalRoot.end(),
                                           canonicalPath.begin(), canonicalPath.end());
    return rootEnd == canonicalRoot.end();
}

std::optional<fs::path> Resolve(std::string_view name, bool forWrite)
{
    auto components = SplitDataName(name);
    if (!components)
        return std::nullopt;
    const fs::path root = DataRoot();
    fs::path current = root;
    for (std::size_t i = 0; i < components->size(); ++i) {
        const std::string& component = (*components)[i];
        const bool last = i + 1 == components->size();
        auto match = MatchComponent(current, component);
        if (match) {
            current = *match;
        } else if (last && forWrite) {
            // Only the last component may be missing, and only for writing. It keeps the caller's
            // spelling; missing folders are not created and make the lookup fail.
            current /= component;
        } else {
            return std::nullopt;
        }
    }
    std::error_code error;
    const fs::path checked = fs::exists(current, error) ? current : current.parent_path();
    if (!InsideRoot(checked, root))
        return std::nullopt;
    return current;
}

} // namespace

// Folds only A to Z, independent of locale; other bytes, such as those of accented UTF-8 letters,
// must be identical.
bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    return true;
}

fs::path ProgramFolder()
{
    std::vector<char> buffer(4096);
    ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0)
        return fs::current_path();
    // readlink does not terminate the text, so the string is built from the returned length.
    return fs::path(std::string(buffer.data(), static_cast<std::size_t>(length))).parent_path();
}

// Returns a copy made under the lock, so a later SetDataRoot cannot change it in the caller's
// hands.
fs::path DataRoot()
{
    std::lock_guard lock(RootMutex());
    if (RootStorage().empty())
        RootStorage() = ProgramFolder();
    return RootStorage();
}

void SetDataRoot(const fs::path& root)
{
    std::lock_guard lock(RootMutex());
    // An empty path resets the root, since the next DataRoot call then falls back to the program's
    // folder.
    RootStorage() = root;
}

// Refuses absolute names, drive letters, embedded zero characters and any ".." component. Empty
// and "." components are dropped, so Maps/.//a.dat yields Maps and a.dat; a name with nothing left
// is refused too.
std::optional<std::vector<std::string>> SplitDataName(std::string_view name)
{
    if (name.empty() || name.front() == '\\' || name.front() == '/')
        return std::nullopt;
    if (name.size() >= 2 && name[1] == ':')
        return std::nullopt;
    std::vector<std::string> components;
    std::string current;
    auto finish = [&]() -> bool {
        if (current == "..")
            return false;
        if (!current.empty() && current != ".")
            components.push_back(current);
        current.clear();
        return true;
    };
    for (char c : name) {
        if (c == '\0')
            return std::nullopt;
        if (c == '\\' || c == '/') {
            if (!finish())
                return std::nullopt;
        } else {
            current.push_back(c);
        }
    }
    // The last component has no separator after it and is finished here.
    if (!finish())
        return std::nullopt;
    if (components.empty())
        return std::nullopt;
    return components;
}

std::optional<fs::path> ResolveDataPath(std::string_view name) { return Resolve(name, false); }

std::optional<fs::path> ResolveDataPathForWrite(std::string_view name) { return Resolve(name, true); }

FilePtr OpenDataFile(std::string_view name, const char* mode)
{
    // A mode such as r+ has neither letter and so needs an existing file, as fopen itself
    // requires.
    const bool writes = std::strpbrk(mode, "wa") != nullptr;
    auto path = writes ? ResolveDataPathForWrite(name) : ResolveDataPath(name);
    if (!path)
        return nullptr;
    // A failed fopen also yields a null pointer, so callers cannot tell it from a refused name.
    return FilePtr(std::fopen(path->c_str(), mode));
}

} // namespace host
