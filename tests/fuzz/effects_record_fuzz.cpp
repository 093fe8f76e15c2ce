// Effect blocks of saved games of any bytes, read as the saved-game reader
// reads them: each named effect is found or read from its scripts, and its
// record restarts instances on a target object, on a character or at
// placements read from the file.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/console.h"
#include "game/common/archives.h"
#include "game/entities/effects.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/type.h"
#include "media/bigfile/bigfile_base.h"
#include "platform/host/backend.h"
#include "platform/host/data_path.h"

namespace {

// Loads the input as a block of saved effects into a small world that Setup builds once: scripts
// in a temporary folder, one character, one object, and this source, which fills in a type's state
// and elements without opening a model file. Each input goes through a temporary file to the
// loader, then one pass of gere_effets follows. The effects are deleted at the end of each run,
// while the character and object stay for the next.
class Models : public CTypeSource {
public:
    bool Build(CType& type) override
    {
        AnimationState state;
        state.length = 30;
        type.GetCStateAutomata().Insert("anim", state).first->second.Insert(0, "anim");
        type.SetInitialState("anim");
        type.SetScript(true);
        // The elements have names but null meshes. HEX_flamme is the one the scripts written by
        // Setup refer to.
        CMeshElementSet& elements = type.GetElementSet();
        for (const char* part : {"lhMbassin", "_repere_", "lhDmain", "HEX_flamme"})
            elements.PushBack(Vezaziz::CTElement<CTypeMesh>(nullptr, elements.Frame(), part, Vezaziz::C3DRotation(),
                                                            Vezaziz::CT3DVector<float>(), Vezaziz::C3DScale(1.0f), 0));
        return true;
    }
};

// The temporary stream closes at the end of the statement, so the text has left its buffer before
// the next step.
void Write(const std::filesystem::path& path, const char* text) { std::ofstream(path) << text; }

bool Setup()
{
    Vezaziz::ConsoleCallbackFunction([](const char*) {});
    host::SetHeadless(true);
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "fuzz_effects_record";
    std::filesystem::create_directories(dir / "Scripts");
    Write(dir / "Scripts" / "torche.eff", "torche = OBJET\n torche x_flamme feu\n torche x_braise feu HEX_flamme\n");
    Write(dir / "Scripts" / "feu.ses",
          "MAPPING :: feu { NumberOfTextures = 4 SizeX = 4 SizeY = 1 SizeTextureX = 1 SizeTextureY = 1 Duree = 8 }\n"
          "main :: HEX_flamme { loop ( ) { feu ( 30 ) ; x_braise ; } ; }\n");
    Write(dir / "Scripts" / "aura.eff", "aura = PERSO aura");
    Write(dir / "Scripts" / "aura.ses",
          "TRANSPARENCY :: t { NbKeys = 2 Degree0 = 0, 0, 0 Degree9 = 9, 9, 9 }\nmain { loop ( ) { t ( 30 ) ; } ; }\n");
    host::SetDataRoot(dir);
    bfDivers.Initialize(VORNBF_VERSION);
    bfDivers.LookDiskFirst(1);
    // Static because SetTypeSource is given its address, which has to stay good after Setup
    // returns.
    static Models models;
    SetTypeSource(&models);
    new CPerso(&liste_perso, &liste_type, "p_heros", "heros", true);
    liste_perso->SetPresent(true);
    liste_perso->SetActif(true);
    new CObjet(&liste_objet, &liste_type, "x_cible", "socle", false, true);
    liste_objet->SetPresent(true);
    liste_objet->SetActif(true);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = Setup();
    (void)ready;
    std::FILE* file = std::tmpfile();
    if (file == nullptr)
        return 0;
    std::fwrite(data, 1, size, file);
    // Besides going back to the start, this meets C's rule that a stream be repositioned or
    // flushed between writing and reading.
    std::rewind(file);
    LoadEffetsPermanents(file);
    std::fclose(file);
    CEffets::gere_effets();
    CEffets::DeleteAll();
    return 0;
}
