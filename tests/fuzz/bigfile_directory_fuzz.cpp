// The archive reader over arbitrary bytes: open, walk the whole tree, read
// every file in binary and in text, seek around.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "media/bigfile/bigfile_manager.h"
#include "tests/fuzz/scratch_folder.h"

namespace {

const std::string& Folder()
{
    // Built on the first call and kept until the process exits, so all inputs share one folder and
    // overwrite the same file.
    static const fuzz::ScratchFolder folder("bigfile");
    return folder.path();
}

// Visits the current directory depth first. Each level has its own find record, so a nested search
// doesn't disturb the one it came from.
void Walk(CBigFileManager& manager, const std::string& path, int depth)
{
    tagCBFFindInfo find{};
    for (int more = manager.FindFirst(&find); more; more = manager.FindNext(&find)) {
        const std::string name = path + "\\" + find.entry->name;
        if (find.fi == nullptr) {
            // The depth limit ends the walk even if the input nests directories endlessly. Once
            // the push succeeds, the pop runs whether or not ChangeDirectory did, so the search
            // goes on in the directory it started in.
            if (depth < 8 && (find.entry->flags & 1) && manager.PushCurrentDir()) {
                if (manager.ChangeDirectory(find.entry->name.c_str()))
                    Walk(manager, name, depth + 1);
                manager.PopCurrentDir();
            }
            continue;
        }
        for (int mode : {CBF_BINARY, CBF_TEXT}) {
            int handle = -1;
            if (!manager.OpenFile(name.c_str(), &handle, mode))
                continue;
            char buffer[333];
            unsigned got = 0;
            // At most 64 reads of 333 bytes, 21312 in all, so a huge claimed file size can't stall
            // a run.
            for (int reads = 0; reads < 64 && manager.ReadFile(handle, buffer, sizeof buffer, &got) && got > 0; ++reads) {
            }
            manager.FileSeek(handle, 1, 2);
            manager.ReadFile(handle, buffer, 1, &got);
            manager.FileSeek(handle, -3, 1);
            manager.FileTell(handle);
            manager.CloseFile(handle);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = Folder() + "/f.bf";
    {
        // The inner scope closes the stream, which flushes the bytes to disk before the manager
        // opens the file.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    CBigFileManager manager(8);
    manager.Initialize(VORNBF_VERSION);
    if (manager.Open("f.bf"))
        Walk(manager, "", 0);
    manager.Close();
    return 0;
}
