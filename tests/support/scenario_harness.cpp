/*
 * Turns a text description into the game's global world, plays it frame by frame under a virtual
 * clock and clears it away again. The constructor seeds the generator, sets up the types and lets
 * Build hand each line to the builder for its keyword, in the order written. Each stepping method
 * passes through BeginFrame, which sets clock and keys from iFrame before any game code runs. The
 * entity lists, the path graph and InterfaceMoteur are globals, so one scenario can live at a time
 * and TearDown must leave them empty or reset.
 */
#include "tests/support/scenario_harness.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/frame.h"
#include "engine/core/quaternion.h"
#include "game/common/shell_globals.h"
#include "game/entities/effects.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/script_music.h"
#include "game/scenario/tracking.h"
#include "game/shell/frame_loop.h"
#include "game/state/interface_moteur.h"
#include "game/ui/interface3d_state.h"
#include "game/world/decor.h"
#include "game/world/game_camera.h"
#include "game/world/recherche_chemin.h"
#include "game/world/trigger.h"
#include "platform/host/random.h"
#include "platform/keyboard.h"
#include "tests/support/log_nowhere.h"

namespace test {

namespace {

using Vezaziz::C3DFrame;
using Vezaziz::CQuaternion;
using V3 = Vezaziz::CT3DVector<float>;

constexpr float kDegree = 3.14159265f / 180.0f;

[[noreturn]] void Fail(const std::string& line, const std::string& why)
{
    throw std::invalid_argument("scenario description: \"" + line + "\": " + why);
}

// The words of one line after its keyword, read in order.
class Words {
public:
    explicit Words(const std::string& line) : iLine(line)
    {
        std::istringstream in(line);
        // A name with spaces is written between double quotes.
        for (std::string word; in >> std::quoted(word);)
            iWords.push_back(word);
    }
    bool Empty() const { return iNext >= iWords.size(); }
    std::string Text()
    {
        if (Empty())
            Fail(iLine, "a word is missing");
        return iWords[iNext++];
    }
    float Number()
    {
        const std::string word = Text();
        std::size_t used = 0;
        float value = 0.0f;
        try {
            value = std::stof(word, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // stof stops at the first character it cannot use, and used tells how far it got: "12abc"
        // gives 2 of 5 characters and is refused, where the value alone would pass as 12.
        if (used != word.size())
            Fail(iLine, "\"" + word + "\" is not a number");
        return value;
    }
    V3 Vector()
    {
        // Read in separate statements because C++ leaves the evaluation order of function
        // arguments open, and x, y and z must come off the line in that order.
        const float x = Number();
        const float y = Number();
        const float z = Number();
        return V3(x, y, z);
    }
    // The optional words that may follow: flags and "key value" pairs.
    struct Options {
        std::set<std::string> flags;
        std::map<std::string, float> values;
    };
    // Reads to the end of the line, so it must come after the fixed words. A valued word takes the
    // next word as its number and fails if none follows; given twice, the last number stands.
    Options Rest(std::initializer_list<const char*> flags, std::initializer_list<const char*> valued)
    {
        Options options;
        while (!Empty()) {
            const std::string word = Text();
            if (std::find_if(flags.begin(), flags.end(), [&](const char* f) { return word == f; }) != flags.end())
                options.flags.insert(word);
            else if (std::find_if(valued.begin(), valued.end(), [&](const char* v) { return word == v; }) !=
                     valued.end())
                options.values[word] = Number();
            else
                Fail(iLine, "unknown word \"" + word + "\"");
        }
        return options;
    }

private:
    std::string iLine;
    std::vector<std::string> iWords;
    std::size_t iNext = 0;
};

// 0 faces +z, 90 faces +x.
CQuaternion Yaw(float degrees) { return CQuaternion(V3(0.0f, 1.0f, 0.0f), degrees * kDegree); }

// Looks at the decors listed so far, so a decor line has to come before the elements that depend
// on it; otherwise they are built absent.
bool Loaded(const std::string& decor)
{
    return std::find(liste_decor.begin(), liste_decor.end(), decor) != liste_decor.end();
}

C3DFrame Pose(const V3& position, float yaw)
{
    C3DFrame frame;
    frame.Translation(C3DFrame::World(), position);
    frame.Rotation(C3DFrame::World(), Yaw(yaw));
    return frame;
}

// Binding measures the radius on the model's meshes, and the factory's
// types have none: entities get the radius asked, else the default 20.
float Radius(const Words::Options& options)
{
    return options.values.count("radius") ? options.values.at("radius") : 20.0f;
}

void BuildDecors(Words& words)
{
    liste_decor.clear();
    while (!words.Empty())
        liste_decor.push_back(words.Text());
    const std::string& current = liste_decor.front();
    std::snprintf(prefixeDecor, sizeof prefixeDecor, "%s", current.c_str());
    InterfaceMoteur.decors = current;
    decorLoaded = true;
}

void BuildTrigger(Words& words)
{
    const std::string name = words.Text();
    const std::string decor = words.Text();
    const V3 a = words.Vector();
    const V3 b = words.Vector();
    const auto options = words.Rest({"inactive", "absent"}, {"porte"});
    // The corners are kept relative to the centre, and the frame "at" carries the centre's
    // position. For -50 0 -50 and 50 100 50 the centre is (0, 50, 0) and half is (50, 50, 50); the
    // bits of i choose the signs, so i = 5 gives (50, -50, 50). Corners given the other way round
    // only flip the signs of half and yield the same eight points in another order.
    const V3 centre = (a + b) * 0.5f;
    const V3 half = (b - a) * 0.5f;
    std::vector<V3> corners;
    for (int i = 0; i < 8; ++i)
        corners.emplace_back(i & 1 ? half[0] : -half[0], i & 2 ? half[1] : -half[1], i & 4 ? half[2] : -half[2]);
    const C3DFrame at = Pose(centre, 0.0f);
    const int porte = options.values.count("porte") ? static_cast<int>(options.values.at("porte")) : 0;
    CTrigger* trigger = new CTrigger(liste_trigger, name.c_str(), corners, at, porte, at);
    trigger->SetNameDecor(decor);
    trigger->PlaceOrigine(at);
    trigger->SetPossedeOrigine(true);
    trigger->SetActif(!options.flags.count("inactive"));
    trigger->SetPresent(Loaded(decor) && !options.flags.count("absent"));
}

void BuildWaypoint(Words& words)
{
    const std::string name = words.Text();
    const V3 position = words.Vector();
    const auto options = words.Rest({}, {"radius", "cost"});
    const float radius = options.values.count("radius") ? options.values.at("radius") : 30.0f;
    const float cost = options.values.count("cost") ? options.values.at("cost") : 1.0f;
    RechercheChemin.AjoutePointPassage(name, position, radius, cost);
}

void BuildLink(Words& words, const std::string& line)
{
    const std::string a = words.Text();
    const std::string b = words.Text();
    // Both waypoint lines must stand above the link line, since the graph is asked at once.
    if (!RechercheChemin.IsNodeExist(a) || !RechercheChemin.IsNodeExist(b))
        Fail(line, "link between unknown waypoints");
    // Waypoints at 0 0 0 and 30 0 40 are linked at 50 each way.
    const float d = (RechercheChemin.GetRealNodePosition(a) - RechercheChemin.GetRealNodePosition(b)).Length();
    RechercheChemin.AjouteDestination(a, b, d);
    RechercheChemin.AjouteDestination(b, a, d);
}

void BuildCamera(Words& words)
{
    const std::string name = words.Text();
    const float number = words.Number();
    const V3 position = words.Vector();
    const auto options = words.Rest({}, {"yaw"});
    CGCamera* camera = new CGCamera(cam_select);
    camera->SetName(name.c_str());
    camera->SetNum(static_cast<std::uint8_t>(number));
    C3DFrame& frame = camera->Cam_moteur.Frame();
    frame.Translation(C3DFrame::World(), position);
    frame.Rotation(C3DFrame::World(), Yaw(options.values.count("yaw") ? options.values.at("yaw") : 0.0f));
}

void BuildPerso(Words& words, const std::string& line)
{
    const std::string name = words.Text();
    const std::string type = words.Text();
    const std::string decor = words.Text();
    const V3 position = words.Vector();
    const auto options = words.Rest({"inactive", "absent", "origine"}, {"yaw", "radius"});
    if (!NouveauPerso(name, type, true) || IsPerso(name) == nullptr)
        Fail(line, "the character was not made");
    CPerso* perso = IsPerso(name);
    const C3DFrame at = Pose(position, options.values.count("yaw") ? options.values.at("yaw") : 0.0f);
    perso->Place(at);
    if (options.flags.count("origine")) {
        perso->PlaceOrigine(at);
        perso->SetPossedeOrigine(true);
    }
    perso->SetNameDecor(decor);
    perso->SetActif(!options.flags.count("inactive"));
    perso->SetPresent(Loaded(decor) && !options.flags.count("absent"));
    perso->SetRadius(Radius(options));
}

void BuildObjet(Words& words, const std::string& line)
{
    const std::string name = words.Text();
    const std::string type = words.Text();
    const std::string decor = words.Text();
    const V3 position = words.Vector();
    const auto options = words.Rest({"inactive", "absent", "origine", "ecran"}, {"yaw", "radius"});
    if (!NouvelObjet(name, type, false, false, true, options.flags.count("ecran") != 0, false, false) ||
        IsObjet(name) == nullptr)
        Fail(line, "the object was not made");
    CObjet* objet = IsObjet(name);
    const C3DFrame at = Pose(position, options.values.count("yaw") ? options.values.at("yaw") : 0.0f);
    objet->Place(at);
    if (options.flags.count("origine")) {
        objet->PlaceOrigine(at);
        objet->SetPossedeOrigine(true);
    }
    objet->SetNameDecor(decor);
    objet->SetActif(!options.flags.count("inactive"));
    objet->SetPresent(Loaded(decor) && !options.flags.count("absent"));
    objet->SetRadius(Radius(options));
}

// The names of the "states" lines, which the types are built with.
std::vector<std::string> ExtraStates(const std::string& description)
{
    // This is a pass of its own over the whole description, because the type factory needs these
    // names before Build makes the first entity. A states line may therefore stand anywhere.
    std::vector<std::string> states;
    std::istringstream in(description);
    for (std::string line; std::getline(in, line);) {
        Words words(line.substr(0, line.find('#')));
        if (!words.Empty() && words.Text() == "states")
            while (!words.Empty())
                states.push_back(words.Text());
    }
    return states;
}

void ReleaseKeys() { std::memset(Vezaziz::CKeyboard::cKeyboard, 0, sizeof Vezaziz::CKeyboard::cKeyboard); }

} // namespace

Scenario::Scenario(const std::string& description, std::uint32_t seed)
{
    // A world left over by another test would make this one meaningless.
    if (liste_perso != nullptr || liste_objet != nullptr || liste_trigger != nullptr || cam_select != nullptr ||
        !RechercheChemin.GetPathGraph().IsEmpty())
        throw std::logic_error("a scenario starts from an empty world");
    host::Srand(seed);
    ReleaseKeys();
    // The factory must be in place before Build, whose perso and objet lines ask for types.
    iTypes = std::make_unique<TypeFactory>(ExtraStates(description));
    try {
        Build(description);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the half-built world must be
        // cleared here, or the next scenario would be refused by the check above.
        TearDown();
        throw;
    }
    // Building writes notes of its own; the test starts with a clean slate.
    iMessages.ClearLines();
}

Scenario::~Scenario()
{
    // Messages are checked before the world goes, so that those caused by tearing it down do not
    // count; Take then drops these before the recorder's own destructor verifies again. iTypes is
    // a member and outlives this body, so the factory is still there while the entities are
    // removed.
    iMessages.Verify();
    TearDown();
    iMessages.Take();
}

void Scenario::Build(const std::string& description)
{
    std::istringstream in(description);
    for (std::string line; std::getline(in, line);) {
        line = line.substr(0, line.find('#'));
        Words words(line);
        if (words.Empty())
            continue;
        const std::string keyword = words.Text();
        if (keyword == "states")
            continue;
        if (keyword == "decor")
            BuildDecors(words);
        else if (keyword == "trigger")
            BuildTrigger(words);
        else if (keyword == "waypoint")
            BuildWaypoint(words);
        else if (keyword == "link")
            BuildLink(words, line);
        else if (keyword == "camera")
            BuildCamera(words);
        else if (keyword == "perso")
            BuildPerso(words, line);
        else if (keyword == "objet")
            BuildObjet(words, line);
        else
            Fail(line, "unknown element \"" + keyword + "\"");
    }
}

void Scenario::TearDown()
{
    while (liste_perso != nullptr)
        liste_perso->Supprime(&liste_perso);
    while (liste_objet != nullptr)
        liste_objet->Supprime(&liste_objet);
    while (liste_trigger != nullptr)
        liste_trigger->Supprime(liste_trigger);
    while (cam_select != nullptr)
        cam_select->Supprime(cam_select);
    RechercheChemin.ErasePath();
    liste_decor.clear();
    prefixeDecor[0] = '\0';
    decorLoaded = false;
    refreshWarp = false;
    name_entite_tracker.clear();
    // The tracker goes back to its default object, as it may still point at an entity just
    // removed.
    entite_track = &track_defaut;
    ReleaseKeys();
    // A game ended by the level code asked for the menu.
    start_requested = false;
    request_to_start_at = -1.0f;
    DISABLE_game_in_progress = false;
    mode_PRE_INTERFACE = false;
    // A story started by the test made the music manager.
    FreeMusique();
    {
        // The block ends the guard's life right after Init, so the data root is restored before
        // CodingCommande runs.
        const test::LogNowhere quiet;
        InterfaceMoteur.Init();
    }
    InterfaceMoteur.CodingCommande();
}

CPerso& Scenario::Perso(const std::string& name) const
{
    CPerso* perso = IsPerso(name);
    if (perso == nullptr)
        throw std::invalid_argument("no character " + name);
    return *perso;
}

CObjet& Scenario::Objet(const std::string& name) const
{
    CObjet* objet = IsObjet(name);
    if (objet == nullptr)
        throw std::invalid_argument("no object " + name);
    return *objet;
}

CTrigger& Scenario::Trigger(const std::string& name) const
{
    CTrigger* trigger = IsTrigger(name);
    if (trigger == nullptr)
        throw std::invalid_argument("no trigger " + name);
    return *trigger;
}

// Frames are counted from the start of the scenario, not from now: first = 3 and count = 2 holds
// the keys in frames 3 and 4. Calls add up, and keys set for a frame already played have no
// effect.
void Scenario::HoldKeys(std::initializer_list<int> keys, int first, int count)
{
    for (int frame = first; frame < first + count; ++frame)
        iKeys[frame].insert(keys.begin(), keys.end());
}

void Scenario::HoldCommande(int row, int first, int count)
{
    const SActionKey& commande = InterfaceMoteur.configKey.at(static_cast<std::size_t>(row));
    for (const std::vector<int32_t>* list : {&commande.k, &commande.kAdd1, &commande.kAdd2, &commande.kAdd3})
        if (!list->empty())
            HoldKeys({list->front()}, first, count);
}

// The order is fixed: clock, keys, then scoring, so that the scoring finds this frame's keys in
// place. The clock shows the end of the frame: frame 0 runs at 1/60 s and frame 59 at 1 s.
void Scenario::BeginFrame()
{
    // From the frame count, so that no rounding adds up.
    iClock.SetSeconds((iFrame + 1) * kFrameSeconds);
    ReleaseKeys();
    if (const auto it = iKeys.find(iFrame); it != iKeys.end())
        for (int key : it->second)
            Vezaziz::CKeyboard::Key(static_cast<unsigned>(key), 0x80);
    // The player's key handler scores the commands every frame.
    InterfaceMoteur.ScoringCommande();
}

void Scenario::Step(const LevelCode& level, int frames)
{
    for (int i = 0; i < frames; ++i) {
        BeginFrame();
        if (level)
            level(&InterfaceMoteur);
        InterfaceMoteur.SetActiveR();
        // Counted up last, so Frame() still gives the current frame inside the level code.
        ++iFrame;
    }
}

void Scenario::StepScenario(int frames)
{
    for (int i = 0; i < frames; ++i) {
        BeginFrame();
        InterfaceMoteur.ExecuteScenario();
        ++iFrame;
    }
}

void Scenario::StepGame(int frames)
{
    // Each pass is a Step of one frame, so clock, keys and frame count work as they do for level
    // code. The scenario pass comes last and sees where objects and characters have got to in this
    // frame.
    for (int i = 0; i < frames; ++i)
        Step([](CInterfaceMoteur*) {
            GereObjet();
            GerePerso();
            CEffets::gere_effets();
            InterfaceMoteur.ExecuteScenario();
        });
}

bool Scenario::StepGameUntil(const std::function<bool()>& condition, int limit)
{
    // The condition is tried before each frame, so one that already holds plays none. The default
    // limit of 600 frames is 10 seconds of game time.
    for (int i = 0; i < limit; ++i) {
        if (condition())
            return true;
        StepGame();
    }
    // One more try, so that a condition met by the last frame allowed still counts.
    return condition();
}

void Scenario::Press(int row, const LevelCode& level)
{
    // This frame separates the press from an earlier one, so that the command is not simply held
    // on. It also moves iFrame: called at frame 7, that frame passes without level code and the
    // command is held in frame 8. Keys that HoldKeys set for frame 7 are still held there.
    Step({});
    HoldCommande(row, iFrame);
    Step(level);
}

} // namespace test
