/*
 * Converts between the settings globals and the text of their file. Loading passes the whole file
 * to Interface3D_ReadConfigText, which gives each missing key a default and bounds each value it
 * keeps; saving builds the text from the globals and replaces the file in one step. savedDisplay
 * is what gets written, while xSize, ySize and showType are working copies that can change without
 * reaching the file.
 */
#include "game/ui/menu_settings.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "game/common/log.h"
#include "game/common/parser.h"
#include "game/common/shell_globals.h"
#include "platform/host/data_path.h"

long ITFVolumeMusic = 10;
long ITFVolumeSound = 10;
long ITFVolumeDialogue = 10;
long LanguageIndex = 0;
long InstallLanguageIndex = 0;
std::uint8_t bSousTitres = 1;
SDisplaySettings savedDisplay;

namespace {

constexpr long kMaxVolume = 10;
// A settings file is a few lines; a larger one is not read.
constexpr long kMaxConfigFileSize = 64 * 1024;
constexpr const char* kSection = "CONFIG";

// A null result from the parser falls back to the default, but text without leading digits reads
// as 0, so "VolumeMusic = abc" gives silence rather than 10.
long ReadNumber(CParser& parser, const char* key, const char* def)
{
    char value[CParser::kTokenSize];
    // strtol reads as atoi does, without its overflow.
    const char* text = parser.ReadValue(key, kSection, value, def);
    return std::strtol(text != nullptr ? text : def, nullptr, 10);
}

// Only 1 shows the subtitles; a value that is no number is a damaged file,
// not the player's choice, and keeps them shown.
std::uint8_t ReadSubtitles(CParser& parser)
{
    char value[CParser::kTokenSize];
    const char* text = parser.ReadValue("SubTitles", kSection, value, "1");
    if (text == nullptr)
        return 1;
    char* end = nullptr;
    const long number = std::strtol(text, &end, 10);
    // Blanks and a carriage return after the number are accepted; without digits end equals text
    // and the loop is not entered.
    while (end != text && (*end == ' ' || *end == '\t' || *end == '\r'))
        ++end;
    if (end == text || *end != '\0') {
        Log("Interface3D_LoadConfig() : SubTitles = %s is not a number, the subtitles stay shown", text);
        return 1;
    }
    // Any other number, such as 0 or 2, hides the subtitles.
    return number == 1 ? 1 : 0;
}

} // namespace

SDisplaySettings StandardDisplay(long width, int hardware)
{
    SDisplaySettings d;
    // Any value but 1 counts as software display.
    d.hardware = hardware == 1 ? 1 : 0;
    // A width of 900 gives 800 x 600; below 800 the structure's own defaults of 640 x 480 stay.
    if (width >= 1024) {
        d.xSize = 1024;
        d.ySize = 768;
    } else if (width >= 800) {
        d.xSize = 800;
        d.ySize = 600;
    }
    return d;
}

long ClampVolume(long volume) { return std::clamp(volume, 0L, kMaxVolume); }

void Interface3D_ReadConfigText(const char* text, std::size_t length)
{
    // The parser takes ownership of its buffer, and the caller's text need not end in a zero, so
    // it gets a terminated copy.
    auto copy = std::make_unique<char[]>(length + 1);
    std::copy(text, text + length, copy.get());
    copy[length] = '\0';
    CParser parser(false);
    parser.SetBuffer(std::move(copy), length);

    const long width = ReadNumber(parser, "xSize", "640");
    // The value is dropped: the height follows from the width, so 800 with 480 becomes 800 x 600.
    ReadNumber(parser, "ySize", "480");
    const long hardware = ReadNumber(parser, "HardwareDisplay", "0");
    savedDisplay = StandardDisplay(width, static_cast<int>(hardware));
    xSize = savedDisplay.xSize;
    ySize = savedDisplay.ySize;
    showType = savedDisplay.hardware;
    ITFVolumeMusic = ClampVolume(ReadNumber(parser, "VolumeMusic", "10"));
    ITFVolumeSound = ClampVolume(ReadNumber(parser, "VolumeSound", "10"));
    ITFVolumeDialogue = ClampVolume(ReadNumber(parser, "VolumeDialogue", "10"));
    // Their lists bound them once they are read (languages).
    LanguageIndex = std::max(0L, ReadNumber(parser, "LanguageIndex", "0"));
    bSousTitres = ReadSubtitles(parser);
    InstallLanguageIndex = std::max(0L, ReadNumber(parser, "InstallLanguageIndex", "0"));
}

void Interface3D_LoadConfig()
{
    host::FilePtr file = host::OpenDataFile(kConfigFileName, "rb");
    if (!file) {
        Log("Interface3D_LoadConfig() : file %s not found", kConfigFileName);
        return;
    }
    // Stays empty when the file is empty, too large or cannot be measured; parsing then puts every
    // setting at its default, unlike a missing file, which changes nothing.
    std::vector<char> text;
    if (std::fseek(file.get(), 0, SEEK_END) == 0) {
        const long size = std::ftell(file.get());
        if (size > 0 && size <= kMaxConfigFileSize && std::fseek(file.get(), 0, SEEK_SET) == 0) {
            text.resize(static_cast<std::size_t>(size));
            // Cut to the bytes really read, so a short read leaves no zero bytes at the end.
            text.resize(std::fread(text.data(), 1, text.size(), file.get()));
        }
    }
    file.reset();
    Interface3D_ReadConfigText(text.data(), text.size());
}

void fWriteVariable(std::FILE* file, const char* name, long value) { std::fprintf(file, "%s = %ld\n", name, value); }

std::string Interface3D_ConfigText()
{
    const std::pair<const char*, long> lines[] = {
        {"xSize", static_cast<long>(savedDisplay.xSize)},
        {"ySize", static_cast<long>(savedDisplay.ySize)},
        {"HardwareDisplay", savedDisplay.hardware},
        {"VolumeMusic", ITFVolumeMusic},
        {"VolumeSound", ITFVolumeSound},
        {"VolumeDialogue", ITFVolumeDialogue},
        {"LanguageIndex", LanguageIndex},
        {"SubTitles", bSousTitres},
        {"InstallLanguageIndex", InstallLanguageIndex},
    };
    // The section name must stay equal to kSection, under which the reader looks up each key.
    std::string text = "[CONFIG]\n";
    for (const auto& [name, value] : lines)
        text += std::string(name) + " = " + std::to_string(value) + "\n";
    return text;
}

void Interface3D_SaveConfig()
{
    const std::optional<std::filesystem::path> target = host::ResolveDataPathForWrite(kConfigFileName);
    if (!target)
        return;
    const std::string text = Interface3D_ConfigText();
    std::filesystem::path temporary = *target;
    temporary += ".tmp";
    // Binary mode keeps the line feeds from becoming carriage return pairs on Windows.
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr)
        return;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
    // Closed on its own line so that a failed write cannot skip it; the file must be closed before
    // it is renamed or removed.
    const bool closed = std::fclose(file) == 0;
    std::error_code error;
    if (written && closed)
        std::filesystem::rename(temporary, *target, error);
    // After any failure the old settings file remains and the temporary is removed.
    if (!written || !closed || error)
        std::filesystem::remove(temporary, error);
}
