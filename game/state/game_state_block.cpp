// The game-state block of the saved game: the command table, the object's
// own fields, then the story variables group by group.
#include <algorithm>

#include "engine/core/console.h"
#include "game/common/saved_game_io.h"
#include "game/state/interface_moteur.h"

namespace {

// A saved game keeps at most this many keys of each list.
constexpr std::size_t kTouchesSauvees = 7;

// One overload per type lets the macros below write a variable by name alone. A variable of a new
// type needs an Ecrit and a Lit that agree on the bytes.
bool Ecrit(std::FILE* f, uint8_t v) { return SaveByte(v, f); }
bool Ecrit(std::FILE* f, int32_t v) { return SaveVar(v, f); }
bool Ecrit(std::FILE* f, float v) { return SaveFloat(v, f); }
bool Ecrit(std::FILE* f, const std::string& v) { return SaveString(v, f); }
bool Ecrit(std::FILE* f, const Vezaziz::CT3DVector<float>& v) { return SaveC3DVector(v, f); }
bool Ecrit(std::FILE* f, const Vezaziz::CClock& horloge) { return SaveClock(horloge, f); }

bool Ecrit(std::FILE* f, const CVariablesScenario::CChaines6& chaines)
{
    // No element count is written, so reading relies on the container having the same number of
    // strings. The first failure ends the loop.
    return std::all_of(chaines.begin(), chaines.end(), [f](const std::string& s) { return SaveString(s, f); });
}

bool Ecrit(std::FILE* f, const CVariablesScenario::CTableCochons& cochons)
{
    // The order of this chain is the order in the file, because && runs from left to right; the
    // matching Lit must list the same fields in the same order.
    return std::all_of(cochons.begin(), cochons.end(), [f](const CVariablesScenario::ST_Cochon& c) {
        return SaveByte(c.isDead, f) && SaveFloat(c.TimeFinPause, f) && SaveByte(c.enPause, f) &&
               SaveVar(c.vtemp1, f) && SaveVar(c.vtemp2, f) && SaveVar(c.vtemp3, f) && SaveVar(c.vtemp4, f) &&
               SaveString(c.Destination, f);
    });
}

bool Lit(std::FILE* f, uint8_t& v) { return LoadByte(v, f); }
bool Lit(std::FILE* f, int32_t& v) { return LoadVar(v, f); }
bool Lit(std::FILE* f, float& v) { return LoadFloat(v, f); }
bool Lit(std::FILE* f, std::string& v) { return LoadStringA(v, f); }
bool Lit(std::FILE* f, Vezaziz::CT3DVector<float>& v) { return LoadC3DVector(v, f); }
bool Lit(std::FILE* f, Vezaziz::CClock& horloge) { return LoadClock(horloge, f); }

bool Lit(std::FILE* f, CVariablesScenario::CChaines6& chaines)
{
    return std::all_of(chaines.begin(), chaines.end(), [f](std::string& s) { return LoadStringA(s, f); });
}

bool Lit(std::FILE* f, CVariablesScenario::CTableCochons& cochons)
{
    return std::all_of(cochons.begin(), cochons.end(), [f](CVariablesScenario::ST_Cochon& c) {
        return LoadByte(c.isDead, f) && LoadFloat(c.TimeFinPause, f) && LoadByte(c.enPause, f) &&
               LoadVar(c.vtemp1, f) && LoadVar(c.vtemp2, f) && LoadVar(c.vtemp3, f) && LoadVar(c.vtemp4, f) &&
               LoadStringA(c.Destination, f);
    });
}

bool EcritTouches(std::FILE* f, const std::vector<int32_t>& touches)
{
    // The cut is made before the count is written, so the count matches the keys that follow: a
    // list of 9 is stored as 7 followed by its first 7 keys.
    const std::size_t n = std::min(touches.size(), kTouchesSauvees);
    if (!SaveShort(static_cast<uint16_t>(n), f))
        return false;
    for (std::size_t i = 0; i < n; ++i)
        if (!SaveVar(touches[i], f))
            return false;
    return true;
}

// Any count is accepted, not only the saved ones.
bool LitTouches(std::FILE* f, std::vector<int32_t>& touches)
{
    uint16_t n = 0;
    if (!LoadShort(n, f))
        return false;
    // The list read replaces the old one. If a later read fails the list is left partial, which
    // does not reach the game because LitBloc fills a separate block.
    touches.clear();
    for (uint16_t i = 0; i < n; ++i) {
        int32_t touche = 0;
        if (!LoadVar(touche, f))
            return false;
        touches.push_back(touche);
    }
    return true;
}

// Writes a row with its bindings, validity and press flags, stopping at the first failure.
// LitCommande must mirror the sequence exactly, as the rows carry no markers to resynchronise on.
bool EcritCommande(std::FILE* f, const SActionKey& r)
{
    return SaveString(r.action, f) && SaveVar(r.codeAction, f) && SaveByte(r.valide, f) &&
           SaveByte(r.laststate, f) && EcritTouches(f, r.k) && EcritTouches(f, r.kAdd1) && EcritTouches(f, r.kAdd2) &&
           EcritTouches(f, r.kAdd3) && SaveByte(r.active, f) && SaveByte(r.commandeLue, f) &&
           SaveByte(r.activeR, f) && SaveVar(r.type, f);
}

bool LitCommande(std::FILE* f, SActionKey& r)
{
    return LoadStringA(r.action, f) && LoadVar(r.codeAction, f) && LoadByte(r.valide, f) &&
           LoadByte(r.laststate, f) && LitTouches(f, r.k) && LitTouches(f, r.kAdd1) && LitTouches(f, r.kAdd2) &&
           LitTouches(f, r.kAdd3) && LoadByte(r.active, f) && LoadByte(r.commandeLue, f) && LoadByte(r.activeR, f) &&
           LoadVar(r.type, f);
}

// The object's own fields, read apart before they are taken.
struct SChampsPropres {
    uint32_t mode = 0;
    uint8_t mission = 0, episode = 0, sequence = 0, evenement = 0;
    std::string lieux, decors;
    int32_t numCam = 0, bestCommande = 0;
    uint8_t oldActionKey = 0, oldEscapeKey = 0, commandeStateSaved = 0;
};

// Follows the same order as the champs expression in save; a field added to one must be added at
// the same place in the other.
bool LitChamps(std::FILE* f, SChampsPropres& c)
{
    return LoadVar(c.mode, f) && LoadByte(c.mission, f) && LoadByte(c.episode, f) && LoadByte(c.sequence, f) &&
           LoadByte(c.evenement, f) && LoadStringA(c.lieux, f) && LoadStringA(c.decors, f) &&
           LoadVar(c.numCam, f) && LoadVar(c.bestCommande, f) && LoadByte(c.oldActionKey, f) &&
           LoadByte(c.oldEscapeKey, f) && LoadByte(c.commandeStateSaved, f);
}

} // namespace

// Each kind expands either to a further "&& Ecrit(f, name)" or to nothing. A LOGGED variable x
// turns "return true" into "return true && Ecrit(f, x)", while an UNSAVED or TEST one adds no
// term.
#define SCENARIO_WRITE_LOGGED(name) &&Ecrit(f, name)
#define SCENARIO_WRITE_QUIET(name) &&Ecrit(f, name)
#define SCENARIO_WRITE_KEPT(name) &&Ecrit(f, name)
#define SCENARIO_WRITE_UNSAVED(name)
#define SCENARIO_WRITE_TEST(name)
// Pasting kind onto the prefix selects one of the macros above. type and initial are ignored here,
// as overload resolution finds the right Ecrit from the variable itself.
#define SCENARIO_WRITE(kind, type, name, initial) SCENARIO_WRITE_##kind(name)
#define SCENARIO_READ_LOGGED(name) &&Lit(f, name)
#define SCENARIO_READ_QUIET(name) &&Lit(f, name)
#define SCENARIO_READ_KEPT(name) &&Lit(f, name)
// The kinds left empty here must be the same as on the writing side; otherwise the reads that
// follow would start at the wrong byte.
#define SCENARIO_READ_UNSAVED(name)
#define SCENARIO_READ_TEST(name)
#define SCENARIO_READ(kind, type, name, initial) SCENARIO_READ_##kind(name)
// Builds the write and read members of a group from the same variable list, so their order cannot
// drift apart. A group with nothing to save simply returns true.
#define SCENARIO_DEFINE_IO(groupe)                                                                          \
    bool CVariablesScenario::WriteVariables##groupe(std::FILE* f) const                                     \
    {                                                                                                       \
        return true SCENARIO_VARIABLES_##groupe(SCENARIO_WRITE);                                            \
    }                                                                                                       \
    bool CVariablesScenario::ReadVariables##groupe(std::FILE* f)                                            \
    {                                                                                                       \
        return true SCENARIO_VARIABLES_##groupe(SCENARIO_READ);                                             \
    }
// Defines the pair for the groups in SCENARIO_GROUPES. Inserting a variable or a group shifts what
// comes after it in the saved block.
SCENARIO_GROUPES(SCENARIO_DEFINE_IO)

bool CInterfaceMoteur::save(std::FILE* f) const
{
    // No row count is stored; both sides count on nb_commande_clavier, so changing the number of
    // rows changes the layout.
    for (const SActionKey& row : configKey)
        if (!EcritCommande(f, row))
            return false;
    const bool champs = SaveVar(mode, f) && SaveByte(mission, f) && SaveByte(episode, f) && SaveByte(sequence, f) &&
                        SaveByte(evenement, f) && SaveString(lieux, f) && SaveString(decors, f) &&
                        SaveVar(numCam, f) && SaveVar(bestCommande, f) && SaveByte(oldActionKey, f) &&
                        SaveByte(oldEscapeKey, f) && SaveByte(commandeStateSaved, f);
#define SCENARIO_WRITE_GROUPE(groupe) &&WriteVariables##groupe(f)
    // Expands to champs && WriteVariables...(f) && ..., so a failure in the fields or in one group
    // skips the rest. Bytes already written stay in the file.
    return champs SCENARIO_GROUPES(SCENARIO_WRITE_GROUPE);
#undef SCENARIO_WRITE_GROUPE
}

namespace {

// The whole block, read apart from the object.
struct SBlocEtatJeu {
    std::array<SActionKey, CInterfaceMoteur::nb_commande_clavier> commandes;
    SChampsPropres champs;
    // Starts as a copy of the object's variables, so those of the unsaved kinds have their current
    // values when the block is taken over.
    CVariablesScenario variables;
};

bool LitBloc(std::FILE* f, SBlocEtatJeu& bloc)
{
    // The table comes first, then the fields, then the groups, as in save. If lu is false no group
    // is read.
    bool lu = std::all_of(bloc.commandes.begin(), bloc.commandes.end(),
                          [f](SActionKey& r) { return LitCommande(f, r); }) &&
              LitChamps(f, bloc.champs);
#define SCENARIO_READ_GROUPE(groupe) &&bloc.variables.ReadVariables##groupe(f)
    return lu SCENARIO_GROUPES(SCENARIO_READ_GROUPE);
#undef SCENARIO_READ_GROUPE
}

} // namespace

bool CInterfaceMoteur::verifie(std::FILE* f) const
{
    // What the block does not hold keeps its value.
    SBlocEtatJeu bloc{{}, {}, *this};
    // The object is left untouched, but f moves forward: after a success it stands just past the
    // block, and a caller that wants to load must go back to its start.
    return LitBloc(f, bloc);
}

bool CInterfaceMoteur::load(std::FILE* f)
{
    SBlocEtatJeu bloc{{}, {}, *this};
    // The block is read to its end before the object changes, so a truncated file leaves the
    // current game as it was.
    if (!LitBloc(f, bloc)) {
        Vezaziz::console << "CInterfaceMoteur::load : bloc de l'\xe9tat du jeu incomplet, rien n'est charg\xe9"
                         << std::endl;
        return false;
    }
    // Codes, bindings and validity all come from the file; CodingCommande is not run again.
    configKey = std::move(bloc.commandes);
    SChampsPropres& champs = bloc.champs;
    mode = champs.mode;
    mission = champs.mission;
    episode = champs.episode;
    sequence = champs.sequence;
    evenement = champs.evenement;
    lieux = std::move(champs.lieux);
    decors = std::move(champs.decors);
    numCam = champs.numCam;
    bestCommande = champs.bestCommande;
    oldActionKey = champs.oldActionKey;
    oldEscapeKey = champs.oldEscapeKey;
    commandeStateSaved = champs.commandeStateSaved;
    // The cast limits the assignment to the scenario base class, leaving the members set above
    // alone.
    static_cast<CVariablesScenario&>(*this) = std::move(bloc.variables);
    return true;
}
