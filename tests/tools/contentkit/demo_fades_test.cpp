// The demo data's four screen fades as the level code uses them: a fade-in
// covers the picture, the scene is cut behind the plate, and the fade-out
// of the same colour uncovers it. Played on the plate model and the scripts
// the kit built, through the game's effect runtime.
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "engine/core/frame.h"
#include "game/common/archives.h"
#include "game/entities/effects.h"
#include "game/entities/effects_script_library.h"
#include "game/entities/objet.h"
#include "game/entities/objet_effets.h"
#include "platform/host/time_source.h"
#include "tests/tools/contentkit/built_types.h"

namespace {

// One frame of the effects' clock, a little more.
constexpr double kEffectFrame = 1.0 / 30.0 + 1e-5;

class DemoFades : public test::BuiltTypesTest {
protected:
    void SetUp() override
    {
        BuiltTypesTest::SetUp();
        if (bfDivers.IsOpen())
            bfDivers.Close();
        OpenBigFile(bfDivers, "Divers.bf");
    }
    void TearDown() override
    {
        CEffets::DeleteAll();
        while (liste_objet != nullptr)
            liste_objet->Supprime(&liste_objet);
        BuiltTypesTest::TearDown();
    }

    // How much of the picture the plate takes, frame by frame, from the
    // fade's start to its end (0 the scene untouched, 1 all plate).
    std::vector<float> Play(const std::string& name)
    {
        EXPECT_TRUE(NouvelEffet(name, true)) << name;
        CEffets* fade = CEffets::GetEffectName(name);
        if (fade == nullptr)
            return {};
        const int instance = fade->Start(Vezaziz::C3DFrame::World());
        std::vector<float> cover;
        for (int frame = 0; frame < 30 && fade->IsActif(instance); ++frame) {
            CEffets::gere_effets();
            const std::list<CObjet*> plates = fade->GetObjetsEffet(instance);
            EXPECT_EQ(plates.size(), 1u) << name;
            if (plates.empty())
                break;
            cover.push_back(static_cast<const CObjetEffets*>(plates.front())->getAlpha(0).iC[3]);
            iClock.Advance(kEffectFrame);
        }
        CEffets::gere_effets();
        EXPECT_FALSE(fade->IsActif(instance)) << name << " lasts 30 frames";
        return cover;
    }

    host::VirtualTimeSource iClock;
    host::ScopedTimeSource iInstalled{iClock};
};

TEST_F(DemoFades, AFadeInCoversThePictureAndAFadeOutUncoversIt)
{
    const struct {
        const char* name;
        bool covers;
    } kFades[] = {
        {"fondu_in_blanc", true},
        {"fondu_out_blanc", false},
        {"fondu_in_noir", true},
        {"fondu_out_noir", false},
    };
    for (const auto& fade : kFades) {
        const std::vector<float> cover = Play(fade.name);
        ASSERT_EQ(cover.size(), 30u) << fade.name;
        const float first = fade.covers ? cover.front() : 1.0f - cover.front();
        const float last = fade.covers ? cover.back() : 1.0f - cover.back();
        EXPECT_LT(first, 0.05f) << fade.name << " starts " << (fade.covers ? "on the scene" : "all plate");
        EXPECT_GT(last, 0.95f) << fade.name << " ends " << (fade.covers ? "all plate" : "on the scene");
        for (std::size_t i = 1; i < cover.size(); ++i) {
            if (fade.covers)
                EXPECT_GT(cover[i], cover[i - 1]) << fade.name << " frame " << i;
            else
                EXPECT_LT(cover[i], cover[i - 1]) << fade.name << " frame " << i;
        }
    }
}

} // namespace
