#include "game/common/archives.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/common/log.h"
#include "media/bigfile/jfile.h"

// The eight archive managers are built with the shell's other long-lived
// objects (shell_globals.cpp), in the order that file gives them.

namespace {

// The in-memory files and the sprite banks read through the general
// archive.
[[maybe_unused]] const bool gGeneralArchiveSet = (jfile::SetGeneralArchive(&bfDivers), true);

constexpr int kArchiveVersion = 2052;
// A failed start is not a success.
constexpr int kMissingArchiveExit = 1;

} // namespace

char Path_BigFile[kPathSize] = "BigFile\\";
char Path_Anim_perso[kPathSize] = "Anim_per\\";
char Path_Anim_objet[kPathSize] = "Anim_obj\\";
char Path_Automate_perso[kPathSize] = "Auto_per\\";
char Path_Automate_objet[kPathSize] = "Auto_obj\\";
char Path_Bruitages[kPathSize] = "Bruitage\\";
char Path_Cinematique[kPathSize] = "Cinemat\\";
char Path_Mesh[kPathSize] = "Mesh_col\\";
char Path_Musiques[kPathSize] = "Musiques\\";
char Path_Objets[kPathSize] = "Objets3D\\";
char Path_Scripts[kPathSize] = "Scripts\\";
char Path_Warps[kPathSize] = "WarpZbuf\\";
char Path_Sauve[kPathSize] = "Save\\";
char Path_Dialogues[kPathSize] = "Dialogue\\";
char Path_Voix[kPathSize] = "Voix\\";
char Path_BanquesSpr[kPathSize] = "BankSpr\\";
char Path_Fonts[kPathSize] = "Fonts\\";
char Path_MapOmbre[kPathSize] = "MapOmbre\\";
char Path_Lieux[kPathSize] = "Lieux\\";
char Path_DiversHD[kPathSize] = "DivHD\\";

char tmpbuf[kPathSize];

void OpenBigFile(CBigFileManager& manager, const char* name)
{
    manager.Initialize(kArchiveVersion);
    std::snprintf(tmpbuf, sizeof tmpbuf, "%s%s", Path_BigFile, name != nullptr ? name : "");
    if (!manager.Open(tmpbuf)) {
        Log("can't OpenBigFile(%s) : exit", tmpbuf);
        // The log is a file beside the program: the person who started the
        // game reads why it ended where they started it.
        std::string shown = tmpbuf;
        std::replace(shown.begin(), shown.end(), '\\', '/');
        std::fprintf(stderr, "meridane: cannot open the archive %s: %s\n", shown.c_str(),
                     manager.GetLastError() == CBF_ERR_CANNOT_OPEN ? "it is missing or cannot be read"
                                                                   : "it is not a whole archive");
        std::exit(kMissingArchiveExit);
    }
    Log("OpenBigFile(%s): ok", tmpbuf);
    manager.LookDiskFirst(1);
}

void OpenBigFiles()
{
    OpenBigFile(bfDialogues, "Dialogue.bf");
    OpenBigFile(bfObjets3D, "Objets3D.bf");
    OpenBigFile(bfAutomate, "Automate.bf");
    OpenBigFile(bfMusiques, "Musiques.bf");
    OpenBigFile(bfWarpZbuf, "WarpZbuf.bf");
    OpenBigFile(bfBruitages, "Bruitage.bf");
    OpenBigFile(bfVoix, "Voix.bf");
}

void genere_les_paths(const char* base)
{
    char* const paths[] = {Path_BigFile,   Path_Anim_perso, Path_Anim_objet, Path_Automate_perso,
                           Path_Automate_objet, Path_Bruitages, Path_Cinematique, Path_Mesh,
                           Path_Musiques,  Path_Objets,     Path_Scripts,    Path_Warps,
                           Path_Sauve,     Path_Dialogues,  Path_Voix,       Path_BanquesSpr,
                           Path_Fonts,     Path_MapOmbre,   Path_Lieux};
    for (char* path : paths) {
        std::snprintf(tmpbuf, sizeof tmpbuf, "%s%s\\", base != nullptr ? base : "", path);
        std::snprintf(path, kPathSize, "%s", tmpbuf);
    }
}
