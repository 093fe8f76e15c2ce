// Single pictures taken out of a movie file as the game's second binding to
// the decoder module takes them: the movie header, the block sets skipped up
// to the one chosen, its first "IX" block (or its last block) decoded over
// the caller's picture. The first byte chooses the block set, the rest is
// the file. Whatever the file holds, it is refused with its code or decoded
// inside the picture, which is exactly as large as the module was started
// for.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "game/sound/decomp_frame.h"
#include "media/bigfile/bigfile_manager.h"
#include "media/bigfile/jfile.h"
#include "platform/host/data_path.h"

namespace {

constexpr int kWidth = 512;
constexpr int kHeight = 16;

// Movie files are looked for through the general archive: here a manager
// with no archive, which reads loose files of the data folder.
bool Start()
{
    static CBigFileManager disk(4);
    disk.UseBigFile(0);
    if (disk.Initialize(VORNBF_VERSION) != 1 || Init_KvfDll(kWidth, kHeight) != 0)
        std::abort();  // the module is built beside the fuzz programs
    jfile::SetGeneralArchive(&disk);
    TGAlarg = kWidth;
    TGAhaut = kHeight;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool started = Start();
    if (!started || size < 1 || size > (1u << 20))
        return 0;
    const int index = data[0] % 4;
    {
        std::ofstream out(host::DataRoot() / "f.kvf", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    std::vector<std::uint16_t> picture(static_cast<std::size_t>(kWidth) * kHeight, 0x1234);
    const int result = Decomp_Frame("f.kvf", picture.data(), index);
    if (result != DECOMP_OK && result != DECOMP_READ && result != DECOMP_EMPTYSET && result != DECOMP_NOMEMORY)
        std::abort();
    // A refused movie leaves the caller's picture as it was.
    if (result != DECOMP_OK)
        for (std::uint16_t p : picture)
            if (p != 0x1234)
                std::abort();
    return 0;
}
