// The saved-game file: its version, the fourteen blocks in their order with
// the section marker after each, and the two entry points. A save goes to a
// temporary file beside the slot, synced, then renamed over it. A load
// keeps the running game in memory, written by the same writer, and builds
// it again when the file fails a check after the world was torn down.
#include "game/ui/saved_game.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <vector>

#include "engine/core/console.h"
#include "game/common/archives.h"
#include "game/common/log.h"
#include "game/common/saved_game_io.h"
#include "game/entities/effects.h"
#include "game/scenario/story_startup.h"
#include "game/state/interface_moteur.h"
#include "game/ui/saved_game_blocks.h"
#include "game/ui/saved_game_check.h"
#include "platform/host/data_path.h"

namespace {

constexpr float kVersion = kVersionSauvegarde;
// The file's stream buffer.
constexpr std::size_t kTampon = 256 * 1024;

struct SBloc {
    bool (*ecrit)(std::FILE*);
    bool (*lit)(std::FILE*);
    const char* ecritOk;   // console line after the block is written, or null
    const char* luOk;      // console lines of the marker check
    const char* luErreur;
    void (*ensuite)();     // run after a good marker when reading, or null
    void (*journal)() = nullptr;  // lines about the block once written
    // The block writes and checks its own marker, with its console lines.
    bool marqueurPropre = false;
};

// Accented letters are CP1252 bytes; a letter that could continue a hex
// escape starts a new literal.
const SBloc kBlocs[] = {
    {EcritEtatJeu, LitEtatJeu, " Sauvegarde Interface moteur : ok ", " Chargement Interface moteur : ok ",
     " Erreur Chargement Interface moteur !!! ", nullptr},
    {EcritTriggers, LitTriggers, " Sauvegarde des triggers : ok ", " Chargement des triggers : ok ",
     " Erreur Chargement des triggers !!! ", RechargeDecor},
    {EcritCreationObjets, LitCreationObjets, " Sauvegarde des objets , \xe9tape 1: ok ",
     " Cr\xe9"
     "ation objets : ok ",
     " Erreur Cr\xe9"
     "ation objets !!! ",
     nullptr},
    {EcritCreationPersos, LitCreationPersos, " Sauvegarde des persos , \xe9tape 1: ok ",
     " Cr\xe9"
     "ation persos : ok ",
     " Erreur Cr\xe9"
     "ation persos !!! ",
     nullptr},
    {EcritEtatObjets, LitEtatObjets, " Sauvegarde des objets , \xe9tape 2: ok ", " Chargement des objets : ok ",
     " Erreur Chargement des objets  !!! ", nullptr},
    {EcritEtatPersos, LitEtatPersos, " Sauvegarde des persos , \xe9tape 2: ok ", " Chargement des persos : ok ",
     " Erreur Chargement des persos  !!! ", nullptr},
    {EcritPointeursTri, LitPointeursTri, " Sauvegarde des pointeur de tri : ok ",
     " Chargement des pointeur de tri : ok ", " Erreur Chargement des pointeur de tri  !!! ", nullptr},
    {EcritDonneesEntites, LitDonneesEntites,
     " Sauvegarde des entit\xe9"
     "es r\xe9llement en m\xe9moire: ok ",
     " Chargement des datas des entit\xe9"
     "es : ok ",
     " Erreur Chargement des datas des entit\xe9"
     "es  !!! ",
     nullptr},
    {EcritLiens, LitLiens,
     " Sauvegarde des entit\xe9"
     "es r\xe9llement link\xe9: ok ",
     " Chargement des entit\xe9"
     "es r\xe9llement link\xe9: ok ",
     " Erreur Chargement des entit\xe9"
     "es r\xe9llement link\xe9  !!! ",
     PurgeObjetsSpeciaux},
    {EcritCameras, LitCameras, " Sauvegarde des cam\xe9ras: ok ", " Chargement des cam\xe9ras: ok ",
     " Erreur Chargement des cam\xe9ras  !!! ", nullptr},
    {EcritDialogues, LitDialogues, " Sauvegarde des dialogues: ok ", " Chargement des dialogues: ok ",
     " Erreur Chargement des dialogues  !!! ", nullptr},
    {SaveEffetsPermanents, LoadEffetsPermanents, nullptr, "Chargement des effets : ok",
     "Probl\xe8me de chargement des effets!!", nullptr, nullptr, true},
    {EcritMusiques, LitMusiques, nullptr, "Chargement des musiques : ok", "Probl\xe8me de chargement des musiques!!",
     nullptr, JournalMusiques},
    {EcritBruitages, LitBruitages, nullptr, "Chargement des Bruitages : ok",
     "Probl\xe8me de chargement des bruitages!!", nullptr},
};
static_assert(std::size(kBlocs) == 14);

// The fourteen blocks, each followed by the marker; with journal, the
// console lines of a save.
bool EcritBlocs(std::FILE* file, bool journal)
{
    for (const SBloc& bloc : kBlocs) {
        if (!bloc.ecrit(file) || (!bloc.marqueurPropre && !SaveShunkTest(file)))
            return false;
        if (journal && bloc.ecritOk)
            Vezaziz::console << bloc.ecritOk << std::endl;
        if (journal && bloc.journal)
            bloc.journal();
    }
    return true;
}

// A fresh start-up state, then the fourteen blocks; false at the first
// block that fails, after its error line.
bool LitBlocs(std::FILE* file)
{
    InitScript(&InterfaceMoteur);
    for (const SBloc& bloc : kBlocs) {
        if (bloc.marqueurPropre) {
            if (!bloc.lit(file))
                return false;
            continue;
        }
        if (!bloc.lit(file) || !LoadShunkTest(file)) {
            Vezaziz::console << bloc.luErreur << std::endl;
            return false;
        }
        Vezaziz::console << bloc.luOk << std::endl;
        if (bloc.ensuite)
            bloc.ensuite();
    }
    InitEffetGenerique(&InterfaceMoteur);
    return true;
}

// The running game written into memory, quietly: it is no save.
class CInstantane {
public:
    bool Prend()
    {
        std::FILE* file = open_memstream(&iData, &iSize);
        if (!file)
            return false;
        const bool ok = EcritBlocs(file, false);
        return std::fclose(file) == 0 && ok;
    }
    bool Restaure()
    {
        std::FILE* file = fmemopen(iData, iSize, "rb");
        if (!file)
            return false;
        const bool ok = LitBlocs(file);
        std::fclose(file);
        return ok;
    }
    ~CInstantane() { std::free(iData); }

private:
    char* iData = nullptr;
    std::size_t iSize = 0;
};

struct SFermeFichier {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FichierPtr = std::unique_ptr<std::FILE, SFermeFichier>;

// The file is complete on disk, under its own name, or not there at all.
bool EcritFichier(const std::filesystem::path& path)
{
    const std::filesystem::path temporaire = path.string() + ".tmp";
    const int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    std::vector<char> tampon(kTampon);
    FichierPtr file(fdopen(fd, "wb"));
    if (!file) {
        ::close(fd);
        ::unlink(temporaire.c_str());
        return false;
    }
    std::setvbuf(file.get(), tampon.data(), _IOFBF, tampon.size());
    bool ok = SaveFloat(kVersion, file.get()) && EcritBlocs(file.get(), true) && std::fflush(file.get()) == 0 &&
              ::fsync(fd) == 0;
    ok = std::fclose(file.release()) == 0 && ok;
    ok = ok && std::rename(temporaire.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temporaire.c_str());
        return false;
    }
    // The rename itself reaches the disk with its folder.
    const int folder = ::open(path.parent_path().empty() ? "." : path.parent_path().c_str(), O_RDONLY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

// A saved game is small; anything larger is not one.
constexpr std::uintmax_t kTailleMaximale = 64 * 1024 * 1024;

bool LitFichier(const char* name, std::vector<char>& octets)
{
    host::FilePtr file = host::OpenDataFile(name, "rb");
    if (!file)
        return false;
    char morceau[64 * 1024];
    for (std::size_t n; (n = std::fread(morceau, 1, sizeof morceau, file.get())) > 0;) {
        if (octets.size() + n > kTailleMaximale)
            return false;
        octets.insert(octets.end(), morceau, morceau + n);
    }
    return !std::ferror(file.get());
}

std::string SlotFileName(const char* name) { return std::string(Path_Sauve) + name; }

} // namespace

std::string SaveGameFileName(int slot)
{
    char name[32];
    std::snprintf(name, sizeof name, "SaveGame%02d.sav", slot);
    return SlotFileName(name);
}

std::string SaveGameTempFileName() { return SlotFileName("SaveGameTemp.sav"); }

bool savegame(const char* fileName)
{
    const std::optional<std::filesystem::path> path = host::ResolveDataPathForWrite(fileName ? fileName : "");
    if (path && EcritFichier(*path))
        return true;
    char text[1100];
    std::snprintf(text, sizeof text, "La partie n'a pas pu \xea" "tre sauvegard\xe9" "e dans %s !!", fileName);
    MessageError(text);
    return false;
}

bool loadgame(const char* fileName) { return loadgame(fileName, nullptr); }

bool loadgame(const char* fileName, bool* runningGameKept)
{
    bool kept = true;
    if (runningGameKept == nullptr)
        runningGameKept = &kept;
    *runningGameKept = true;
    std::vector<char> octets;
    if (!LitFichier(fileName ? fileName : "", octets))
        return false;
    const SDescriptionSauvegarde description = DecritSauvegarde(octets);
    if (!description.BonneVersion()) {
        MessageError(description.versionLue && description.version < kVersion
                         ? "Can't load saved game because it's too old !!"
                         : "Bad version in saved game !!");
        return false;
    }
    // A file that is not whole leaves the world as it is.
    if (!description.Complet()) {
        Vezaziz::console << kBlocs[description.blocEnErreur - 1].luErreur << std::endl;
        return false;
    }

    CInstantane partieEnCours;
    if (!partieEnCours.Prend()) {
        Vezaziz::console << " Erreur : la partie en cours ne peut pas \xea"
                            "tre gard\xe9"
                            "e, rien n'est charg\xe9 !!! "
                         << std::endl;
        return false;
    }
    DemolitMonde();
    FichierPtr file(fmemopen(octets.data() + sizeof kVersion, octets.size() - sizeof kVersion, "rb"));
    if (file && LitBlocs(file.get()))
        return true;
    Vezaziz::console << " Erreur : sauvegarde illisible, la partie en cours est r\xe9tablie " << std::endl;
    DemolitMonde();
    if (!partieEnCours.Restaure()) {
        *runningGameKept = false;
        Vezaziz::console << " Erreur : la partie en cours n'a pas pu \xea"
                            "tre r\xe9tablie !!! "
                         << std::endl;
    }
    return false;
}
