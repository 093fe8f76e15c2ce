// bftool: packs a folder into a .bf archive (a test writer: the game only
// reads archives), lists an archive, and prints one of its files.
//
//   bftool pack DIR OUT.bf
//   bftool list A.bf
//   bftool cat A.bf NAME
#include <cstdio>
#include <filesystem>
#include <string>

#include "media/bigfile/bigfile_manager.h"
#include "media/bigfile/bigfile_writer.h"
#include "platform/host/data_path.h"

namespace {

namespace fs = std::filesystem;

int Usage()
{
    std::fprintf(stderr, "usage: bftool pack DIR OUT.bf | list A.bf | cat A.bf NAME\n");
    return 2;
}

// Opens the archive named on the command line: its folder becomes the
// data folder, so any path works.
bool OpenArchive(CBigFileManager& manager, const char* path)
{
    // Made absolute so that a bare "A.bf" has a parent folder too. The root must be set before
    // Open, which gets the file name alone.
    const fs::path archive = fs::absolute(path);
    host::SetDataRoot(archive.parent_path());
    manager.Initialize(VORNBF_VERSION);
    if (!manager.Open(archive.filename().string().c_str())) {
        std::fprintf(stderr, "bftool: %s: %s\n", path, manager.GetLastErrorString());
        return false;
    }
    return true;
}

// Walks the archive depth first from the manager's current directory. The prefix carries the path
// so far, so a file "b" in folder "a" is printed as "a\b".
void List(CBigFileManager& manager, const std::string& prefix, int depth)
{
    // Belongs to this level of the recursion, so a search in a subfolder does not overwrite it.
    tagCBFFindInfo find{};
    for (int more = manager.FindFirst(&find); more; more = manager.FindNext(&find)) {
        const std::string path = prefix + find.entry->name;
        if (find.entry->flags & bigfile::kEntryDirectory) {
            std::printf("%10s  %s\\\n", "", path.c_str());
            // Limits the recursion: a folder at depth 255 is printed but not entered. Once the
            // push succeeds the pop follows, even if the change of directory fails, so the loop
            // goes on in its own folder.
            if (depth < 255 && manager.PushCurrentDir()) {
                if (manager.ChangeDirectory(find.entry->name.c_str()))
                    List(manager, path + "\\", depth + 1);
                manager.PopCurrentDir();
            }
        } else if (find.fi != nullptr) {
            std::printf("%10u  %s\n", find.fi->filelength, path.c_str());
        } else {
            std::printf("%10s  %s (flags %#x)\n", "?", path.c_str(), find.entry->flags);
        }
    }
}

int Cat(CBigFileManager& manager, const char* name)
{
    int handle = -1;
    if (!manager.OpenFile(name, &handle, CBF_BINARY)) {
        std::fprintf(stderr, "bftool: %s: not in the archive\n", name);
        return 1;
    }
    char buffer[65536];
    unsigned got = 0;
    // Copies in pieces of up to 64 KB, so the size of the file does not matter. A read of 0 bytes
    // ends the loop, and a short write, such as on a full disk, ends the command with 1.
    while (manager.ReadFile(handle, buffer, sizeof buffer, &got) && got > 0)
        if (std::fwrite(buffer, 1, got, stdout) != got)
            return 1;
    manager.CloseFile(handle);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return Usage();
    const std::string command = argv[1];
    if (command == "pack" && argc == 4) {
        // The folder is read completely before the output is touched, so an unreadable folder
        // leaves an existing archive as it was.
        auto tree = bigfile::PackFolder(argv[2]);
        if (!tree) {
            std::fprintf(stderr, "bftool: cannot read %s\n", argv[2]);
            return 1;
        }
        if (!bigfile::WriteArchiveFile(argv[3], *tree)) {
            std::fprintf(stderr, "bftool: cannot write %s\n", argv[3]);
            return 1;
        }
        return 0;
    }
    CBigFileManager manager(8);
    if (command == "list" && argc == 3) {
        if (!OpenArchive(manager, argv[2]))
            return 1;
        List(manager, "", 0);
        return 0;
    }
    if (command == "cat" && argc == 4) {
        if (!OpenArchive(manager, argv[2]))
            return 1;
        return Cat(manager, argv[3]);
    }
    return Usage();
}
