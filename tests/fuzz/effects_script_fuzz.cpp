// Effect scripts of any text: the tokens, the include step (the input may
// include a script of the folder or itself), the header reader, and the
// schedule reader in object mode (with and without model parts) and in
// character mode, as efftool and the effect definitions read them.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/console.h"
#include "game/common/archives.h"
#include "game/entities/effects_lexer.h"
#include "game/entities/effects_parser.h"
#include "media/bigfile/bigfile_base.h"
#include "tests/fuzz/scratch_folder.h"

namespace {

// The scripts an input may include: one of its own, and the input itself.
const fuzz::ScratchFolder& Folder()
{
    static const fuzz::ScratchFolder folder("effects");
    return folder;
}

void WriteScript(const std::string& name, const std::string& text)
{
    std::ofstream(std::filesystem::path(Folder().path()) / "Scripts" / name, std::ios::binary) << text;
}

void Include(const std::string& text, std::size_t size)
{
    static const bool ready = [] {
        std::filesystem::create_directories(std::filesystem::path(Folder().path()) / "Scripts");
        bfDivers.Initialize(VORNBF_VERSION);
        bfDivers.LookDiskFirst(1);
        WriteScript("inc.ses", "MAPPING :: a {\n b = 1 ;\n}\n");
        return true;
    }();
    (void)ready;
    WriteScript("self.ses", text);
    CEffetsScriptLexico lex(text.data(), static_cast<int>(text.size()), "fuzz.ses");
    lex.pre_compil();
    for (std::size_t n = 0; lex.get_token() != CEffetsScriptLexico::T_EOF; ++n) {
        if (n > 12 * size + 64 || lex.get_line() < 1 || lex.get_name_include() == nullptr ||
            std::string(lex.get_chaine()).size() > CEffetsScriptLexico::kLongueurTexte)
            __builtin_trap();
        lex.next_token();
    }
}

void Quiet(char const*) {}

void Read(cibleEffet mode, const std::string& text, const std::vector<std::string>* parts)
{
    CEffetsScriptAnalyse analyse(mode, "modele", parts);
    analyse.SetRapport([](const std::string&) {});
    if (analyse.Analyse(text.data(), static_cast<int>(text.size()), "fuzz"))
        for (const INFO_ELEMENTS& info : *analyse.GetArbreObjet())
            if (!info.Ordre || info.nom_frame.size() > CEffetsScriptLexico::kLongueurTexte)
                __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 1 << 20)
        return 0;
    Vezaziz::ConsoleCallbackFunction(Quiet);
    const std::string text(reinterpret_cast<const char*>(data), size);

    CEffetsScriptLexico lex(text.data(), static_cast<int>(text.size()));
    for (std::size_t n = 0; lex.get_token() != CEffetsScriptLexico::T_EOF; ++n) {
        if (n > size || std::string(lex.get_chaine()).size() > CEffetsScriptLexico::kLongueurTexte)
            __builtin_trap();
        lex.next_token();
    }
    Include(text, size);
    CEffetsScriptLexico header(text.data(), static_cast<int>(text.size()), "fuzz.eff");
    SEnteteEffet entete;
    LitEnteteEffet(header, entete, [](const std::string&) {});

    const std::vector<std::string> parts = {"Dummy01", "HEX_a", "HEX_b", "a", "b"};
    Read(effet_objet, text, nullptr);
    Read(effet_objet, text, &parts);
    Read(effet_perso, text, &parts);
    return 0;
}
