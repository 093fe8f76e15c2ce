// A world for the effect tests: a data folder of their own where the tests
// write the effect scripts ("Scripts\"), models built in memory with the
// parts each test names, the virtual clock, and a record of the
// MessageError texts (one nobody expects fails the test).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/frame.h"
#include "game/common/archives.h"
#include "game/entities/effects.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/type.h"
#include "media/bigfile/bigfile_base.h"
#include "platform/host/data_path.h"
#include "platform/host/time_source.h"
#include "tests/support/fixtures.h"
#include "tests/support/message_recorder.h"

namespace effects_test {

// Models by name: their parts, whether their automaton is a script, and
// the length of their one looping state "anim".
class Models : public CTypeSource {
public:
    struct Model {
        std::vector<std::string> parts;
        bool script = true;
        int length = 30;
    };

    Models() : iPrevious(SetTypeSource(this)) {}
    ~Models() override { SetTypeSource(iPrevious); }
    Models(const Models&) = delete;
    Models& operator=(const Models&) = delete;

    void Add(const std::string& name, Model model) { iModels[name] = std::move(model); }

    bool Build(CType& type) override
    {
        const auto it = iModels.find(type.GetName());
        if (it == iModels.end())
            return false;
        AnimationState state;
        state.length = it->second.length;
        CStateAutomata& automata = type.GetCStateAutomata();
        automata.Insert("anim", state).first->second.Insert(0, "anim");
        type.SetInitialState("anim");
        type.SetScript(it->second.script);
        CMeshElementSet& elements = type.GetElementSet();
        for (const std::string& part : it->second.parts)
            elements.PushBack(Vezaziz::CTElement<CTypeMesh>(nullptr, elements.Frame(), part, Vezaziz::C3DRotation(),
                                                            Vezaziz::CT3DVector<float>(), Vezaziz::C3DScale(1.0f), 0));
        return true;
    }

private:
    std::map<std::string, Model> iModels;
    CTypeSource* iPrevious;
};

class World : public ::testing::Test {
protected:
    World() : iOldRoot(host::DataRoot())
    {
        host::SetDataRoot(iDir.path());
        bfDivers.Initialize(VORNBF_VERSION);
        bfDivers.LookDiskFirst(1);
        std::filesystem::create_directories(iDir / "Scripts");
    }
    ~World() override
    {
        CEffets::DeleteAll();
        while (liste_objet != nullptr)
            liste_objet->Supprime(&liste_objet);
        while (liste_perso != nullptr)
            liste_perso->Supprime(&liste_perso);
        while (liste_type != nullptr)
            liste_type->Supprime(&liste_type);
        host::SetDataRoot(iOldRoot);
    }

    void Script(const std::string& name, const std::string& text) { test::WriteFile(iDir / "Scripts" / name, text); }

    // The oldest message not yet expected is this text, which may run over
    // several console lines.
    void ExpectMessage(const std::string& text) { ExpectMessageIn(iMessages, text); }
    static void ExpectMessageIn(test::MessageRecorder& messages, const std::string& text)
    {
        const std::size_t end = text.find('\n');
        messages.Expect(text.substr(0, end));
        if (end == std::string::npos)
            return;
        // The rest follows the last line that began the message.
        const std::vector<std::string>& lines = messages.Lines();
        const std::string first = "MessageError:" + text.substr(0, end);
        std::string rest;
        for (std::size_t i = lines.size(); i-- > 0;)
            if (lines[i] == first) {
                for (std::size_t j = i + 1; j < lines.size() && rest.size() < text.size() - end; ++j)
                    rest += "\n" + lines[j];
                break;
            }
        EXPECT_EQ(rest, text.substr(end)) << text;
    }

    // Seconds of the virtual clock.
    void Advance(double seconds) { iClock.Advance(seconds); }

    static CObjet* Objet(const std::string& name)
    {
        return liste_objet != nullptr ? liste_objet->GetObjetName(name.c_str()) : nullptr;
    }
    static CPerso* Perso(const std::string& name)
    {
        return liste_perso != nullptr ? liste_perso->GetPersoName(name.c_str()) : nullptr;
    }
    // A present and active object of that model, at the world's origin.
    static CObjet* Cible(const std::string& name, const std::string& model)
    {
        new CObjet(&liste_objet, &liste_type, name.c_str(), model.c_str(), false, true);
        CObjet* objet = liste_objet;
        objet->SetPresent(true);
        objet->SetActif(true);
        return objet;
    }
    static CPerso* Personnage(const std::string& name, const std::string& model)
    {
        new CPerso(&liste_perso, &liste_type, name.c_str(), model.c_str(), true);
        CPerso* perso = liste_perso;
        perso->SetPresent(true);
        perso->SetActif(true);
        return perso;
    }

    test::MessageRecorder iMessages;
    host::VirtualTimeSource iClock;
    host::ScopedTimeSource iClockInstalled{iClock};
    Models iModels;

private:
    test::TempDir iDir;
    std::filesystem::path iOldRoot;
};

} // namespace effects_test
