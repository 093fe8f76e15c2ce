#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/directx_errors.h"
#include "platform/directx_exception.h"
#include "platform/directx_version.h"

namespace {

using Vezaziz::CDirectDrawException;
using Vezaziz::CDirectInputException;

template <class Exception, class Thrower>
Exception Caught(Thrower thrower)
{
    try {
        thrower();
    } catch (const Exception& e) {
        return e;
    }
    ADD_FAILURE() << "nothing thrown";
    return Exception("", 0);
}

TEST(DirectXErrors, TablesNameEveryCodeOnce)
{
    EXPECT_EQ(Vezaziz::DirectDrawResultNames().size(), 125u);
    EXPECT_EQ(Vezaziz::DirectInputResultNames().size(), 30u);
    std::set<std::uint32_t> codes;
    std::set<std::string> names;
    for (const auto& entry : Vezaziz::DirectDrawResultNames()) {
        EXPECT_TRUE(codes.insert(entry.code).second) << entry.text;
        EXPECT_TRUE(names.insert(entry.text).second) << entry.text;
    }
}

TEST(DirectXErrors, MessagesNameTheCodeAndThePlace)
{
    const auto lost = Caught<CDirectDrawException>(
        [] { Vezaziz::ThrowDirectDraw("CDirectDrawWindow::Flip", static_cast<HRESULT>(0x887601C2u)); });
    EXPECT_STREQ(lost.what(), "Direct Draw (DDERR_SURFACELOST) : CDirectDrawWindow::Flip\n");
    EXPECT_EQ(static_cast<std::uint32_t>(lost.error), 0x887601C2u);

    const auto ok = Caught<Vezaziz::CDirectXException>([] { Vezaziz::ThrowDirectDraw("Init", 0); });
    EXPECT_STREQ(ok.what(), "Direct Draw (DD_OK) : Init\n");

    struct Case {
        std::uint32_t code;
        const char* message;
    };
    const Case inputs[] = {
        {0x80070005u, "Direct Input (DIERR_HANDLEEXISTS) : Acquire\n"},
        {0x80070002u, "Direct Input (DIERR_OBJECTNOTFOUND) : Acquire\n"},
        {0x8007001Eu, "Direct Input (DIERR_INPUTLOST) : Acquire\n"},
        {0x80040205u, "Direct Input () : Acquire\n"},
    };
    for (const Case& c : inputs) {
        const auto e = Caught<CDirectInputException>(
            [&] { Vezaziz::ThrowDirectInput("Acquire", static_cast<HRESULT>(c.code)); });
        EXPECT_STREQ(e.what(), c.message);
    }
}

TEST(DirectXErrors, UnknownCodesGiveAnEmptyMessageAndLongPlacesAreCut)
{
    const auto unknown = Caught<CDirectDrawException>([] { Vezaziz::ThrowDirectDraw("Place", 0x12345); });
    EXPECT_STREQ(unknown.what(), "");
    EXPECT_EQ(unknown.error, 0x12345);
    EXPECT_THROW(Vezaziz::ThrowDirectInput("Place", 1), std::exception);

    const std::string place(5000, 'p');
    const auto cut = Caught<CDirectDrawException>(
        [&] { Vezaziz::ThrowDirectDraw(place.c_str(), static_cast<HRESULT>(0x887601C2u)); });
    EXPECT_EQ(std::string(cut.what()).rfind("Direct Draw (DDERR_SURFACELOST) : ppp", 0), 0u);
    EXPECT_LT(std::string(cut.what()).size(), 512u);
}

TEST(DirectXVersion, AnswersDirectX7OnAnNtSystem)
{
    DWORD version = 0;
    DWORD platform = 0;
    Vezaziz::GetDXVersion(&version, &platform);
    EXPECT_EQ(version, 0x700u);
    EXPECT_EQ(platform, 2u);
    EXPECT_EQ(Vezaziz::CDirectX::Version(), 0x700u);
    EXPECT_EQ(Vezaziz::CDirectX::System(), 2u);
}

} // namespace
