// Effect scripts of any text: the tokens, the header reader, and the
// schedule reader in object mode (with and without model parts) and in
// character mode, as efftool and the effect definitions read them.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/console.h"
#include "game/entities/effects_lexer.h"
#include "game/entities/effects_parser.h"

namespace {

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
    CEffetsScriptLexico header(text.data(), static_cast<int>(text.size()), "fuzz.eff");
    SEnteteEffet entete;
    LitEnteteEffet(header, entete, [](const std::string&) {});

    const std::vector<std::string> parts = {"Dummy01", "HEX_a", "HEX_b", "a", "b"};
    Read(effet_objet, text, nullptr);
    Read(effet_objet, text, &parts);
    Read(effet_perso, text, &parts);
    return 0;
}
