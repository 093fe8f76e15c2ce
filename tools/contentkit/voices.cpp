/*
 * Turns the dialogue lines of each voice language into APC speech files for the archive. Planning
 * reads the voices list once and makes one unit per language, each holding its own copy of that
 * list. A unit's build turns every spoken line into a job whose cache file is named by a hash of
 * the program and its arguments, runs espeak-ng for the jobs with no cache file yet, archives all
 * of them from the cache and only then clears out what no job uses. The WAV files espeak-ng leaves
 * are resampled to the kit's rate before they are encoded.
 */
#include "tools/contentkit/voices.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>

#include "tools/contentkit/source.h"
#include "tools/contentkit/story_dialogue.h"

extern char** environ;

namespace contentkit {

namespace {

// The defaults also serve a speaker the list does not name when it has no "default" entry either;
// an empty variant means the language's voice alone.
struct Speaker {
    int pitch = 50;
    std::string variant;
};

struct Voices {
    struct Language {
        std::string espeak;
        int speed = 160;
    };
    std::map<std::string, Language> languages;
    std::map<std::string, Speaker> speakers;

    // Tries the speaker, then "default", then the built-in defaults, so it never fails. The result
    // refers into the map or to the static, so it must not outlive this object.
    const Speaker& For(const std::string& speaker) const
    {
        static const Speaker plain;
        auto it = speakers.find(speaker);
        if (it == speakers.end())
            it = speakers.find("default");
        return it == speakers.end() ? plain : it->second;
    }
};

Voices ReadVoices(const fs::path& file)
{
    Voices v;
    for (const Statement& s : ReadStatements(file)) {
        if (s.Keyword() == "voice") {
            Voices::Language l;
            l.espeak = s.Text("espeak");
            l.speed = s.Integer("speed", 160);
            // BuildVoices joins voice and variant with a plus sign into one argument, so neither
            // may hold a plus or a space of its own.
            if (l.espeak.empty() || l.espeak.find_first_of(" +") != std::string::npos || l.speed < 80 || l.speed > 400)
                s.Fail("a voice names an espeak-ng voice and a speed of 80 to 400 words a minute");
            // emplace leaves an existing entry alone and reports false, which is how a second
            // voice for one language is caught.
            if (!v.languages.emplace(s.Arg(0, "a voices language"), l).second)
                s.Fail("voice given twice");
            s.Done(1);
        } else if (s.Keyword() == "speaker") {
            Speaker sp;
            sp.pitch = s.Integer("pitch", 50);
            sp.variant = s.Text("variant", "");
            if (sp.pitch < 0 || sp.pitch > 99 || sp.variant.find_first_of(" +") != std::string::npos)
                s.Fail("a speaker's pitch is 0 to 99 and its variant one word");
            if (!v.speakers.emplace(s.Arg(0, "a speaker"), sp).second)
                s.Fail("speaker given twice");
            s.Done(1);
        } else {
            s.Fail("unknown statement " + s.Keyword());
        }
    }
    return v;
}

// Little-endian: the bytes 44 AC 00 00 give 44100. Each byte goes through uint8_t first, as a
// negative char would otherwise fill the upper bits with ones. The caller makes sure that four
// bytes are there.
std::uint32_t U32(const std::string& b, std::size_t at)
{
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}
std::uint16_t U16(const std::string& b, std::size_t at)
{
    return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

// Sixteen digits with leading zeros, plus the closing null: 255 gives 00000000000000ff.
std::string Hex(std::uint64_t v)
{
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, v);
    return text;
}

// A line to speak: its place in the archive, the espeak-ng arguments and the cache file.
struct Job {
    std::string archivePath;
    std::vector<std::string> args;
    fs::path cached;
};

// Runs espeak-ng for the jobs whose cache file is missing, a few at a time.
// A line said twice by one speaker shares one cache file: it is spoken
// once, as two processes writing one file at once lose it.
void Speak(const fs::path& espeak, const std::vector<Job>& jobs)
{
    const int most = 4;
    // The pointers lead into the jobs vector, which stays unchanged while processes run.
    std::map<pid_t, const Job*> running;
    std::set<fs::path> started;
    // Takes whichever child ends first, so jobs finish in any order and the process id finds the
    // right one.
    auto wait = [&] {
        int status = 0;
        const pid_t pid = ::wait(&status);
        if (pid < 0)
            throw std::runtime_error("lost an espeak-ng process");
        const Job* job = running.at(pid);
        running.erase(pid);
        const fs::path part = job->cached.string() + ".wav";
        // The exit code means something only after a normal exit, so that is tested first; a child
        // ended by a signal counts as failed too.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            throw std::runtime_error("espeak-ng failed on " + job->archivePath);
        // The cache file is written only once the WAV has been read and encoded, so a failed run
        // leaves no APC file that a later build would take as finished.
        const Pcm pcm = ReadWav(ReadFile(part), part.string());
        const std::vector<std::uint8_t> apc = EncodeApc(pcm, 0.8f);
        WriteIfChanged(job->cached, apc.data(), apc.size());
        fs::remove(part);
    };
    for (const Job& job : jobs) {
        // The set matters while the first process for a file is still at work: the file is not
        // there yet, but a second job for it must not start.
        if (fs::is_regular_file(job.cached) || !started.insert(job.cached).second)
            continue;
        while (int(running.size()) >= most)
            wait();
        fs::create_directories(job.cached.parent_path());
        std::vector<std::string> args = {espeak.string(), "-w", job.cached.string() + ".wav"};
        args.insert(args.end(), job.args.begin(), job.args.end());
        // These pointers lead into the strings of args, which must be complete before they are
        // taken and must not change until the spawn.
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        if (posix_spawn(&pid, espeak.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
            throw std::runtime_error("cannot start " + espeak.string());
        running.emplace(pid, &job);
    }
    // BuildVoices reads the cache files right after this, so the last few processes must be
    // finished too.
    while (!running.empty())
        wait();
}

fs::path CacheFolder(const Output& out) { return out.Root() / ".contentkit" / "voices"; }

// A changed line leaves its old voice behind: what no line of the language
// uses goes. A language's unit clears its own folder and what no unit
// writes any more (the folders of languages no longer voiced, the files of
// the cache's older flat layout), so that units running side by side never
// meet.
void DropUnusedVoices(const fs::path& cache, const std::string& language, const Voices& voices,
                      const std::vector<Job>& jobs)
{
    // Lists a folder before anything is removed, so that removal does not disturb the iteration. A
    // folder that does not exist gives an empty list.
    const auto entries = [](const fs::path& folder) {
        std::vector<fs::path> found;
        std::error_code error;
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
            found.push_back(it->path());
        return found;
    };
    std::set<fs::path> used;
    for (const Job& job : jobs)
        used.insert(job.cached);
    std::error_code error;
    for (const fs::path& file : entries(cache / language))
        if (!used.count(file))
            fs::remove_all(file, error);
    for (const fs::path& entry : entries(cache))
        if (!fs::is_directory(entry, error) || !voices.languages.count(entry.filename().string()))
            fs::remove_all(entry, error);
}

void BuildVoices(const fs::path& dialogue, const std::string& language, const Voices& voices, const fs::path& espeak,
                 Output& out)
{
    const Voices::Language& voice = voices.languages.at(language);
    // Part of every cache name, so a different espeak-ng program speaks all lines again.
    const std::uint64_t program = HashFile(espeak);
    std::vector<Job> jobs;
    for (const StoryDialogue& d : ReadStoryDialogues(dialogue))
        for (const StoryLine& line : d.lines) {
            if (line.number == 0 || line.text.find_first_not_of(" ") == std::string::npos)
                continue;
            const Speaker& speaker = voices.For(line.speaker);
            Job job;
            job.archivePath = "Voix/" + language + "/Adpcm/" + VoiceFileName(d.address, line.number);
            // A voice "fr" with variant "f2" becomes "fr+f2". The "--" ends the options, so a line
            // that begins with a dash is still taken as text.
            job.args = {"-v", speaker.variant.empty() ? voice.espeak : voice.espeak + "+" + speaker.variant,
                        "-s", std::to_string(voice.speed), "-p", std::to_string(speaker.pitch), "--", line.text};
            std::uint64_t h = Hash(&program, sizeof program);
            // The extra byte is the string's closing null. It keeps "ab", "c" apart from "a",
            // "bc", which would otherwise hash alike.
            for (const std::string& a : job.args)
                h = Hash(a.data(), a.size() + 1, h);
            job.cached = CacheFolder(out) / language / (Hex(h) + ".apc");
            jobs.push_back(std::move(job));
        }
    Speak(espeak, jobs);
    for (const Job& job : jobs) {
        const std::string apc = ReadFile(job.cached);
        out.Archive("Voix", job.archivePath, std::vector<std::uint8_t>(apc.begin(), apc.end()));
    }
    DropUnusedVoices(CacheFolder(out), language, voices, jobs);
}

} // namespace

fs::path FindEspeak()
{
    const char* path = std::getenv("PATH");
    std::string rest = path != nullptr ? path : "";
    while (!rest.empty()) {
        // Without a colon the whole rest is the last entry, and the loop ends after it.
        const std::size_t colon = rest.find(':');
        const fs::path candidate = fs::path(rest.substr(0, colon)) / "espeak-ng";
        // An empty PATH entry would leave a bare "espeak-ng", looked up in the current folder;
        // such entries are skipped.
        if (!candidate.parent_path().empty() && access(candidate.c_str(), X_OK) == 0)
            return candidate;
        rest = colon == std::string::npos ? "" : rest.substr(colon + 1);
    }
    return {};
}

Pcm ReadWav(const std::string& b, const std::string& where)
{
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
        throw std::runtime_error(where + ": not a WAV file");
    int channels = 0, rate = 0, bits = 0;
    std::size_t at = 12;
    // Eight bytes must remain for the chunk's id and size, which also keeps the subtraction below
    // from wrapping.
    while (at + 8 <= b.size()) {
        const std::string id = b.substr(at, 4);
        // espeak-ng writing to a pipe leaves the sizes at their largest.
        const std::size_t size = std::min<std::size_t>(U32(b, at + 4), b.size() - at - 8);
        at += 8;
        if (id == "fmt " && size >= 16) {
            channels = U16(b, at + 2);
            rate = int(U32(b, at + 4));
            bits = U16(b, at + 14);
        } else if (id == "data") {
            // Channels and bits are still zero when no format chunk came first, so that order of
            // chunks throws here as well.
            if (channels != 1 || bits != 16 || rate <= 0)
                throw std::runtime_error(where + ": not 16-bit mono PCM");
            std::vector<float> in(size / 2);
            for (std::size_t i = 0; i < in.size(); ++i)
                in[i] = float(std::int16_t(U16(b, at + 2 * i))) / 32768.0f;
            Pcm pcm;
            // An empty sound must return here, since the size minus one below would wrap.
            if (rate == kSoundRate || in.empty()) {
                pcm.samples = std::move(in);
                return pcm;
            }
            const double step = double(rate) / kSoundRate;
            // At twice the kit's rate the step is 2, so 5 samples give 4 / 2 + 1 = 3 frames, taken
            // at 0, 2 and 4.
            const std::size_t frames = std::size_t(double(in.size() - 1) / step) + 1;
            pcm.samples.resize(frames);
            for (std::size_t i = 0; i < frames; ++i) {
                const double p = double(i) * step;
                // Each frame blends the two samples around its place; both indexes stop at the
                // last sample.
                const std::size_t k = std::min(std::size_t(p), in.size() - 1);
                const float f = float(p - double(k));
                pcm.samples[i] = in[k] * (1 - f) + in[std::min(k + 1, in.size() - 1)] * f;
            }
            return pcm;
        }
        // Chunks start at even offsets: a chunk of 5 bytes is followed by one byte of padding.
        at += size + (size & 1);
    }
    throw std::runtime_error(where + ": a WAV file without data");
}

void PlanVoices(const fs::path& source, const fs::path& espeak, std::vector<Unit>& units)
{
    const fs::path list = source / "texts" / "voices.txt";
    if (espeak.empty() || !fs::is_regular_file(list))
        return;
    const Voices voices = ReadVoices(list);
    for (const auto& [language, voice] : voices.languages) {
        const fs::path dialogue = source / "texts" / language / "dialogue.txt";
        if (!fs::is_regular_file(dialogue))
            throw std::runtime_error(list.string() + ": no dialogue source for the voices of " + language);
        Unit unit;
        unit.name = "voices " + language;
        unit.inputs = {dialogue, list, espeak};
        // Everything is captured by value, as the build runs after this function's locals are
        // gone.
        unit.build = [dialogue, language = language, voices, espeak](Output& out) {
            BuildVoices(dialogue, language, voices, espeak, out);
        };
        units.push_back(std::move(unit));
    }
}

} // namespace contentkit
