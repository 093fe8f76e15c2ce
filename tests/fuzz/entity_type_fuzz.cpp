// An entity type built from its automaton together with the scene databases
// it names, as the first character or object of that type builds it; then
// bound and posed in every state as an entity does. The input is the
// automaton text, then the databases, each after a line "%%": the first
// one is the model the header names, the others the states' databases in
// the order the automaton first names them (a database not given is a
// missing file). Each input builds a character type and an object type.
// Whatever the files hold, the type is built or refused with the game's
// message; the type list keeps the types built before it.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/pixel_format.h"
#include "game/common/archives.h"
#include "game/common/shell_globals.h"
#include "game/entities/automaton_reader.h"
#include "game/entities/type.h"
#include "game/entities/type_binding.h"
#include "platform/host/data_path.h"
#include "platform/host/message_box.h"

namespace {

namespace fs = std::filesystem;

void Quiet(char const*) {}

bool Start()
{
    // Nearly every input names a database of its own that is missing: the
    // game's boxes are answered as a headless run answers them, unprinted.
    Vezaziz::ConsoleCallbackFunction(Quiet);
    host::SetMessageBoxPresenter([](const char*, const char*, UINT type) { return host::DefaultMessageBoxAnswer(type); });
    for (CBigFileManager* archive : {&bfObjets3D, &bfAutomate}) {
        archive->Initialize(VORNBF_VERSION);
        archive->UseBigFile(0);
    }
    standardTexturePixelFormat = Vezaziz::CPixelFormat(Vezaziz::CPixelFormat::r5g6b5);
    alphaTexturePixelFormat = Vezaziz::CPixelFormat(Vezaziz::CPixelFormat::a4r4g4b4);
    opacityTexturePixelFormat = Vezaziz::CPixelFormat(Vezaziz::CPixelFormat::a1r5g5b5);
    globalSound = false;
    for (const char* folder : {"Anim_per", "Anim_obj", "Auto_per", "Auto_obj"})
        fs::create_directories(host::DataRoot() / folder);
    return true;
}

std::vector<std::string_view> Parts(std::string_view input)
{
    static constexpr std::string_view kMark = "\n%%\n";
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = input.find(kMark);
        parts.push_back(input.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        input.remove_prefix(at + kMark.size());
    }
}

// Only plain names are laid out as files; any other name stays missing.
bool Plain(const std::string& name)
{
    if (name.empty() || name.size() > 64 || name.find("..") != std::string::npos)
        return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == ' '))
            return false;
    return true;
}

void Write(const fs::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The files of one kind's type: its automaton, and each database under the
// name the automaton gives it. Returns what was written, to remove after.
std::vector<fs::path> LayOut(const std::vector<std::string_view>& parts, int kind)
{
    const fs::path root = host::DataRoot();
    const char* const animations = kind == CType::perso ? "Anim_per" : "Anim_obj";
    std::vector<fs::path> written = {root / (kind == CType::perso ? "Auto_per" : "Auto_obj") / "t_fuzz.aut"};
    Write(written.front(), parts[0]);
    const std::string text(parts[0]);
    std::vector<std::string> names;
    std::set<std::string> seen;
    const std::vector<SAutStatement> statements = ReadAutomate(text.c_str(), kind);
    for (const SAutStatement& s : statements)
        if (s.kind == SAutStatement::header && seen.insert(s.database).second)
            names.push_back(s.database);
    for (const SAutStatement& s : statements)
        if (s.kind == SAutStatement::animation && seen.insert(s.database).second)
            names.push_back(s.database);
    for (std::size_t i = 0; i < names.size() && i + 1 < parts.size(); ++i)
        if (Plain(names[i])) {
            written.push_back(root / animations / (names[i] + ".db"));
            Write(written.back(), parts[i + 1]);
        }
    return written;
}

// What an entity does with the type it binds: its own copies of the
// element sets, posed in every state at its start, middle and end.
void Bind(CType& type)
{
    CMeshElementSet anim = type.GetElementSet();
    CSkeletonElementSet squelette;
    if (type.IsSquelette())
        squelette = type.GetSkeleton();
    CStateAutomata& automata = type.GetCStateAutomata();
    int states = 0;
    for (CStateIterator node = automata.Begin(); node != automata.End() && states < 64; ++node, ++states) {
        const float end = static_cast<float>(PlayedLength(node->second.data) + 1);
        for (float t : {1.0f, end / 2.0f, end})
            PlayState(type, node->first, t, squelette, anim);
        for (auto edge = node->second.Begin(); edge != node->second.End(); ++edge)
            Transition(automata, node, edge->first);
    }
    float radius = 0.0f;
    for (auto e = anim.Begin(); e != anim.End(); ++e)
        if (e->Pointer() != nullptr && e->Pointer()->Box().Radius() > radius)
            radius = e->Pointer()->Box().Radius();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool started = Start();
    if (!started || size > (1u << 20))
        return 0;
    const std::vector<std::string_view> parts = Parts({reinterpret_cast<const char*>(data), size});
    // A type built before stays in the list, whole, whatever this one does.
    static CType* const before = [] {
        CType* type = nullptr;
        new CType(&type, "t_avant", CType::objet, false);
        return type;
    }();
    liste_type = before;
    for (int kind : {CType::perso, CType::objet}) {
        const std::vector<fs::path> files = LayOut(parts, kind);
        CType* const type = new CType(&liste_type, "t_fuzz", kind, kind == CType::objet);
        if (type->GetFirst() != before || before->GetNext() != type)
            std::abort();
        if (type->IsValide())
            Bind(*type);
        type->Supprime(&liste_type);
        if (liste_type != before || before->GetNext() != nullptr)
            std::abort();
        std::error_code error;
        for (const fs::path& file : files)
            fs::remove(file, error);
    }
    return 0;
}
