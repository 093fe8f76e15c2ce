#include "tests/tools/route/route_pilot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>
#include <type_traits>

#include "engine/core/quaternion.h"
#include "engine/render/camera.h"
#include "game/common/dialogue.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_names.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/state/interface_moteur.h"
#include "game/state/story_variable_lists.h"
#include "game/ui/interface_dispatcher.h"
#include "game/ui/inventaire3d.h"
#include "game/ui/inventory_screen.h"
#include "game/world/game_camera.h"
#include "platform/task.h"

namespace route {

namespace {

using CIM = CInterfaceMoteur;
using V3 = Vezaziz::CT3DVector<float>;

constexpr float kDegree = 3.14159265f / 180.0f;
constexpr float kStraight = 2.5f * kDegree;
constexpr float kOffCourse = 12.0f * kDegree;
constexpr long kStuck = 300;  // frames a walk may go without getting nearer
constexpr long kTapGap = 24;  // frames between two presses of a choice

using Table = std::map<std::string, std::function<double()>>;

template <class T>
void Add(Table& table, const char* name, const T* value)
{
    if constexpr (std::is_arithmetic_v<T>)
        table[name] = [value] { return static_cast<double>(*value); };
}

// The story variables of the built episodes that are numbers, by name.
const Table& Variables()
{
    static const Table table = [] {
        Table t;
#define ROUTE_VARIABLE(kind, type, name, initial) Add(t, #name, &InterfaceMoteur.name);
        SCENARIO_VARIABLES_M1E1(ROUTE_VARIABLE)
        SCENARIO_VARIABLES_M1E2(ROUTE_VARIABLE)
        SCENARIO_VARIABLES_M2E1(ROUTE_VARIABLE)
        SCENARIO_VARIABLES_M2E2(ROUTE_VARIABLE)
        SCENARIO_VARIABLES_M2E3a(ROUTE_VARIABLE)
        SCENARIO_VARIABLES_M2E3b(ROUTE_VARIABLE)
        SCENARIO_VARIABLES_M2E3c(ROUTE_VARIABLE)
        SCENARIO_VARIABLES_M3E1(ROUTE_VARIABLE)
        SCENARIO_VARIABLES_M3E2(ROUTE_VARIABLE)
        SCENARIO_VARIABLES_M4E1(ROUTE_VARIABLE)
        SCENARIO_VARIABLES_M4E2(ROUTE_VARIABLE)
        SCENARIO_VARIABLES_M4E3(ROUTE_VARIABLE)
        SCENARIO_VARIABLES_M4E4(ROUTE_VARIABLE)
        SCENARIO_VARIABLES_M4E5(ROUTE_VARIABLE)
#undef ROUTE_VARIABLE
        return t;
    }();
    return table;
}

// The character the player leads: the hero, or what he has been turned
// into when he is no longer himself.
std::string Hero()
{
    return IsPerso(razadori) != nullptr ? std::string(razadori) : GetPJ();
}

// Where an entity stands and which way it faces, on the ground.
bool Where(const std::string& name, V3& at, V3* facing = nullptr)
{
    const Vezaziz::C3DFrame* frame = nullptr;
    const Vezaziz::C3DFrame* body = nullptr;
    if (CPerso* p = IsPerso(name)) {
        frame = p->GetPivotAction();
        body = p->GetPivotPrincipal();
    } else if (CObjet* o = IsObjet(name)) {
        frame = body = o->GetPivotAction();
    }
    if (frame == nullptr || body == nullptr)
        return false;
    at = WorldPosition(*frame);
    // A character walks along his body's +z.
    if (facing != nullptr)
        *facing = Vezaziz::Transform(body->Rotation(Vezaziz::C3DFrame::World()), V3(0.0f, 0.0f, 1.0f));
    return true;
}

// How far the hero would turn to face the point, on the ground, in
// radians: positive is the way the left arrow turns him.
float Bearing(const V3& from, const V3& facing, float x, float z)
{
    const float toward = std::atan2(x - from[0], z - from[2]);
    float turn = std::atan2(facing[0], facing[2]) - toward;
    while (turn > kPi)
        turn -= 2.0f * kPi;
    while (turn < -kPi)
        turn += 2.0f * kPi;
    return turn;
}

// He turns on the spot (the turn begins once his stance lets it, then goes
// 3 degrees a frame and stops with the key), and walks straight on when he
// faces the point; off course by more than kOffCourse, he stops to turn.
void Steer(float bearing, bool walk, const std::set<std::string>& was, std::set<std::string>& held)
{
    const bool walking = was.count("key:up") != 0;
    if (walk && (walking ? std::fabs(bearing) < kOffCourse : std::fabs(bearing) < kStraight)) {
        held.insert("key:up");
        return;
    }
    if (walking || std::fabs(bearing) < kStraight)
        return;
    held.insert(bearing > 0.0f ? "key:left" : "key:right");
}

bool InPlay() { return (InterfaceMoteur.Mode() & (CIM::kModeDialogue | CIM::kModeSujet | CIM::kModeMenu)) == 0; }

bool Offered(const Step& step, unsigned& index)
{
    if (pClassDialogue == nullptr)
        return false;
    const std::vector<SNumDialogue>& list = pClassDialogue->liste_sujet;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].sequence == step.values[0] && list[i].evenement == step.values[1] &&
            list[i].dialogue == step.values[2]) {
            index = static_cast<unsigned>(i);
            return true;
        }
    return false;
}

bool Choosing()
{
    return (InterfaceMoteur.Mode() & CIM::kModeSujet) != 0 && (InterfaceMoteur.Mode() & CIM::kModeDialogue) == 0 &&
           pClassDialogue != nullptr && pClassDialogue->lance_sujet == 0;
}

} // namespace

Pilot::Pilot(std::vector<Step> steps, std::ostream& keys, std::ostream& report)
    : iSteps(std::move(steps)), iKeys(keys), iReport(report)
{
}

std::string Pilot::State() const
{
    std::ostringstream s;
    s << "decor " << InterfaceMoteur.decors << ", sequence " << int(InterfaceMoteur.sequence) << ", mode "
      << int(InterfaceMoteur.Mode()) << ", camera " << int(GetNumCamera());
    V3 at, facing;
    if (Where(Hero(), at, &facing))
        s << ", hero at " << at[0] << " " << at[1] << " " << at[2] << " facing " << facing[0] << " " << facing[1]
          << " " << facing[2];
    return s.str();
}

bool Pilot::Holds(const Step& step) const
{
    const std::string& what = step.name;
    if (what.rfind("decor ", 0) == 0)
        return InterfaceMoteur.decors == what.substr(6);
    if (what == "sequence")
        return InterfaceMoteur.sequence == step.values[0];
    if (what == "episode")
        return InterfaceMoteur.episode == step.values[0];
    if (what == "mission")
        return InterfaceMoteur.mission == step.values[0];
    if (what.rfind("has ", 0) == 0)
        return IsPerso(Hero()) != nullptr && PossedeObjet(Hero(), what.substr(4));
    if (what.rfind("lacks ", 0) == 0)
        return IsPerso(Hero()) != nullptr && !PossedeObjet(Hero(), what.substr(6));
    if (what.rfind("var ", 0) == 0) {
        const auto v = Variables().find(what.substr(4));
        return v != Variables().end() && v->second() == step.values[0];
    }
    if (what == "play")
        return iRunning && InPlay() && IsPerso(Hero()) != nullptr;
    if (what == "still") {
        const CPerso* hero = IsPerso(Hero());
        return iRunning && InPlay() && hero != nullptr && hero->IsEnPause();
    }
    if (what == "free")
        return (InterfaceMoteur.Mode() & (CIM::kModeDialogue | CIM::kModeSujet)) == 0;
    if (what == "subjects")
        return Choosing();
    return false;
}

Pilot::Want Pilot::Walk(const Step& step, long age)
{
    Want want;
    // Spoken to on the way, with the subjects up: as far as this walk goes.
    if (Choosing()) {
        want.done = true;
        return want;
    }
    V3 at, facing;
    if (!iRunning || !InPlay() || !Where(Hero(), at, &facing)) {
        iBestAge = age;
        return want;
    }
    // Through a door into another decor, or the story took the hero on
    // (into its next sequence): as far as this walk goes.
    if (InterfaceMoteur.decors != iStepDecor || InterfaceMoteur.sequence != iStepSequence) {
        want.done = true;
        return want;
    }
    const float x = step.values[0], z = step.values[1];
    const float reach = step.values.size() > 2 ? step.values[2] : 40.0f;
    const float distance = std::hypot(x - at[0], z - at[2]);
    if (distance < reach) {
        want.done = true;
        return want;
    }
    if (age == 0 || distance < iBest - 5.0f) {
        iBest = distance;
        iBestAge = age;
    }
    Steer(Bearing(at, facing, x, z), true, iHeld, want.held);
    if (step.kind == Step::run && want.held.count("key:up") != 0)
        want.held.insert("key:shift");
    return want;
}

// A walk to the point before someone, along the way he faces as the step
// starts: where he stopped need not be known when the plan is written.
Pilot::Want Pilot::Meet(const Step& step, long age)
{
    V3 them, facing;
    if (age == 0) {
        if (!Where(step.name, them, &facing))
            return Want{};
        const float d = step.values.empty() ? 90.0f : step.values[0];
        iMeetX = them[0] + facing[0] * d;
        iMeetZ = them[2] + facing[2] * d;
    }
    Step walk = step;
    walk.values = {iMeetX, iMeetZ, 60.0f};
    return Walk(walk, age);
}

Pilot::Want Pilot::Face(const Step& step)
{
    Want want;
    V3 at, facing, them;
    if (!iRunning || !InPlay() || !Where(Hero(), at, &facing))
        return want;
    if (step.kind == Step::turn)
        them = V3(step.values[0], 0.0f, step.values[1]);
    else if (!Where(step.name, them))
        return want;
    const float bearing = Bearing(at, facing, them[0], them[2]);
    // A walk plays its step out before he stands: what he is to do facing
    // them waits for that.
    const CPerso* hero = IsPerso(Hero());
    if (std::fabs(bearing) < kStraight * 2.0f && iHeld.empty() && hero != nullptr && hero->IsAnimPause())
        want.done = true;
    else
        Steer(bearing, false, iHeld, want.held);
    return want;
}

Pilot::Want Pilot::Choose(const Step& step, long age)
{
    Want want;
    unsigned index = 0;
    if (age - iPressedAt < kTapGap) {
        if (age - iPressedAt < 2)
            want.held = iHeld;
        return want;
    }
    // The choice made: the dialogue plays or the list went.
    if (iPressedAt >= 0 && iSelected == ~0u) {
        want.done = (InterfaceMoteur.Mode() & CIM::kModeDialogue) != 0 || !Choosing() || !Offered(step, index);
        if (want.done)
            return want;
    }
    if (!Choosing() || !Offered(step, index))
        return want;
    const unsigned at = pClassDialogue->Num_sujet_select;
    iPressedAt = age;
    if (at < index) {
        want.held.insert("key:down");
    } else if (at > index) {
        want.held.insert("key:up");
    } else {
        want.held.insert("space");
        iSelected = ~0u;
    }
    return want;
}

// The inventory opened, the selection moved along the bag to the object,
// the object taken out and the inventory left: in the hero's hand.
Pilot::Want Pilot::Take(const Step& step, long age)
{
    Want want;
    if (age - iPressedAt < 2) {
        want.held = iHeld;
        return want;
    }
    if (age - iPressedAt < kTapGap)
        return want;
    const CInterfaceInventaire* screen = CInterfaceInventaire::pInterface;
    if (screen == nullptr) {
        if (AObjetMain(Hero()) == step.name) {
            want.done = true;
        } else if (iRunning && InPlay() && IsPerso(Hero()) != nullptr) {
            iPressedAt = age;
            want.held.insert("f1");
        }
        return want;
    }
    const CInventaire3D* bag = screen->Inventaire3D();
    if (bag == nullptr || bag->EnMouvement())
        return want;
    iPressedAt = age;
    // Along a row of the bag, then down to the next.
    if (bag->Selected() == nullptr || bag->Selected()->GetName() != step.name)
        want.held.insert(++iSelected % static_cast<unsigned>(std::max(bag->Largeur(), 1)) == 0 ? "key:down"
                                                                                               : "key:right");
    else
        want.held.insert(bag->HasObjetMain() ? "f1" : "space");
    return want;
}

// What the frame shows of the hero: whether the player leads him, whether
// he is drawn inside the view of the camera the scene is drawn with (his
// body's sphere of 60 touching it), and whether he falls.
Sight Pilot::Look() const
{
    Sight sight;
    CPerso* const hero = IsPerso(Hero());
    V3 at;
    // A hero the story has put away (drowned, say, before the game is over)
    // is no one's to lead.
    if (!iRunning || !InPlay() || hero == nullptr || !hero->IsActif() || !Where(Hero(), at))
        return sight;
    sight.playing = true;
    sight.led = !hero->IsIa();
    sight.x = at[0];
    sight.z = at[2];
    const std::string state = GetPersoAnim(Hero());
    sight.falling = state == "tomber" || state.rfind("debut tomber", 0) == 0;
    if (hero->IsPresent() && hero->IsAffichable() && pCamera_courante != nullptr) {
        const Vezaziz::CCamera& camera = *pCamera_courante;
        const V3 body = Vezaziz::Convert(camera.Frame(), Vezaziz::C3DFrame::World(),
                                         WorldPosition(*hero->GetPivotPrincipal()));
        sight.shown = (camera.Clip(body, 60.0f) & Vezaziz::CCamera::out) == 0;
    }
    return sight;
}

Pilot::Want Pilot::Wander(const Step& step, long age)
{
    Want want;
    if (age == 0) {
        iWanderer.emplace(static_cast<unsigned>(step.values[0]));
        iWatch = Watch();
    }
    want.held = iWanderer->Frame(Choosing());
    iFault = iWatch.Frame(Look());
    want.done = age + 1 >= static_cast<long>(step.values[1]);
    return want;
}

Pilot::Want Pilot::Play(const Step& step, long age)
{
    Want want;
    switch (step.kind) {
    case Step::wait:
        want.done = age + 1 >= static_cast<long>(step.values[0]);
        break;
    case Step::tap: {
        const long hold = step.values.empty() ? 2 : static_cast<long>(step.values[0]);
        if (age < hold)
            want.held.insert(step.name);
        want.done = age >= hold + 1;
        break;
    }
    case Step::click: {
        const int x = static_cast<int>(step.values[0]), y = static_cast<int>(step.values[1]);
        const std::string at = std::to_string(x) + " " + std::to_string(y);
        if (age == 0)
            want.lines.push_back("move " + at);
        else if (age == 10)
            want.lines.push_back("left down " + at);
        else if (age == 11)
            want.lines.push_back("left up " + at);
        want.done = age >= 13;
        break;
    }
    case Step::walk:
    case Step::run:
        want = Walk(step, age);
        break;
    case Step::meet:
        want = Meet(step, age);
        break;
    case Step::face:
    case Step::turn:
        want = Face(step);
        break;
    case Step::until:
        want.done = Holds(step);
        break;
    case Step::choose:
        want = Choose(step, age);
        break;
    case Step::take:
        want = Take(step, age);
        break;
    case Step::leave:
        if (age - iPressedAt < 2) {
            want.held.insert("escape");
        } else if ((InterfaceMoteur.Mode() & CIM::kModeSujet) == 0) {
            want.done = true;
        } else if (Choosing() && age - iPressedAt >= kTapGap) {
            iPressedAt = age;
            want.held.insert("escape");
        }
        break;
    case Step::wander:
        want = Wander(step, age);
        break;
    case Step::mark:
    case Step::end:
        want.done = true;
        break;
    }
    return want;
}

void Pilot::Emit(long frame, const std::string& line, std::vector<ScriptEvent>& events)
{
    const std::string text = std::to_string(frame) + " " + line;
    std::istringstream in(text + "\n");
    std::vector<ScriptEvent> parsed;
    std::string error;
    if (!ParseInputScript(in, parsed, error)) {
        iReport << "route: cannot write " << text << "\n";
        iFailed = iOver = true;
        return;
    }
    events.insert(events.end(), parsed.begin(), parsed.end());
    iKeys << text << "\n";
}

std::vector<ScriptEvent> Pilot::Frame(long frame)
{
    std::vector<ScriptEvent> events;
    if (iOver)
        return events;
    // A movie runs frames of its own, without a pass of the scheduler.
    iRunning = Vezaziz::CTask::Time() != iTaskTime;
    iTaskTime = Vezaziz::CTask::Time();
    if (const char* name = std::getenv("ROUTE_TRACE")) {
        iReport << "trace " << frame << " " << State();
        V3 at, facing;
        if (*name != '\0' && Where(name, at, &facing)) {
            iReport << " " << name << " at " << at[0] << " " << at[1] << " " << at[2] << " facing " << facing[0]
                    << " " << facing[2];
            if (CPerso* p = IsPerso(name)) {
                iReport << " in " << GetPersoAnim(name) << (p->IsIa() ? " (ai)" : "");
                const V3 root = WorldPosition(*p->GetPivotPrincipal());
                iReport << " root " << root[0] << " " << root[1] << " " << root[2];
            }
        }
        iReport << "\n";
    }
    Want want;
    while (iNext < iSteps.size()) {
        const Step& step = iSteps[iNext];
        const long age = frame - iStart;
        want = Play(step, age);
        if (!want.done && (step.kind == Step::walk || step.kind == Step::run || step.kind == Step::meet) && age - iBestAge > kStuck) {
            iReport << "route: line " << step.line << " (" << step.text << ") gets no nearer at frame " << frame
                    << ": " << State() << "\n";
            iFailed = iOver = true;
            break;
        }
        if (!iFault.empty()) {
            iReport << "route: line " << step.line << " (" << step.text << "): the hero " << iFault << " at frame "
                    << frame << ": " << State() << "\n";
            iFailed = iOver = true;
            break;
        }
        if (!want.done && age > step.within) {
            iReport << "route: line " << step.line << " (" << step.text << ") not done within " << step.within
                    << " frames, at frame " << frame << ": " << State() << "\n";
            iFailed = iOver = true;
            break;
        }
        if (!want.done)
            break;
        iReport << "route: frame " << frame << " done line " << step.line << " (" << step.text << "): " << State()
                << "\n";
        if (step.kind == Step::mark)
            iKeys << "# mark " << step.name << " " << frame - 1 << "\n";
        if (step.kind == Step::end) {
            iKeys << "# end " << frame - 1 << "\n";
            iOver = true;
        }
        ++iNext;
        iStart = frame;
        iStepDecor = InterfaceMoteur.decors;
        iStepSequence = InterfaceMoteur.sequence;
        iPressedAt = -1000;
        iSelected = 0;
        // A step that only waited or pressed gives the frame to the next;
        // one that held keys lets them go first.
        if (!want.held.empty() || !want.lines.empty() || iOver)
            break;
    }
    if (iNext >= iSteps.size())
        iOver = true;
    for (const std::string& line : want.lines)
        Emit(frame, line, events);
    for (const std::string& key : iHeld)
        if (want.held.count(key) == 0)
            Emit(frame, key + " up", events);
    for (const std::string& key : want.held)
        if (iHeld.count(key) == 0)
            Emit(frame, key + " down", events);
    iHeld = want.held;
    iKeys.flush();
    iReport.flush();
    return events;
}

} // namespace route
