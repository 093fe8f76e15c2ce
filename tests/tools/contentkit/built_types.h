// The demo data's entity types bound as the game binds them, on the
// archives of models and automata the kit built beside the programs.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "game/common/archives.h"
#include "game/entities/type.h"
#include "tests/support/message_recorder.h"

namespace test {

// Opens "Objets3D.bf" and "Automate.bf" afresh for each test and frees
// every type a test leaves bound.
class BuiltTypesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (CBigFileManager* m : {&bfObjets3D, &bfAutomate})
            if (m->IsOpen())
                m->Close();
        OpenBigFile(bfObjets3D, "Objets3D.bf");
        OpenBigFile(bfAutomate, "Automate.bf");
    }
    void TearDown() override
    {
        while (liste_type != nullptr)
            liste_type->Supprime(&liste_type);
    }
};

// Binds a type (kind 1 an object, 2 a character) and checks it bound
// whole: no error box, a valid type with a model, every state with its
// animation, no picture missed (it would be drawn as a checker), no
// automaton warning, no missing file, and a texture read (the line
// `texture` when one is given). The type, for the caller's own checks and
// its Supprime; nullptr when it is not valid.
inline CType* BindWhole(const std::string& name, int kind, const std::string& texture = "")
{
    MessageRecorder messages;
    CType* type = new CType(&liste_type, name.c_str(), kind, false);
    messages.Verify();
    EXPECT_TRUE(type->IsValide()) << name;
    if (!type->IsValide())
        return nullptr;
    EXPECT_FALSE(type->GetElementSet().IsEmpty()) << name;
    for (const auto& [state, set] : type->GetmapAnimSet())
        EXPECT_FALSE(set.IsEmpty()) << name << ": state " << state;
    bool read = false;
    for (const std::string& line : messages.Lines()) {
        EXPECT_EQ(line.find("Generating"), std::string::npos) << name << ": " << line;
        EXPECT_EQ(line.find("attention"), std::string::npos) << name << ": " << line;
        EXPECT_EQ(line.find("n'a pas de fichier"), std::string::npos) << name << ": " << line;
        // A picture's name ends in ".tga" written in either case (the pigs'
        // coats, which the set-up swaps by name, are lower case).
        std::string lower = line;
        for (char& c : lower)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        read = read || (texture.empty() ? line.rfind("Loading ", 0) == 0 && lower.find(".tga") != std::string::npos
                                        : line == texture);
    }
    EXPECT_TRUE(read) << name << ": no texture was read " << texture;
    return type;
}

} // namespace test
