// Entity types built in memory for tests, without automaton files or model
// data. While a factory lives every type is built by it: a character type
// has the elements "lhMbassin", "_repere_" and "lhDmain" (no meshes), an
// object type the element "_repere_"; both rest in "pause", which has an
// edge for the code of every command of the command table (and of every
// extra name) to a one-frame state of that name, which comes back to
// "pause" by "Defaut". A character's "pause" loops on itself by "Defaut";
// an object's goes on to "stop", so that an object rests again after each
// action.
//
// The elements lie as the content kit's figures have them: a character's
// plate, pelvis and hand half a turn about y from the body (the pelvis and
// hand a quarter turn about x more, which binding takes off), so that a
// character faces along its body's +z; an object's first element carries
// the quarter turn alone.
#pragma once

#include <string>
#include <vector>

#include "game/entities/type.h"

namespace test {

class TypeFactory : public CTypeSource {
public:
    explicit TypeFactory(std::vector<std::string> extraCommands = {});
    ~TypeFactory() override;
    TypeFactory(const TypeFactory&) = delete;
    TypeFactory& operator=(const TypeFactory&) = delete;

    bool Build(CType& type) override;

    // The names that have a state: the command labels, then the extras.
    const std::vector<std::string>& Commands() const { return iCommands; }
    // Types built so far.
    int Built() const { return iBuilt; }

private:
    std::vector<std::string> iCommands;
    CTypeSource* iPrevious;
    int iBuilt = 0;
};

} // namespace test
