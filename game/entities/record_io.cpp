/*
 * Writes record fields to a file and reads them back in the same order. Both walkers carry a flag,
 * iOk, that stays false from the first failure on, so no later field goes through them and a
 * caller may test once at the end. For a target it is given, the reader queues a closure through
 * Then, and Commit runs the closures once everything has been read; the Read functions fill the
 * caller's variable directly instead. Action flags cross the file as positions in StoryFlags, so
 * writing and reading depend on that list keeping its order.
 */
#include "game/entities/record_io.h"

#include <cmath>

#include "engine/core/console.h"
#include "game/common/saved_game_io.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/state/interface_moteur.h"

using namespace Vezaziz;

namespace {

constexpr std::size_t kMaxNameLength = 49;

// Takes the variables that are not std::uint8_t and adds nothing, so they use up no index. The
// plain overload below wins only on an exact type match; a bool comes here too.
template <class T>
void AddFlag(std::vector<std::uint8_t*>&, T&)
{
}

void AddFlag(std::vector<std::uint8_t*>& flags, std::uint8_t& flag) { flags.push_back(&flag); }

// Every 8-bit story variable, in declaration order: the flags that queued
// actions toggle.
const std::vector<std::uint8_t*>& StoryFlags()
{
    // Built once, on the first call. It keeps addresses of members of InterfaceMoteur, so it holds
    // good only while that object stays where it is.
    static const std::vector<std::uint8_t*> flags = [] {
        std::vector<std::uint8_t*> all;
// Only the name is used: the variable's own type picks the AddFlag overload. The position in the
// list is the index stored in saved games, so adding, removing or moving an 8-bit variable shifts
// those after it, and existing records would then designate other flags.
#define STORY_FLAG(kind, type, name, initial) AddFlag(all, InterfaceMoteur.name);
        SCENARIO_VARIABLES_M1E1(STORY_FLAG)
        SCENARIO_VARIABLES_M1E2(STORY_FLAG)
        SCENARIO_VARIABLES_M2E1(STORY_FLAG)
        SCENARIO_VARIABLES_M2E2(STORY_FLAG)
        SCENARIO_VARIABLES_M2E3a(STORY_FLAG)
        SCENARIO_VARIABLES_M2E3b(STORY_FLAG)
        SCENARIO_VARIABLES_M2E3c(STORY_FLAG)
        SCENARIO_VARIABLES_M3E1(STORY_FLAG)
        SCENARIO_VARIABLES_M3E2(STORY_FLAG)
        SCENARIO_VARIABLES_M4E1(STORY_FLAG)
        SCENARIO_VARIABLES_M4E2(STORY_FLAG)
        SCENARIO_VARIABLES_M4E3(STORY_FLAG)
        SCENARIO_VARIABLES_M4E4(STORY_FLAG)
        SCENARIO_VARIABLES_M4E5(STORY_FLAG)
        SCENARIO_VARIABLES_Test(STORY_FLAG)
#undef STORY_FLAG
        return all;
    }();
    return flags;
}

} // namespace

bool IsRecordName(const std::string& name)
{
    // An empty name passes; a caller that needs one tests for it, as ReadCreation does.
    if (name.size() > kMaxNameLength || name.find("..") != std::string::npos)
        return false;
    if (name.size() >= 2 && name[1] == ':')
        return false;
    for (const char c : name) {
        // Where char is signed, an accented byte such as 0xE9 is -23 and would fall under 0x20; as
        // unsigned it is 233 and the name is accepted.
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F || c == '/' || c == '\\')
            return false;
    }
    return true;
}

bool IsRecordFrameRate(int rate) { return rate > 0 && rate <= 1000; }
// Infinity would pass the comparison alone, hence isfinite.
bool IsRecordRadius(float radius) { return std::isfinite(radius) && radius > 0.0f; }
bool IsRecordAnimationTime(double t) { return std::isfinite(t) && t >= -2.0 && t <= 100000.0; }
bool IsRecordFinite(float value) { return std::isfinite(value); }

std::int32_t FlagId(const bool* flag)
{
    if (flag == nullptr)
        return -1;
    const std::vector<std::uint8_t*>& flags = StoryFlags();
    // Addresses are compared, not values: a pointer to the third variable listed gives 2.
    for (std::size_t i = 0; i < flags.size(); ++i)
        if (static_cast<const void*>(flags[i]) == static_cast<const void*>(flag))
            return static_cast<std::int32_t>(i);
    console << "Sauvegarde : le drapeau d'une action n'est pas une variable du sc\xe9nario, il n'est pas sauv\xe9"
            << std::endl;
    return -1;
}

bool* FlagOfId(std::int32_t id)
{
    if (id == -1)
        return nullptr;
    const std::vector<std::uint8_t*>& flags = StoryFlags();
    // Negative values other than -1 end here too. With 300 flags, 299 is the last index accepted.
    if (id < 0 || static_cast<std::size_t>(id) >= flags.size()) {
        console << "Chargement : le drapeau " << id << " d'une action n'existe pas, l'action n'en bascule aucun"
                << std::endl;
        return nullptr;
    }
    // The flag is toggled as a byte (ToggleFlag).
    return reinterpret_cast<bool*>(flags[static_cast<std::size_t>(id)]);
}

bool SaveNameOrNone(const char* name, std::FILE* file)
{
    return name == nullptr ? SaveShort(0, file) : SaveString(name, file);
}

bool ReadCreation(std::FILE* file, std::string& name, std::string& type)
{
    // Nothing is queued on this reader, so no Commit is needed. Both strings are filled directly
    // and may have changed even when the result is false. An empty type is accepted.
    CRecordReader reader(file);
    return reader.ReadName(name) && reader.ReadName(type) && !name.empty();
}

C3DFrame* AttachmentFrame(const std::string& carrier, const std::string& frame)
{
    const auto on = [&frame](auto& entity) {
        C3DFrame* const named = entity.GetFrameName(frame);
        return named != nullptr ? named : entity.GetPivotAction();
    };
    // A character is tried first, so it wins over an object of the same name.
    if (CPerso* const perso = IsPerso(carrier))
        return on(*perso);
    if (CObjet* const objet = IsObjet(carrier))
        return on(*objet);
    return nullptr;
}

// ---- Writer ----

namespace {

// -0 and +0 are one value; the writer stores +0, so that a value worked out
// again after a load is written the same.
float Canonical(float v) { return v + 0.0f; }
// With IEEE arithmetic and default rounding, -0.0 + 0.0 gives +0.0 and other numbers come out
// unchanged. The additions look useless but must stay, and so must compiler settings that do not
// fold them away.
CT3DVector<float> Canonical(const CT3DVector<float>& v) { return CT3DVector<float>(v[0] + 0.0f, v[1] + 0.0f, v[2] + 0.0f); }
CQuaternion Canonical(const CQuaternion& q)
{
    return CQuaternion(q[0] + 0.0f, q[1] + 0.0f, q[2] + 0.0f, q[3] + 0.0f);
}

} // namespace

void CRecordWriter::Bool(const bool& value) { iOk = iOk && SaveBool(value, iFile); }
void CRecordWriter::Int(const int& value) { iOk = iOk && SaveVar(static_cast<std::int32_t>(value), iFile); }
void CRecordWriter::Float(const float& value) { iOk = iOk && SaveFloat(Canonical(value), iFile); }
// Does not go through Canonical, unlike Float: a -0.0 is handed on as it is.
void CRecordWriter::Double(const double& value) { iOk = iOk && SaveDouble(value, iFile); }
void CRecordWriter::Vector(const CT3DVector<float>& value) { iOk = iOk && SaveC3DVector(Canonical(value), iFile); }
void CRecordWriter::Quaternion(const CQuaternion& value) { iOk = iOk && SaveCQuaternion(Canonical(value), iFile); }
void CRecordWriter::Frame(const C3DFrame& frame)
{
    // All three parts are taken relative to the world frame, so the record holds nothing about the
    // parent. The reader expects this order: rotation, translation, scale.
    const C3DFrame& world = C3DFrame::World();
    Quaternion(frame.Rotation(world));
    Vector(frame.Translation(world));
    Float(frame.Scale(world));
}
void CRecordWriter::Name(const std::string& name) { iOk = iOk && SaveString(name, iFile); }

void CRecordWriter::Count16(std::size_t count)
{
    // A count too large fails the record instead of wrapping: 65536 would be stored as 0, and the
    // items after it would be read as the next fields.
    iOk = iOk && count <= 0xFFFF && SaveShort(static_cast<std::uint16_t>(count), iFile);
}

void CRecordWriter::Count8(std::size_t count)
{
    iOk = iOk && count <= 0xFF && SaveByte(static_cast<std::uint8_t>(count), iFile);
}

void CRecordWriter::Names(const std::vector<std::string>& names)
{
    Count16(names.size());
    for (const std::string& name : names)
        Name(name);
}

void CRecordWriter::NameMap(const std::map<std::string, std::string>& names)
{
    Count16(names.size());
    for (const auto& [key, value] : names) {
        Name(key);
        Name(value);
    }
}

void CRecordWriter::Action(const SBufAction& action)
{
    Int(action.next_event);
    Int(action.nb_event);
    Name(action.calback);
    // A pointer means nothing in another run, so the flag's index is stored in its place.
    Int(FlagId(action.bascule));
    // ReadAction walks the same six strings in the same order; change both lists together.
    for (const std::string* s :
         {&action.param1, &action.param2, &action.param3, &action.param4, &action.param5, &action.orient})
        Name(*s);
    Quaternion(action.orientation_final);
    Bool(action.deplacement);
    // Stored even when deplacement is false, so that an action has the same fields in every case.
    Vector(action.pos_final);
}

void CRecordWriter::Actions(const std::vector<SBufAction>& actions)
{
    Count16(actions.size());
    for (const SBufAction& action : actions)
        Action(action);
}

// ---- Reader ----

void CRecordReader::Then(std::function<void()> commit)
{
    // The closures hold references to their targets, which must therefore outlive the reader's
    // Commit.
    if (iOk)
        iCommits.push_back(std::move(commit));
}

bool CRecordReader::Commit()
{
    if (!iOk)
        return false;
    for (const std::function<void()>& commit : iCommits)
        commit();
    // A second Commit then applies nothing again.
    iCommits.clear();
    return true;
}

bool CRecordReader::Read(bool& value) { return iOk = iOk && LoadBool(value, iFile); }
bool CRecordReader::Read(std::uint8_t& value) { return iOk = iOk && LoadByte(value, iFile); }

bool CRecordReader::Read(int& value)
{
    std::int32_t v = 0;
    iOk = iOk && LoadVar(v, iFile);
    // Assigned even on failure, and 0 if an earlier field had failed: test the result before using
    // the value.
    value = v;
    return iOk;
}

bool CRecordReader::Read(float& value) { return iOk = iOk && LoadFloat(value, iFile); }
bool CRecordReader::Read(double& value) { return iOk = iOk && LoadDouble(value, iFile); }
bool CRecordReader::Read(CT3DVector<float>& value) { return iOk = iOk && LoadC3DVector(value, iFile); }
bool CRecordReader::Read(CQuaternion& value) { return iOk = iOk && LoadCQuaternion(value, iFile); }

bool CRecordReader::ReadName(std::string& value)
{
    return iOk = iOk && LoadStringA(value, iFile) && IsRecordName(value);
}

bool CRecordReader::ReadCount16(std::size_t& count)
{
    std::uint16_t n = 0;
    iOk = iOk && LoadShort(n, iFile);
    // The count is 0 once an earlier field has failed, so a loop over it does not run.
    count = n;
    return iOk;
}

bool CRecordReader::ReadCount8(std::size_t& count)
{
    std::uint8_t n = 0;
    iOk = iOk && LoadByte(n, iFile);
    count = n;
    return iOk;
}

bool CRecordReader::ReadAction(SBufAction& action)
{
    int flag = -1;
    Read(action.next_event);
    Read(action.nb_event);
    ReadName(action.calback);
    Read(flag);
    for (std::string* s : {&action.param1, &action.param2, &action.param3, &action.param4, &action.param5,
                           &action.orient})
        ReadName(*s);
    Read(action.orientation_final);
    Read(action.deplacement);
    Read(action.pos_final);
    // An index that no flag has gives a null bascule but does not fail the record: the action is
    // kept without its flag.
    if (iOk)
        action.bascule = FlagOfId(flag);
    return iOk;
}

void CRecordReader::Bool(bool& target)
{
    bool v = false;
    if (Read(v))
        Keep(target, v);
}

void CRecordReader::Int(int& target)
{
    int v = 0;
    if (Read(v))
        Keep(target, v);
}

void CRecordReader::Float(float& target)
{
    float v = 0.0f;
    if (Read(v))
        Keep(target, v);
}

void CRecordReader::Double(double& target)
{
    double v = 0.0;
    if (Read(v))
        Keep(target, v);
}

void CRecordReader::Vector(CT3DVector<float>& target)
{
    CT3DVector<float> v;
    if (Read(v))
        Keep(target, v);
}

void CRecordReader::Quaternion(CQuaternion& target)
{
    CQuaternion v;
    if (Read(v))
        Keep(target, v);
}

void CRecordReader::Frame(C3DFrame& target)
{
    CQuaternion rotation;
    CT3DVector<float> translation;
    float scale = 0.0f;
    // One closure sets all three parts, so the frame is left alone if any of them cannot be read.
    if (Read(rotation) && Read(translation) && Read(scale))
        Then([&target, rotation, translation, scale] {
            const C3DFrame& world = C3DFrame::World();
            target.Rotation(world, rotation);
            target.Translation(world, translation);
            target.Scale(world, C3DScale(scale));
        });
}

void CRecordReader::Name(std::string& target)
{
    std::string v;
    if (ReadName(v))
        Keep(target, v);
}

void CRecordReader::Names(std::vector<std::string>& target)
{
    std::size_t count = 0;
    std::vector<std::string> names;
    // Testing iOk in the loop matters for a damaged count: if 65535 is announced and the third
    // name fails, the loop stops there instead of adding thousands of empty names.
    if (ReadCount16(count))
        for (std::size_t i = 0; i < count && iOk; ++i)
            ReadName(names.emplace_back());
    if (iOk)
        Then([&target, names] { target = names; });
}

void CRecordReader::NameMap(std::map<std::string, std::string>& target)
{
    std::size_t count = 0;
    std::vector<std::pair<std::string, std::string>> pairs;
    if (ReadCount16(count))
        for (std::size_t i = 0; i < count && iOk; ++i) {
            auto& [key, value] = pairs.emplace_back();
            // The result can be dropped because iOk remembers a failure and ends the loop.
            ReadName(key) && ReadName(value);
        }
    // The pairs stay in file order and insert does not overwrite, so the first of two pairs with
    // the same key wins.
    if (iOk)
        Then([&target, pairs] { target.insert(pairs.begin(), pairs.end()); });
}

void CRecordReader::Action(SBufAction& target)
{
    SBufAction action;
    if (ReadAction(action))
        Keep(target, action);
}

void CRecordReader::Actions(std::vector<SBufAction>& target)
{
    std::size_t count = 0;
    std::vector<SBufAction> actions;
    if (ReadCount16(count))
        for (std::size_t i = 0; i < count && iOk; ++i)
            ReadAction(actions.emplace_back());
    if (iOk)
        Then([&target, actions] { target = actions; });
}
