// The saved-game records of characters and objects are described once, by
// one function per kind walking its fields in file order with either of
// two walkers: the writer stores each field; the reader reads and checks
// each one and keeps what it read aside, so that the entity changes only
// when the whole record is sound (Commit).
//
// Names read from a record are checked before anything uses them: at most
// 49 characters, no path separator, no "..", no drive, no control
// character. An action's flag is stored as the index of a story flag.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/frame.h"
#include "engine/core/quaternion.h"
#include "engine/core/vector.h"
#include "game/entities/buf_action.h"
#include "game/entities/entity_list.h"

// A name an entity, a type, a state, a sound or a map may carry.
bool IsRecordName(const std::string& name);

// What a record may hold: a frame rate of 1 to 1000 frames a second, a
// finite collision radius above 0, an animation time from -2 (the special
// values -1 and -2) to 100000 frames, a finite number.
bool IsRecordFrameRate(int rate);
bool IsRecordRadius(float radius);
bool IsRecordAnimationTime(double t);
bool IsRecordFinite(float value);

// The index of the story flag, -1 for none (a flag that is not a story
// flag is noted on the console and stored as none).
std::int32_t FlagId(const bool* flag);
// The story flag of that index; null for -1, and, with a console line, for
// an index no flag has.
bool* FlagOfId(std::int32_t id);

class CRecordWriter {
public:
    static constexpr bool kReading = false;

    explicit CRecordWriter(std::FILE* file) : iFile(file) {}
    bool Ok() const { return iOk; }
    std::FILE* File() const { return iFile; }
    // A field the writer refuses.
    void Fail() { iOk = false; }

    void Bool(const bool& value);
    void Int(const int& value);
    void Float(const float& value);
    void Double(const double& value);
    void Vector(const Vezaziz::CT3DVector<float>& value);
    void Quaternion(const Vezaziz::CQuaternion& value);
    void Frame(const Vezaziz::C3DFrame& frame);
    void Name(const std::string& name);
    // A u16 count, then the names.
    void Names(const std::vector<std::string>& names);
    // A u16 count, then the pairs in key order.
    void NameMap(const std::map<std::string, std::string>& names);
    void Action(const SBufAction& action);
    // A u16 count, then the actions.
    void Actions(const std::vector<SBufAction>& actions);
    void Count16(std::size_t count);
    void Count8(std::size_t count);

    // The reader's checked forms; a value in memory is never refused.
    template <class Valid>
    void Int(const int& value, Valid)
    {
        Int(value);
    }
    template <class Valid>
    void Float(const float& value, Valid)
    {
        Float(value);
    }
    template <class Valid>
    void Double(const double& value, Valid)
    {
        Double(value);
    }

private:
    std::FILE* iFile;
    bool iOk = true;
};

class CRecordReader {
public:
    static constexpr bool kReading = true;

    explicit CRecordReader(std::FILE* file) : iFile(file) {}
    bool Ok() const { return iOk; }
    std::FILE* File() const { return iFile; }
    void Fail() { iOk = false; }
    // Runs after the whole record has been read soundly, in reading order.
    void Then(std::function<void()> commit);
    // Applies what was read; false (nothing applied) when a field failed.
    bool Commit();

    void Bool(bool& target);
    void Int(int& target);
    void Float(float& target);
    void Double(double& target);
    void Vector(Vezaziz::CT3DVector<float>& target);
    void Quaternion(Vezaziz::CQuaternion& target);
    void Frame(Vezaziz::C3DFrame& target);
    void Name(std::string& target);
    // Filled anew.
    void Names(std::vector<std::string>& target);
    // Added to; a key already there keeps its value.
    void NameMap(std::map<std::string, std::string>& target);
    void Action(SBufAction& target);
    // Filled anew.
    void Actions(std::vector<SBufAction>& target);

    // A value valid refuses fails the record.
    template <class Valid>
    void Int(int& target, Valid valid)
    {
        Checked(target, valid);
    }
    template <class Valid>
    void Float(float& target, Valid valid)
    {
        Checked(target, valid);
    }
    template <class Valid>
    void Double(double& target, Valid valid)
    {
        Checked(target, valid);
    }

    // Reads for a caller that commits them itself; false once a field
    // failed.
    bool Read(bool& value);
    bool Read(std::uint8_t& value);
    bool Read(int& value);
    bool Read(float& value);
    bool Read(double& value);
    bool Read(Vezaziz::CT3DVector<float>& value);
    bool Read(Vezaziz::CQuaternion& value);
    bool ReadName(std::string& value);
    bool ReadCount16(std::size_t& count);
    bool ReadCount8(std::size_t& count);
    bool ReadAction(SBufAction& action);

private:
    template <class T>
    void Keep(T& target, const T& value)
    {
        Then([&target, value] { target = value; });
    }
    template <class T, class Valid>
    void Checked(T& target, Valid valid)
    {
        T value{};
        if (!Read(value))
            return;
        if (valid(value))
            Keep(target, value);
        else
            Fail();
    }

    std::FILE* iFile;
    bool iOk = true;
    std::vector<std::function<void()>> iCommits;
};

// The name as the writer stores it, or a u16 0 for none.
bool SaveNameOrNone(const char* name, std::FILE* file);

// A creation record: the entity's name (not empty) and its type's name.
bool ReadCreation(std::FILE* file, std::string& name, std::string& type);

// The four segment markers of a list by the names of the entities they
// designate; read back, find(name) designates them again, an empty name
// none.
template <class Entity>
bool SaveMarkers(const SegmentMarkers<Entity>& markers, std::FILE* file)
{
    for (Entity** marker : markers)
        if (!SaveNameOrNone(*marker != nullptr ? (*marker)->GetName() : nullptr, file))
            return false;
    return true;
}
template <class Entity, class Find>
bool LoadMarkers(const SegmentMarkers<Entity>& markers, std::FILE* file, Find find)
{
    CRecordReader reader(file);
    std::string names[4];
    for (std::string& name : names)
        reader.ReadName(name);
    if (!reader.Ok())
        return false;
    for (int i = 0; i < 4; ++i)
        *markers[i] = names[i].empty() ? nullptr : find(names[i]);
    return true;
}

// The frame an attached entity hangs on: the carrier's frame of that name,
// else its pivot; null when the carrier is neither a character nor an
// object.
Vezaziz::C3DFrame* AttachmentFrame(const std::string& carrier, const std::string& frame);
