// A data folder of its own for the duration of a test: the automata and
// 3-D objects archives read loose files from it (disk first), the texture
// formats are those of the software path, and there is no sound.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/pixel_format.h"
#include "game/common/archives.h"
#include "game/common/shell_globals.h"
#include "media/bigfile/bigfile_base.h"
#include "platform/host/data_path.h"
#include "tests/support/fixtures.h"

class LooseData {
public:
    LooseData() : iOldRoot(host::DataRoot()), iOldSound(globalSound)
    {
        host::SetDataRoot(iDir.path());
        for (CBigFileManager* archive : {&bfObjets3D, &bfAutomate}) {
            archive->Initialize(VORNBF_VERSION);
            archive->LookDiskFirst(1);
        }
        standardTexturePixelFormat = Vezaziz::CPixelFormat(Vezaziz::CPixelFormat::r5g6b5);
        alphaTexturePixelFormat = Vezaziz::CPixelFormat(Vezaziz::CPixelFormat::a4r4g4b4);
        opacityTexturePixelFormat = Vezaziz::CPixelFormat(Vezaziz::CPixelFormat::a1r5g5b5);
        globalSound = false;
        for (const char* folder : {"Objets3D", "Anim_per", "Anim_obj", "Auto_per", "Auto_obj"})
            std::filesystem::create_directories(iDir / folder);
    }
    ~LooseData()
    {
        globalSound = iOldSound;
        host::SetDataRoot(iOldRoot);
    }
    LooseData(const LooseData&) = delete;
    LooseData& operator=(const LooseData&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return iDir / name; }

private:
    test::TempDir iDir;
    std::filesystem::path iOldRoot;
    bool iOldSound;
};
