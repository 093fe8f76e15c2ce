/*
 * Keeps the directory tree of an archive in memory, with the lookups, directory stack and
 * enumeration that work on it. Each directory holds a vector of entries sorted by CompareNames,
 * and an entry owns its subdirectory or file record, so clearing the root frees the whole tree.
 * Adding, finding and changing directory all act on currentdir, which therefore has to be set
 * first. Failures are mostly reported as 0 or null, with a code passed to SetLastError.
 */
#include "media/bigfile/bigfile_base.h"

#include <algorithm>
#include <cstdio>

#include "media/bigfile/bigfile_format.h"
#include "platform/host/data_path.h"
#include "platform/host/message_box.h"

namespace bigfile {

int CompareNames(const char* a, const char* b)
{
    // Only ASCII letters are folded, so the order does not depend on the locale. Bytes compare as
    // unsigned, which puts those above 127 after ASCII. A name sorts before its own extensions:
    // "Foo" against "foo.x" meets 0 against '.' and gives -1. Insertion and both searches rely on
    // this one order.
    for (;; ++a, ++b) {
        unsigned char ca = static_cast<unsigned char>(*a);
        unsigned char cb = static_cast<unsigned char>(*b);
        if (ca >= 'A' && ca <= 'Z')
            ca = static_cast<unsigned char>(ca - 'A' + 'a');
        if (cb >= 'A' && cb <= 'Z')
            cb = static_cast<unsigned char>(cb - 'A' + 'a');
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (ca == 0)
            return 0;
    }
}

} // namespace bigfile

namespace {

const char kBanner[] = "Vorn BigFile Library Version 2.05.2";

} // namespace

CBigFileBase::CBigFileBase() { CBigFileBase::DefaultAll(); }

CBigFileBase::~CBigFileBase() { CBigFileBase::Uninitialize(); }

void CBigFileBase::Uninitialize()
{
    // The null test lets the destructor run after an explicit Uninitialize without deleting the
    // section twice.
    if (bfaccesscritical != nullptr) {
        DeleteCriticalSection(bfaccesscritical);
        delete bfaccesscritical;
        bfaccesscritical = nullptr;
    }
}

void CBigFileBase::DefaultAll()
{
    bigfilename.clear();
    totalfiles = 0;
    totaldir = 0;
    DefaultDirectory(root);
    stacklevel = 0;
    opened = 0;
    seekfordataoffset = 0;
    seekfordiroffset = 0;
    seekdatas = 0;
    seekdir = 0;
    actualpos = 0;
    version = nullptr;
    lasterrorcode = 0;
    suberrorcode = 0;
    currentdir = &root;
}

void CBigFileBase::DefaultDirectory(tagCBFDirectoryInfo& directory)
{
    directory.entries.clear();
    directory.nentries = 0;
    directory.father = nullptr;
}

int CBigFileBase::Initialize(int callerVersion)
{
    // A version mismatch only shows a warning; initialization still goes on and returns 1.
    if (callerVersion != VORNBF_VERSION) {
        char text[256];
        std::snprintf(text, sizeof text,
                      "VORNBF.H reports to be at version %d\nand LIBRARY indicates version %d.\n"
                      "Check out for updated library\nat technical direction offices.",
                      VORNBF_VERSION, callerVersion);
        MessageBoxA(nullptr, text, "WARNING...", MB_OK);
    }
    version = kBanner;
    // A repeated call keeps the existing section, since initializing it again could break a thread
    // that holds it.
    if (bfaccesscritical == nullptr) {
        bfaccesscritical = new CRITICAL_SECTION;
        InitializeCriticalSection(bfaccesscritical);
    }
    return 1;
}

std::size_t CBigFileBase::GetInsertEntry(const char* name) const
{
    const auto& entries = currentdir->entries;
    // The upper bound lies after any equal names: with "a", "b", "b", "c" and name "B" the result
    // is 3. AddEntry depends on this when it looks backwards for duplicates.
    auto it = std::upper_bound(entries.begin(), entries.end(), name, [](const char* n, const tagCBFEntryInfo& e) {
        return bigfile::CompareNames(n, e.name.c_str()) < 0;
    });
    return static_cast<std::size_t>(it - entries.begin());
}

// Adds to currentdir, keeping it sorted. One file and one directory may share a name, but a second
// of the same kind is refused before anything changes. For a file entry, file must not be null, as
// its record is copied. For a directory, *added receives the new node when added is given.
int CBigFileBase::AddEntry(const char* name, std::uint32_t flags, const tagCBFFileInfo* file,
                           tagCBFDirectoryInfo** added)
{
    const bool isDirectory = (flags & bigfile::kEntryDirectory) != 0;
    const auto& existing = currentdir->entries;
    const std::size_t at = GetInsertEntry(name);
    // Equal names sit just before the insertion point.
    for (std::size_t i = at; i > 0 && bigfile::CompareNames(existing[i - 1].name.c_str(), name) == 0; --i)
        if (((existing[i - 1].flags & bigfile::kEntryDirectory) != 0) == isDirectory) {
            // A second directory or file of one name: the archive is unreadable.
            if (isDirectory)
                SetLastError(CBF_ERR_BAD_PARAMETER, 1);
            return 0;
        }
    tagCBFEntryInfo entry;
    entry.name = name;
    entry.flags = flags;
    if (isDirectory) {
        entry.directory = std::make_unique<tagCBFDirectoryInfo>();
        // currentdir is a heap node or the root, so this pointer stays good when entry vectors
        // grow. The same holds for *added, but not for pointers to the entries themselves, which
        // an insertion can move.
        entry.directory->father = currentdir;
        if (added != nullptr)
            *added = entry.directory.get();
        ++totaldir;
    } else {
        entry.file = std::make_unique<tagCBFFileInfo>(*file);
        ++totalfiles;
    }
    auto& entries = currentdir->entries;
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
    currentdir->nentries = static_cast<std::uint32_t>(entries.size());
    return 1;
}

template <typename Accept>
tagCBFEntryInfo* CBigFileBase::FindInRun(const char* name, Accept accept)
{
    auto& entries = currentdir->entries;
    auto less = [](const tagCBFEntryInfo& e, const char* n) { return bigfile::CompareNames(e.name.c_str(), n) < 0; };
    // A file and a directory may share a name: look through the whole run
    // of equal names, not only at the one a binary search lands on.
    for (auto it = std::lower_bound(entries.begin(), entries.end(), name, less);
         it != entries.end() && bigfile::CompareNames(it->name.c_str(), name) == 0; ++it)
        if (accept(*it))
            return &*it;
    return nullptr;
}

tagCBFEntryInfo* CBigFileBase::FindEntry(const char* name, std::uint32_t flags)
{
    if (name == nullptr) {
        SetLastError(CBF_ERR_BAD_PARAMETER, 1);
        return nullptr;
    }
    // An entry must carry all the requested bits, so flags of 0 accepts the first entry of that
    // name. A name that is not found gives null without setting an error.
    return FindInRun(name, [flags](const tagCBFEntryInfo& e) { return (e.flags & flags) == flags; });
}

tagCBFFileInfo* CBigFileBase::FindFile(const char* name)
{
    if (name == nullptr)
        return nullptr;
    // A file record is needed: an entry flagged both directory and file
    // holds a directory.
    tagCBFEntryInfo* entry = FindInRun(name, [](const tagCBFEntryInfo& e) {
        return (e.flags & bigfile::kEntryFile) != 0 && e.file != nullptr;
    });
    return entry != nullptr ? entry->file.get() : nullptr;
}

void CBigFileBase::FreeDatas()
{
    // Frees every subdirectory and file record through their owning pointers. currentdir and the
    // saved stack may point into the freed tree, so both are reset with it.
    DefaultDirectory(root);
    currentdir = &root;
    stacklevel = 0;
}

std::vector<std::string> CBigFileBase::GetRepList(const char* path)
{
    // Splits at either slash. A leading separator yields an empty first component, which marks an
    // absolute path: "\a\b" gives "", "a", "b". A trailing one adds nothing, so "a\" gives just
    // "a", but a doubled one inside leaves an empty component.
    std::vector<std::string> components;
    if (path == nullptr || *path == '\0')
        return components;
    std::string current;
    for (const char* p = path; *p != '\0'; ++p) {
        if (*p == '\\' || *p == '/') {
            components.push_back(current);
            current.clear();
        } else {
            current.push_back(*p);
        }
    }
    if (!current.empty())
        components.push_back(current);
    return components;
}

bool CBigFileBase::ValidHeader(const unsigned char* header) { return bigfile::ValidTag(header); }

int CBigFileBase::IsBigFile(const char* name)
{
    if (name == nullptr) {
        SetLastError(CBF_ERR_BAD_PARAMETER, 1);
        return 0;
    }
    host::FilePtr file = host::OpenDataFile(name, "rb");
    if (!file) {
        SetLastError(CBF_ERR_CANNOT_OPEN, 0);
        return 0;
    }
    unsigned char header[bigfile::kHeaderSize];
    // A file shorter than the header is reported as an I/O error, not as an invalid archive.
    if (std::fread(header, 1, sizeof header, file.get()) != sizeof header) {
        SetLastError(CBF_ERR_FILE_IO, 0);
        return 0;
    }
    if (!ValidHeader(header)) {
        SetLastError(CBF_ERR_INVALID_BIGFILE, 0);
        return 0;
    }
    return 1;
}

int CBigFileBase::PushCurrentDir()
{
    // The last push allowed is at level 255, so at most 256 directories are saved.
    if (stacklevel > 255) {
        SetLastError(CBF_ERR_STACK_FULL, 0);
        return 0;
    }
    stackdir[stacklevel++] = currentdir;
    return 1;
}

int CBigFileBase::PopCurrentDir()
{
    if (stacklevel == 0) {
        SetLastError(CBF_ERR_STACK_EMPTY, 0);
        return 0;
    }
    currentdir = stackdir[--stacklevel];
    return 1;
}

// Discards the saved directory without returning to it, unlike PopCurrentDir.
int CBigFileBase::PopDir()
{
    if (stacklevel == 0) {
        SetLastError(CBF_ERR_STACK_EMPTY, 0);
        return 0;
    }
    --stacklevel;
    return 1;
}

int CBigFileBase::ChangeDirectory(const char* name)
{
    tagCBFEntryInfo* entry = FindEntry(name, bigfile::kEntryDirectory);
    if (entry == nullptr)
        return 0;
    currentdir = entry->directory.get();
    return 1;
}

// Walks the path one component at a time and either arrives or leaves currentdir as it was. The
// starting directory is saved on the stack for the walk, so the call needs a free slot and fails
// when the stack is full. A null or empty path succeeds without moving.
int CBigFileBase::SetCurrentDirectoryA(const char* path)
{
    if (!PushCurrentDir())
        return 0;
    const std::vector<std::string> components = GetRepList(path);
    std::size_t first = 0;
    if (!components.empty() && components[0].empty()) {
        currentdir = &root;
        first = 1;
    }
    for (std::size_t i = first; i < components.size(); ++i)
        if (!ChangeDirectory(components[i].c_str())) {
            // Earlier components may already have moved currentdir, so the saved directory is
            // restored.
            PopCurrentDir();
            return 0;
        }
    // On success the saved directory is only dropped, because popping it normally would undo the
    // change.
    PopDir();
    return 1;
}

int CBigFileBase::FindFirst(tagCBFFindInfo* find)
{
    if (find == nullptr) {
        SetLastError(CBF_ERR_BAD_PARAMETER, 1);
        return 0;
    }
    find->findcurdir = currentdir;
    // findcurentry is the index of the next entry to return. It stays 0 for an empty directory, so
    // a following FindNext also reports no more entries.
    find->findcurentry = 0;
    if (currentdir->entries.empty()) {
        SetLastError(CBF_ERR_NO_MORE_ENTRIES, 0);
        return 0;
    }
    find->entry = &currentdir->entries[0];
    find->fi = (find->entry->flags & bigfile::kEntryFile) ? find->entry->file.get() : nullptr;
    find->findcurentry = 1;
    return 1;
}

int CBigFileBase::FindNext(tagCBFFindInfo* find)
{
    if (find == nullptr || find->findcurdir == nullptr) {
        SetLastError(CBF_ERR_BAD_PARAMETER, 1);
        return 0;
    }
    // The search goes on in the directory where FindFirst began, even if currentdir has changed
    // since. find->entry points into the vector, so adding entries there during a search can leave
    // it dangling.
    const auto& entries = find->findcurdir->entries;
    if (find->findcurentry >= entries.size()) {
        SetLastError(CBF_ERR_NO_MORE_ENTRIES, 0);
        return 0;
    }
    find->entry = &find->findcurdir->entries[find->findcurentry++];
    find->fi = (find->entry->flags & bigfile::kEntryFile) ? find->entry->file.get() : nullptr;
    return 1;
}

int CBigFileBase::GetDirectoryName(char* buffer, int)
{
    if (buffer == nullptr) {
        SetLastError(CBF_ERR_BAD_PARAMETER, 1);
        return 0;
    }
    return 1;
}

char* CBigFileBase::GetErrorString(int code, int subcode)
{
    // One buffer per thread: the streaming threads may format errors too.
    thread_local char text[256];
    const char* message;
    switch (code) {
    case CBF_ERR_CRITICAL_SECTION: message = "%scannot initialize critical section handle (%x)."; break;
    case CBF_ERR_BAD_HANDLE: message = "%sbad big file handle (%x)."; break;
    case CBF_ERR_SEEK: message = "%sSeek file error (%x)."; break;
    case CBF_ERR_INVALID_BIGFILE: message = "%sSpecified big file error is invalid (%x)."; break;
    case CBF_ERR_NO_MORE_ENTRIES: message = "%sNo more entries in directory (%x)."; break;
    case CBF_ERR_STACK_EMPTY: message = "%sDirectory stack is empty (%x)."; break;
    case CBF_ERR_STACK_FULL: message = "%sDirectory stack is full (%x)."; break;
    case CBF_ERR_BAD_PARAMETER: message = "%sBad parameter (%x)."; break;
    case CBF_ERR_FATAL: message = "%sFatal error (%x)."; break;
    case CBF_ERR_MEMORY: message = "%sMemory allocation error (%x)."; break;
    case CBF_ERR_FILE_IO: message = "%sFile i/o error (%x)."; break;
    case CBF_ERR_CANNOT_OPEN: message = "%sFile cannot be opened.(%x)."; break;
    case CBF_ERR_UNDEFINED: message = "%sUndefined error (%x)."; break;
    case CBF_ERR_UNDEFINED_SILENT: return text;
    default: message = "%sUndefined error."; break;
    }
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "BigFile Error %4d\t", code);
    // Each message is itself the format: %s takes the prefix and %x the subcode. The default
    // message has no %x, and printf ignores the surplus argument. Any new message must keep this
    // argument order.
    std::snprintf(text, sizeof text, message, prefix, static_cast<unsigned>(subcode));
    return text;
}
