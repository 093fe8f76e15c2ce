/*
 * Opens an archive by checking its header and reading the whole directory tree into memory, then
 * serves reads through a table of slots whose index is the handle. A slot holds either a disk
 * stream of its own or an archive entry with its own position in the one shared stream. Because
 * entries share that stream, actualpos records where it stands, and a read seeks only when its
 * entry is elsewhere; whatever moves the stream must update actualpos or set it to 0. Initialize
 * must run before files are opened, since it creates the slots. Entries point into the directory
 * tree, so both are dropped together.
 */
#include "media/bigfile/bigfile_manager.h"

#include <algorithm>
#include <cstring>
#include <sys/stat.h>

#include "media/bigfile/bigfile_format.h"
#include "media/bigfile/text_read.h"

namespace {

// Large enough for many small consecutive reads to be served from memory.
constexpr std::size_t kArchiveBufferSize = 64 * 1024;

// Positions are unsigned 64-bit but off_t is signed, so one above INT64_MAX is refused before the
// cast could turn it negative.
bool SeekTo(std::FILE* file, std::uint64_t position)
{
    return position <= static_cast<std::uint64_t>(INT64_MAX) &&
           fseeko(file, static_cast<off_t>(position), SEEK_SET) == 0;
}

// Reads one disk or archive stretch in the handle's mode. Returns false on
// a stream error.
bool ReadIn(std::FILE* file, int mode, void* buffer, std::size_t size, std::uint64_t rawLimit, unsigned& delivered,
            std::uint64_t& consumed)
{
    // For text, size limits the bytes delivered and rawLimit the bytes taken from the stream; the
    // two differ because a CR LF pair delivers one byte but consumes two. Binary ignores rawLimit,
    // so the caller must cut size to fit.
    if (mode == CBF_BINARY) {
        std::size_t got;
        if (size == 1) {
            const int c = std::getc(file);
            got = c == EOF ? 0 : 1;
            if (got)
                *static_cast<unsigned char*>(buffer) = static_cast<unsigned char>(c);
        } else {
            got = std::fread(buffer, 1, size, file);
        }
        delivered = static_cast<unsigned>(got);
        consumed = got;
    } else {
        delivered = static_cast<unsigned>(bigfile::ReadText(file, static_cast<char*>(buffer), size, rawLimit, consumed));
    }
    // The error flag would otherwise stay set and fail the next read too. It is cleared only on an
    // error, because clearerr also wipes the end-of-file flag that EndOfFile asks for on disk
    // files.
    if (std::ferror(file)) {
        std::clearerr(file);
        return false;
    }
    return true;
}

} // namespace

CBigFileManager::CBigFileManager(unsigned maxfiles) : maxfilesopened(maxfiles) {}

CBigFileManager::~CBigFileManager()
{
    if (opened)
        CBigFileManager::Close();
    CBigFileManager::Uninitialize();
}

// Leaves a table of no slots, so every handle is refused until Initialize runs again.
void CBigFileManager::Uninitialize()
{
    files.clear();
    files.shrink_to_fit();
    CBigFileBase::Uninitialize();
}

int CBigFileManager::Initialize(int callerVersion)
{
    if (!CBigFileBase::Initialize(callerVersion))
        return 0;
    // Clearing before resizing drops handles still open from an earlier Initialize instead of
    // keeping them in their slots.
    files.clear();
    files.resize(maxfilesopened);
    return 1;
}

// Call with the lock held and use the pointer only while holding it, since Close and CloseFile
// empty slots under the same lock. The sign is tested before the cast, as -1 would become a huge
// index.
CBigFileManager::Slot* CBigFileManager::SlotOf(int handle)
{
    if (handle < 0 || static_cast<std::size_t>(handle) >= files.size() || !files[static_cast<std::size_t>(handle)].InUse()) {
        SetLastError(CBF_ERR_BAD_HANDLE, handle);
        return nullptr;
    }
    return &files[static_cast<std::size_t>(handle)];
}

// Takes the lowest free index, so numbers are reused at once: with 0, 1 and 2 open, closing 1
// makes the next open return 1 again.
int CBigFileManager::FreeSlot() const
{
    for (std::size_t i = 0; i < files.size(); ++i)
        if (!files[i].InUse())
            return static_cast<int>(i);
    return -1;
}

// A short read counts as failure and leaves dirpos as it was. Size 0 succeeds, which an empty
// entry name relies on.
bool CBigFileManager::ReadBytes(void* buffer, std::size_t size)
{
    if (std::fread(buffer, 1, size, bf.get()) != size)
        return false;
    dirpos += size;
    return true;
}

bool CBigFileManager::ReadU32(std::uint32_t& value)
{
    unsigned char bytes[4];
    if (!ReadBytes(bytes, 4))
        return false;
    value = bigfile::ReadU32(bytes);
    return true;
}

void CBigFileManager::Discard()
{
    // Slots go first, as their entries hold plain pointers to file records in the tree. The table
    // keeps its size, so another archive can be opened without a new Initialize.
    for (Slot& slot : files)
        slot = Slot{};
    bf.reset();
    FreeDatas();
    bigfilename.clear();
    opened = 0;
}

int CBigFileManager::Open(const char* name)
{
    if (name == nullptr) {
        SetLastError(CBF_ERR_BAD_PARAMETER, 1);
        return 0;
    }
    // Opening the archive that is already open, case ignored, succeeds without rereading it and
    // keeps its handles and settings; another name closes the old one first.
    if (opened) {
        if (host::EqualsNoCase(bigfilename, name))
            return 1;
        Close();
    }
    // Carried across DefaultAll so that GetVersion answers the same before and after an open.
    const char* const banner = version;
    DefaultAll();
    version = banner;
    bigfilename = name;
    opened = 1;
    usebf = 1;
    lookdiskfirst = 0;

    bf = host::OpenDataFile(name, "rb");
    if (!bf) {
        opened = 0;
        bigfilename.clear();
        SetLastError(CBF_ERR_CANNOT_OPEN, 0);
        return 0;
    }
    // The buffer may only be set before the first read, so this stays ahead of the header.
    std::setvbuf(bf.get(), nullptr, _IOFBF, kArchiveBufferSize);
    struct stat info {};
    // An unknown size counts as 0, and then ReadDirectory accepts nothing but an empty root.
    bfsize = fstat(fileno(bf.get()), &info) == 0 ? static_cast<std::uint64_t>(info.st_size) : 0;

    unsigned char header[bigfile::kHeaderSize];
    dirpos = 0;
    if (!ReadBytes(header, sizeof header) || !ValidHeader(header)) {
        SetLastError(CBF_ERR_FILE_IO, 1);
        Discard();
        return 0;
    }
    // After the 16-byte tag come the directory count, the file count and the absolute positions of
    // the tree and the data area.
    totaldir = bigfile::ReadU32(header + 16);
    totalfiles = bigfile::ReadU32(header + 20);
    seekfordiroffset = 24;
    seekdir = bigfile::ReadU32(header + 24);
    seekfordataoffset = 28;
    seekdatas = bigfile::ReadU32(header + 28);

    if (!SeekTo(bf.get(), seekdir)) {
        SetLastError(CBF_ERR_SEEK, 1);
        Discard();
        return 0;
    }
    dirpos = seekdir;
    entriesread = 0;
    progress = 0;
    if (fprogress)
        fprogress(-1);
    if (!ReadDirectory(0)) {
        Discard();
        return 0;
    }
    currentdir = &root;
    if (fprogress)
        fprogress(-2);
    return 1;
}

// Reads the entries of currentdir, calling itself for each sub-directory as it is met, since the
// tree is stored depth first. On success currentdir is back at the father; on failure it is left
// where it was, and Open discards the whole tree. The subcodes of a file error tell the step: 1
// count, 2 name length, 3 name, 4 flags, 5 file record.
int CBigFileManager::ReadDirectory(unsigned depth)
{
    tagCBFDirectoryInfo* const directory = currentdir;
    std::uint32_t count;
    if (!ReadU32(count)) {
        SetLastError(CBF_ERR_FILE_IO, 1);
        return 0;
    }
    const std::uint64_t left = bfsize > dirpos ? bfsize - dirpos : 0;
    // An entry takes at least 12 bytes, so with 120 bytes left a count above 10 cannot be true and
    // is refused before any entry is read.
    if (count > left / bigfile::kMinEntryBytes || count > bigfile::kMaxEntries - entriesread) {
        SetLastError(CBF_ERR_FILE_IO, 1);
        return 0;
    }
    std::string name;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t namelen;
        if (!ReadU32(namelen)) {
            SetLastError(CBF_ERR_FILE_IO, 2);
            return 0;
        }
        if (namelen > bigfile::kMaxNameLength || namelen > (bfsize > dirpos ? bfsize - dirpos : 0)) {
            SetLastError(CBF_ERR_FILE_IO, 3);
            return 0;
        }
        name.assign(namelen, '\0');
        if (!ReadBytes(name.data(), namelen)) {
            SetLastError(CBF_ERR_FILE_IO, 3);
            return 0;
        }
        // The name ends at its first zero byte, as a C string would.
        name.resize(std::strlen(name.c_str()));
        std::uint32_t flags;
        if (!ReadU32(flags)) {
            SetLastError(CBF_ERR_FILE_IO, 4);
            return 0;
        }
        ++entriesread;
        // Bit 0 alone decides: without it a 12-byte file record follows, whether or not bit 1 is
        // set.
        if (flags & bigfile::kEntryDirectory) {
            if (depth + 1 >= bigfile::kMaxDepth) {
                SetLastError(CBF_ERR_STACK_FULL, 1);
                return 0;
            }
            tagCBFDirectoryInfo* sub = nullptr;
            if (!AddEntry(name.c_str(), flags, nullptr, &sub) || sub == nullptr)
                return 0;
            // AddEntry and the nested call both work on currentdir, so it must move into the new
            // directory only after the entry has been added to the parent.
            currentdir = sub;
            if (!ReadDirectory(depth + 1))
                return 0;
        } else {
            unsigned char record[12];
            if (!ReadBytes(record, sizeof record)) {
                SetLastError(CBF_ERR_FILE_IO, 5);
                return 0;
            }
            const tagCBFFileInfo file{bigfile::ReadU32(record), bigfile::ReadU32(record + 4),
                                      bigfile::ReadU32(record + 8)};
            if (!AddEntry(name.c_str(), flags, &file, nullptr))
                return 0;
            if (fprogress) {
                // Only files count. With 200 files and a step of 10, the tenth file reports 10 *
                // 100 / 200 = 5 percent. The step cannot be 0 here, as SetProgressCallback raises
                // it to at least 1.
                ++progress;
                if (progress % progressmod == 0 && totalfiles != 0)
                    fprogress(static_cast<int>(progress * 100u / totalfiles));
            }
        }
    }
    if (directory->father != nullptr)
        currentdir = directory->father;
    return 1;
}

int CBigFileManager::Close()
{
    if (!opened)
        return 1;
    host::CriticalSectionLock lock(bfaccesscritical);
    Discard();
    return 1;
}

int CBigFileManager::OpenFile(const char* name, int* handle, int mode)
{
    if (name == nullptr) {
        SetLastError(CBF_ERR_BAD_PARAMETER, 1);
        return 0;
    }
    if (handle == nullptr) {
        SetLastError(CBF_ERR_BAD_PARAMETER, 2);
        return 0;
    }
    // The disk comes first if asked for, and is the only place when the archive is switched off. A
    // file missing on disk otherwise falls through to the archive.
    if (!usebf || lookdiskfirst) {
        // Text translation is ours, so disk files always open in binary.
        host::FilePtr disk = host::OpenDataFile(name, "rb");
        if (disk) {
            host::CriticalSectionLock lock(bfaccesscritical);
            const int slot = FreeSlot();
            if (slot >= 0) {
                files[static_cast<std::size_t>(slot)].disk = std::move(disk);
                files[static_cast<std::size_t>(slot)].diskMode = mode == CBF_BINARY ? CBF_BINARY : CBF_TEXT;
                *handle = slot;
                return 1;
            }
            if (!usebf)
                return 0;
        } else if (!usebf) {
            SetLastError(CBF_ERR_CANNOT_OPEN, 0);
            return 0;
        }
    }
    if (!opened)
        return 0;

    host::CriticalSectionLock lock(bfaccesscritical);
    *handle = 0;
    // The drive part is ignored; the folder part is entered from the
    // current directory, which the game leaves at the root.
    const char* path = name;
    if (path[0] != '\0' && path[1] == ':')
        path += 2;
    const char* slash = nullptr;
    for (const char* p = path; *p != '\0'; ++p)
        if (*p == '\\' || *p == '/')
            slash = p;
    // The folder keeps its last separator: "d:\snd\a.wav" gives "\snd\" and "a.wav".
    const std::string folder = slash != nullptr ? std::string(path, static_cast<std::size_t>(slash - path + 1)) : "";
    const char* fileName = slash != nullptr ? slash + 1 : path;

    // The lookup moves the current directory, so it is saved here and restored on both ways out
    // below.
    if (!PushCurrentDir())
        return 0;
    tagCBFFileInfo* info = nullptr;
    int slot = -1;
    if ((folder.empty() || SetCurrentDirectoryA(folder.c_str())) && (info = FindFile(fileName)) != nullptr &&
        (slot = FreeSlot()) >= 0) {
        auto entry = std::make_unique<tagCBFHandleInfo>();
        entry->file = info;
        // pos is absolute but end is relative to the data area. With seekdatas 1000, offset 200
        // and length 50, pos is 1200 and end is 250.
        entry->pos = static_cast<std::uint64_t>(seekdatas) + info->fileoffset;
        entry->end = static_cast<std::uint64_t>(info->fileoffset) + info->filelength;
        entry->eof = 0;
        entry->mode = mode == CBF_BINARY ? CBF_BINARY : CBF_TEXT;
        actualpos = 0;
        files[static_cast<std::size_t>(slot)].entry = std::move(entry);
        *handle = slot;
        return PopCurrentDir();
    }
    PopCurrentDir();
    return 0;
}

int CBigFileManager::ReadFile(int handle, void* buffer, unsigned size, unsigned* read)
{
    if (buffer == nullptr) {
        SetLastError(CBF_ERR_BAD_PARAMETER, 1);
        return 0;
    }
    if (read == nullptr) {
        SetLastError(CBF_ERR_BAD_PARAMETER, 2);
        return 0;
    }
    *read = 0;
    host::CriticalSectionLock lock(bfaccesscritical);
    Slot* slot = SlotOf(handle);
    if (slot == nullptr)
        return 0;
    std::uint64_t consumed = 0;
    if (slot->disk) {
        if (!ReadIn(slot->disk.get(), slot->diskMode, buffer, size, UINT64_MAX, *read, consumed)) {
            SetLastError(CBF_ERR_FILE_IO, 1);
            return 0;
        }
        return 1;
    }

    tagCBFHandleInfo& entry = *slot->entry;
    // Reading one entry in sequence skips the seek; a read through another handle changes
    // actualpos and brings it back.
    if (entry.pos != actualpos) {
        if (!SeekTo(bf.get(), entry.pos)) {
            actualpos = 0;
            SetLastError(CBF_ERR_SEEK, 0);
            return 0;
        }
    }
    const std::uint64_t end = static_cast<std::uint64_t>(seekdatas) + entry.end;
    std::uint64_t want = size;
    // The end flag needs a request beyond the end: on a 50-byte entry, reading 50 leaves it 0,
    // while the next read delivers nothing and sets it.
    if (entry.pos + want > end) {
        entry.eof = 1;
        want = end > entry.pos ? end - entry.pos : 0;
    }
    const bool ok = ReadIn(bf.get(), entry.mode, buffer, static_cast<std::size_t>(want), end - std::min(end, entry.pos),
                           *read, consumed);
    entry.pos += consumed;
    // After an error the stream's place is unknown, and 0 forces a seek on the next read.
    actualpos = ok ? entry.pos : 0;
    if (!ok) {
        SetLastError(CBF_ERR_FILE_IO, 0);
        return 0;
    }
    return 1;
}

int CBigFileManager::EndOfFile(int handle)
{
    host::CriticalSectionLock lock(bfaccesscritical);
    Slot* slot = SlotOf(handle);
    // A bad handle reports the end, so a loop that reads until the end stops.
    if (slot == nullptr)
        return 1;
    if (slot->disk)
        return std::feof(slot->disk.get()) ? 1 : 0;
    return slot->entry->eof;
}

unsigned CBigFileManager::FileLength(int handle)
{
    host::CriticalSectionLock lock(bfaccesscritical);
    Slot* slot = SlotOf(handle);
    if (slot == nullptr)
        return 0;
    if (slot->disk) {
        struct stat info {};
        return fstat(fileno(slot->disk.get()), &info) == 0 ? static_cast<unsigned>(info.st_size) : 0;
    }
    return slot->entry->file->filelength;
}

unsigned CBigFileManager::FileTell(int handle)
{
    host::CriticalSectionLock lock(bfaccesscritical);
    Slot* slot = SlotOf(handle);
    if (slot == nullptr)
        return 0;
    if (slot->disk) {
        const off_t position = ftello(slot->disk.get());
        return position < 0 ? 0 : static_cast<unsigned>(position);
    }
    const tagCBFHandleInfo& entry = *slot->entry;
    // Raw bytes from the entry's start: 1210 - 200 - 1000 = 10.
    return static_cast<unsigned>(entry.pos - entry.file->fileoffset - seekdatas);
}

int CBigFileManager::FileSeek(int handle, int offset, unsigned origin)
{
    host::CriticalSectionLock lock(bfaccesscritical);
    Slot* slot = SlotOf(handle);
    if (slot == nullptr)
        return 0;
    if (slot->disk) {
        static constexpr int kWhence[3] = {SEEK_SET, SEEK_CUR, SEEK_END};
        if (origin > 2)
            return 0;
        return fseeko(slot->disk.get(), offset, kWhence[origin]) == 0 ? 1 : 0;
    }
    tagCBFHandleInfo& entry = *slot->entry;
    const std::int64_t start = static_cast<std::int64_t>(seekdatas) + entry.file->fileoffset;
    std::int64_t target;
    switch (origin) {
    case 0: target = start + offset; break;
    case 1: target = static_cast<std::int64_t>(entry.pos) + offset; break;
    // The offset is subtracted here but added for a disk file: in 50 bytes, 10 gives position 40
    // in an entry, while a disk file needs -10.
    case 2: target = start + entry.file->filelength - offset; break;
    default: target = start; break;
    }
    // The end itself is a valid target; anything outside the entry is refused with its position
    // unchanged.
    if (target < start || target > static_cast<std::int64_t>(seekdatas) + static_cast<std::int64_t>(entry.end))
        return 0;
    if (!SeekTo(bf.get(), static_cast<std::uint64_t>(target))) {
        actualpos = 0;
        return 0;
    }
    entry.pos = static_cast<std::uint64_t>(target);
    actualpos = entry.pos;
    entry.eof = 0;
    return 1;
}

int CBigFileManager::CloseFile(int handle)
{
    host::CriticalSectionLock lock(bfaccesscritical);
    Slot* slot = SlotOf(handle);
    if (slot == nullptr)
        return 0;
    *slot = Slot{};
    return 1;
}
