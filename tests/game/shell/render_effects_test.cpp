// Effects in the frame: a screen fade's plate over the whole picture, and a
// character whose look an effect drives.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game/entities/effects.h"
#include "game/entities/perso_effets.h"
#include "game/scenario/script_entities.h"
#include "platform/host/time_source.h"
#include "tests/game/shell/render_scene.h"

namespace {

using namespace rendertest;

// One 30th of a second, a little more: one frame of the effects' clock.
constexpr double kEffectFrame = 1.0 / 30.0 + 1e-5;

void WriteScript(const std::string& name, const std::string& text)
{
    std::filesystem::create_directories(DecorFolder() / "Scripts");
    test::WriteFile(DecorFolder() / "Scripts" / name, text);
}

// A screen plate that fades the picture out to black over 30 frames.
void WriteFade()
{
    WriteScript("voile_noir.eff", "voile_noir = OBJET\n  voile  x_voile_noir  voile_noir\n");
    WriteScript("voile_noir.ses", "TRANSPARENCY :: fondu {\n"
                                  "  Type = substractive_variable\n"
                                  "  VariationType = LINEAR\n"
                                  "  NbKeys = 2\n"
                                  "  Degree0 = 0, 0, 0\n"
                                  "  Degree30 = 255, 255, 255\n"
                                  "}\n"
                                  "main :: corps { fondu ( 30 ) ; }\n");
}

// The mean of the three 8-bit channels over the picture.
double Brightness(const Screen& s)
{
    double total = 0;
    for (const std::uint16_t p : s.pixels) {
        int c[3];
        Channels(p, c);
        total += c[0] + c[1] + c[2];
    }
    return total / (3.0 * double(s.pixels.size()));
}

int Brightest(const Screen& s)
{
    int most = 0;
    for (const std::uint16_t p : s.pixels) {
        int c[3];
        Channels(p, c);
        most = std::max({most, c[0], c[1], c[2]});
    }
    return most;
}

// The frames of a fade from its start to its last.
struct FadeRun {
    std::vector<double> brightness;
    Screen first, tenth, last;
};

class Effects : public FrameTest {
protected:
    FadeRun Fade()
    {
        WriteFade();
        EXPECT_TRUE(NouvelEffet("voile_noir", true));
        CEffets* fade = CEffets::GetEffectName("voile_noir");
        if (fade == nullptr)
            return {};
        DrawScene();
        const int instance = fade->Start(C3DFrame::World());
        FadeRun run;
        for (int frame = 0; frame < 30; ++frame) {
            CEffets::gere_effets();
            Frame();
            const Screen picture = ReadScreen();
            run.brightness.push_back(Brightness(picture));
            if (frame == 0)
                run.first = picture;
            else if (frame == 10)
                run.tenth = picture;
            else if (frame == 29)
                run.last = picture;
            iClock.Advance(kEffectFrame);
        }
        EXPECT_TRUE(fade->IsActif(instance));
        CEffets::gere_effets();
        EXPECT_FALSE(fade->IsActif(instance)) << "30 frames long";
        return run;
    }

    host::VirtualTimeSource iClock;
    host::ScopedTimeSource iInstalled{iClock};
};

// Each frame darker than the one before till the picture is black.
void ExpectDarkeningToBlack(const FadeRun& run)
{
    ASSERT_EQ(run.brightness.size(), 30u);
    std::size_t frame = 1;
    for (; frame < run.brightness.size() && run.brightness[frame - 1] > 0.0; ++frame)
        EXPECT_LT(run.brightness[frame], run.brightness[frame - 1]) << "frame " << frame;
    EXPECT_LT(frame, run.brightness.size()) << "black before the end";
    for (; frame < run.brightness.size(); ++frame)
        EXPECT_EQ(run.brightness[frame], 0.0) << "frame " << frame;
    EXPECT_EQ(Brightest(run.last), 0);
}

TEST_F(Effects, AScreenFadeDarkensTheWholeFrameTillItIsBlack)
{
    ASSERT_TRUE(Start(host::DeviceKind::none, 0));
    const FadeRun run = Fade();
    const Screen golden = ReadTga(test::ReadFile(test::FixturePath("shell/frame_160x120.tga")));
    EXPECT_EQ(DifferingPixels(run.first, golden), 0u) << "nothing is taken away at its first frame";
    ExpectDarkeningToBlack(run);
    // Every pixel darkens, the entities' and the panorama's alike.
    ASSERT_EQ(run.tenth.pixels.size(), golden.pixels.size());
    for (std::size_t i = 0; i < golden.pixels.size(); i += 7) {
        int before[3], after[3];
        Channels(golden.pixels[i], before);
        Channels(run.tenth.pixels[i], after);
        for (int c = 0; c < 3; ++c)
            EXPECT_LE(after[c], std::max(0, before[c] - 60)) << i;
    }
}

// The device darkens the frame by its own blending (the frame times one
// less the plate's colour, not less it), so only the ends of the fade
// meet the software's.
TEST_F(Effects, TheDeviceFadesToBlackToo)
{
    if (!Start(host::DeviceKind::gl, 1))
        GTEST_SKIP() << "no OpenGL 3.3 core context through EGL";
    ASSERT_TRUE(SamplePointwise());
    show_ombre = false;
    const FadeRun run = Fade();
    ExpectDarkeningToBlack(run);
    EXPECT_TRUE(WithinTolerance(run.first, ReadTga(test::ReadFile(test::FixturePath("shell/frame_160x120.tga")))));
}

// A character effect that leaves the hero half see-through.
void WriteGhost()
{
    WriteScript("fantome.eff", "fantome = PERSO fantome\n");
    WriteScript("fantome.ses", "TRANSPARENCY :: voile { Type = variable NbKeys = 2 Degree0 = 128, 128, 128 "
                               "Degree100 = 128, 128, 128 }\n"
                               "main { voile ( 30 ) ; }\n");
}

TEST_F(Effects, ACharacterEffectShowsThroughAndLeavesTheMaterialsTheirFlags)
{
    ASSERT_TRUE(Start(host::DeviceKind::none, 0));
    DrawScene();
    const Screen plain = ReadScreen();
    CPerso& hero = Perso("p_heros");
    CTypeMaterial& material = hero.GetType()->GetMaterialDatabase()["m_tex_heros"];
    const std::uint32_t own = CMaterial::tile | CMaterial::mipmap;
    material.iFlag = own;

    WriteGhost();
    ASSERT_TRUE(NouvelEffet("fantome", false));
    CEffets* ghost = CEffets::GetEffectName("fantome");
    ASSERT_NE(ghost, nullptr);
    ghost->Start("p_heros", "", false);
    CEffets::gere_effets();
    ASSERT_TRUE(hero.HaveSpecialEffect());
    ASSERT_EQ(hero.GetSpecialEffect()->getTransparency(), unsigned(CMaterial::variable));
    Frame();
    const Screen ghostly = ReadScreen();
    EXPECT_EQ(material.iFlag, own) << "the material's own flags come back after the draw";

    // The hero's pixels blend with what is behind; nobody else's change.
    std::size_t changed = 0;
    unsigned left = kWidth, right = 0;
    for (unsigned y = 0; y < kHeight; ++y)
        for (unsigned x = 0; x < kWidth; ++x)
            if (ghostly.At(x, y) != plain.At(x, y)) {
                ++changed;
                left = std::min(left, x);
                right = std::max(right, x);
            }
    EXPECT_GT(changed, 200u);
    EXPECT_LT(right - left, kWidth / 3) << "only where the hero stands";

    // Without the effect the hero is drawn as before.
    CEffets::StopEffetsPerso("p_heros");
    EXPECT_FALSE(hero.HaveSpecialEffect());
    material.iFlag = 0;
    Frame();
    EXPECT_EQ(DifferingPixels(ReadScreen(), plain), 0u);
}

// An object effect whose texture runs through four places of a strip, one
// every two frames: the mat's checker moves by a quarter of the picture,
// which is a whole square.
TEST_F(Effects, AnObjectEffectMovesItsTexture)
{
    ASSERT_TRUE(Start(host::DeviceKind::none, 0));
    WriteScript("defile.eff", "defile = OBJET\n  tapis  x_defile  defile\n");
    WriteScript("defile.ses", "MAPPING :: bande { NumberOfTextures = 4 SizeX = 4 SizeY = 1 SizeTextureX = 1 "
                              "SizeTextureY = 1 Duree = 8 }\n"
                              "main :: corps { loop ( 10 ) { bande ( 30 ) ; } ; }\n");
    ASSERT_TRUE(NouvelEffet("defile", false));
    CEffets* effect = CEffets::GetEffectName("defile");
    ASSERT_NE(effect, nullptr);
    DrawScene();
    const Screen plain = ReadScreen();
    C3DFrame at;
    at.Translation(C3DFrame::World(), V3(-90.0f, -60.0f, -60.0f));
    const int instance = effect->Start(at);
    std::vector<Screen> pictures;
    for (int frame = 0; frame < 10; ++frame) {
        CEffets::gere_effets();
        Frame();
        if (frame >= 2)
            pictures.push_back(ReadScreen());
        iClock.Advance(kEffectFrame);
    }
    ASSERT_TRUE(effect->IsActif(instance));
    EXPECT_GT(DifferingPixels(pictures.front(), plain), 100u) << "the mat is drawn";
    std::size_t moves = 0;
    for (std::size_t i = 1; i < pictures.size(); ++i)
        moves += DifferingPixels(pictures[i], pictures[i - 1]) > 50;
    EXPECT_GE(moves, 3u) << "the checker moves on";
}

} // namespace
