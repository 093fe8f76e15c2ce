// Entity types: the type list, and building a type from its automaton file.
#include "game/entities/type.h"

#include <exception>
#include <memory>
#include <new>

#include "engine/core/console.h"
#include "game/common/archives.h"
#include "game/common/log.h"
#include "game/common/shell_globals.h"
#include "game/entities/automaton_reader.h"
#include "game/entities/skeleton_filter.h"
#include "game/entities/state_sound.h"
#include "game/entities/type_database.h"
#include "media/bigfile/bf_stream.h"

using namespace Vezaziz;

CType* liste_type = nullptr;

namespace {

// Borrowed, never deleted here: a source has to live as long as it is installed.
CTypeSource* gTypeSource = nullptr;

// An automaton file is a page of text: anything this large is refused as
// the allocation it would need.
constexpr std::streamoff kMaxAutomatonBytes = 16 << 20;

} // namespace

CTypeSource* SetTypeSource(CTypeSource* source)
{
    CTypeSource* const previousSource = gTypeSource;
    gTypeSource = source;
    return previousSource;
}

CType::CType(CType** current_type, const char* NameType, int le_type_entite, bool meshCollision)
    : NomType(NameType), type_entite(le_type_entite)
{
    // Inserts right after the designated type: with A and C linked and A designated, the order
    // becomes A, this, C. An empty list leaves both links null.
    if (CType* const after = *current_type) {
        previous = after;
        next = after->next;
        if (next != nullptr)
            next->previous = this;
        after->next = this;
    }
    *current_type = this;
    // No state exists yet; End() marks the lack of an initial state until the first animation or
    // SetInitialState replaces it.
    currentState = automata.End();
    // A type filled by the source skips the archives, FinishModel and the automaton check below.
    if (gTypeSource != nullptr && gTypeSource->Build(*this))
        return;

    const std::string file = (type_entite == perso ? "Auto_per\\" : "Auto_obj\\") + NomType + ".aut";
    try {
        basic_bfifstream in(&bfAutomate, file.c_str(), std::ios::binary);
        // The fallback model serves only when the file does not open; a file that opens but fails
        // to read is not retried that way.
        const bool built = in.is_open() ? ReadAutomaton(in, file, meshCollision) : BuildFallbackModel(meshCollision);
        if (!built)
            return;
        FinishModel();
    } catch (const std::exception& e) {
        // A model whose records do not fit together.
        const std::string text = "CType::CType() " + NomType + " : " + e.what();
        // The exception must not leave the constructor: the type is already linked, and its
        // neighbours would keep a pointer to freed memory.
        MessageError(text.c_str());
        valide = false;
        return;
    }
    verif_automata(automata);
}

// Does not mend the list; Supprime unlinks the type before deleting it.
CType::~CType() = default;

bool CType::ReadAutomaton(std::istream& in, const std::string& file, bool meshCollision)
{
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    std::unique_ptr<char[]> buffer;
    // tellg gives -1 on failure, which the lower bound refuses. The extra byte holds the
    // terminating zero.
    if (size >= 0 && size <= kMaxAutomatonBytes)
        buffer.reset(new (std::nothrow) char[static_cast<std::size_t>(size) + 1]);
    if (!buffer) {
        console << "Erreur allocation memoire buffer fichier automate " << file << " , taille demand\xE9" "e: " << size
                << std::endl;
        return false;
    }
    in.read(buffer.get(), size);
    if (!in || in.gcount() != size) {
        console << "Erreur lecture fichier automate " << file << std::endl;
        return false;
    }
    // ReadAutomate receives no length, so the zero marks the end of the text.
    buffer[static_cast<std::size_t>(size)] = 0;
    script = true;

    // Stays true across header statements: it marks the first animation, which gives the initial
    // state.
    bool first = true;
    for (const SAutStatement& statement : ReadAutomate(buffer.get(), type_entite)) {
        if (statement.kind == SAutStatement::header) {
            if (!Header(statement, meshCollision))
                return false;
        } else {
            if (!Animation(statement, first))
                return false;
            first = false;
        }
    }
    return true;
}

bool CType::Header(const SAutStatement& statement, bool meshCollision)
{
    // A value the statement leaves out keeps what the type already has, by default a radius of -1
    // and a rate of 30.
    if (statement.hasRadius)
        typeRadius = statement.radius;
    if (statement.hasFs)
        fs = statement.fs;
    return BuildHeaderModel(statement, meshCollision);
}

bool CType::Animation(const SAutStatement& statement, bool first)
{
    const std::string& K = statement.name;
    std::string sound = statement.sound;
    // Names are registered from the text as read; the count goes in front only afterwards. With
    // globalSound off, the text is stored as read and nothing is registered.
    if (!sound.empty() && globalSound) {
        for (const std::string& name : SoundsToRegister(sound, GroundOfCurrentDecor()))
            RegisterStateSound(name);
        sound = CountedSoundText(sound);
    }

    const std::string file = (type_entite == perso ? "Anim_per\\" : "Anim_obj\\") + statement.database + ".db";
    CDBDatabase db;
    if (!ReadTypeDatabase(file, db)) {
        char text[4096];
        std::snprintf(text, sizeof text, "CType::CType() %s :impossible d'ouvrir ce fichier, ligne %d dans %s ",
                      file.c_str(), statement.line, NomType.c_str());
        MessageError(text);
        valide = false;
        return false;
    }
    // The animations go into the type's own map because db ends with this method. Entries of a
    // std::map do not move when later states are added, so references into them stay valid.
    CAnimationDatabase& database = animations[K];
    BuildAnimationDatabase(db, database);
    CAnimationPointerSet& set = as[K];
    set.Clear();
    if (have_squelette)
        BuildAnimationSet(db, "", database, set, AcceptSkeleton);
    else
        BuildAnimationSet(db, "", database, set, RejectSkeleton);

    AnimationState state = statement.state;
    const std::uint32_t L = database.IsEmpty() ? 0 : database.Begin()->second.Length();
    // The length is the first animation's last index and never falls below 1: 25 gives 24, while
    // 1, 0 or an empty database gives 1.
    state.length = L > 1 ? static_cast<std::int32_t>(L - 1) : 1;
    state.name_bruitage = sound;
    const CStateIterator node = InsertStatement(automata, statement, state);
    // The first animation becomes the initial state, and an object type also receives a default
    // "stop" state at this point.
    if (first) {
        currentState = node;
        current = K;
        if (type_entite == objet)
            automata.Insert("stop", AnimationState());
    }
    return true;
}

// The caller's pointer and both neighbours are updated before the delete. Removing B from A, B, C
// designates A and links A with C; removing the only type leaves null. The type must have been
// made with new and must not be used afterwards.
void CType::Supprime(CType** current_type)
{
    *current_type = previous != nullptr ? previous : next;
    if (previous != nullptr)
        previous->next = next;
    if (next != nullptr)
        next->previous = previous;
    delete this;
}

CType* CType::GetFirst()
{
    CType* type = this;
    while (type->previous != nullptr)
        type = type->previous;
    return type;
}

CType* CType::GetLast()
{
    CType* type = this;
    while (type->next != nullptr)
        type = type->next;
    return type;
}

CType* CType::GetTypeName(const char* type_name, int kind)
{
    // Matching the name alone would let an object bind a character's type
    // of the same name; the last character to let go would then delete it
    // under the object (DeLoad_Automate counts characters only).
    for (CType* type = GetFirst(); type != nullptr; type = type->next)
        if (type->type_entite == kind && type->NomType == type_name)
            return type;
    return nullptr;
}

bool CType::SetInitialState(const std::string& name)
{
    const CStateIterator state = automata.Find(name);
    if (state == automata.End())
        return false;
    // The iterator and the name change together, and only once the state is found, so they
    // designate the same state.
    currentState = state;
    current = name;
    return true;
}

const CAnimationPointerSet* CType::GetAnimSet(const std::string& state) const
{
    // find adds no entry for an unknown state. The pointer returned is into the type's map and is
    // valid no longer than the type.
    const auto it = as.find(state);
    return it == as.end() ? nullptr : &it->second;
}
