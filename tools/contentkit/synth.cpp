/*
 * Synthesises music and sound effects from text descriptions and encodes them as ADPCM.
 * RenderScore collects voices with timed notes, adds them through RenderNote into a stereo loop
 * and runs Reverb over each channel; RenderRecipe adds layers of tone, noise and plucked string
 * into one buffer. In the loop, sound running past the end is added at the start, so the music can
 * repeat without a cut tail. Noise is seeded by counters, so the same source gives the same random
 * numbers on each run. EncodeApc scales the finished samples to a peak and hands them to the
 * encoder.
 */
#include "tools/contentkit/synth.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <stdexcept>

#include "media/adpcm/adpcm.h"
#include "tools/contentkit/source.h"

namespace contentkit {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// What a score or a recipe may ask for: more than the game's music and
// sounds use, and few enough that no source takes the kit hours or the
// memory of days of sound.
constexpr std::size_t kMostVoices = 16;
constexpr std::size_t kMostChordNotes = 8;
// In seconds, with the repeats of a score counted in.
constexpr double kLongestTune = 600;
constexpr int kMostRepeats = 32;
constexpr std::size_t kMostLayers = 32;
// Steps in one period of a wave table.
constexpr int kTableSize = 4096;

// A deterministic noise source (the 15-bit generator of the game's data tools).
class Noise {
public:
    explicit Noise(std::uint32_t seed) : iState(seed) {}
    float Next()
    {
        // Unsigned arithmetic wraps at 32 bits, which the generator depends on.
        iState = iState * 214013u + 2531011u;
        // Fifteen bits, 0 to 32767, are spread over -1 to 1: 0 gives -1 and 32767 gives 1.
        return float((iState >> 16) & 0x7FFF) / 16383.5f - 1.0f;
    }

private:
    std::uint32_t iState;
};

// One period of a band-limited wave, from harmonic weights.
std::vector<float> Table(const std::vector<float>& harmonics)
{
    // One entry more than a period: the last repeats the first, so Lookup can read the entry after
    // its index without wrapping.
    std::vector<float> t(kTableSize + 1);
    for (int i = 0; i <= kTableSize; ++i) {
        double v = 0;
        // Entry h weighs harmonic h + 1, so the first entry is the fundamental.
        for (std::size_t h = 0; h < harmonics.size(); ++h)
            v += harmonics[h] * std::sin(kTwoPi * double(h + 1) * i / kTableSize);
        t[std::size_t(i)] = float(v);
    }
    // Scaled to a peak of 1, so that the choice of harmonics does not change an instrument's
    // loudest level. At least one weight has to differ from 0, or this would divide by zero.
    float peak = 0;
    for (float v : t)
        peak = std::max(peak, std::fabs(v));
    for (float& v : t)
        v /= peak;
    return t;
}

// The phase counts periods, and its whole part is dropped: 2.25 lands on entry 1024 of 4096.
// Between two entries the value is interpolated linearly. Because of floor a negative phase works
// too: -0.25 reads entry 3072.
float Lookup(const std::vector<float>& table, double phase)
{
    const double p = (phase - std::floor(phase)) * kTableSize;
    const int i = int(p);
    const float f = float(p - i);
    return table[std::size_t(i)] * (1 - f) + table[std::size_t(i) + 1] * f;
}

// Ten harmonics weighted 1/k approximate a sawtooth; stopping there keeps the highest overtones
// out. Built at the first call and kept, so the reference stays valid while the program runs.
const std::vector<float>& SawTable()
{
    static const std::vector<float> t = [] {
        std::vector<float> h;
        for (int k = 1; k <= 10; ++k)
            h.push_back(1.0f / float(k));
        return Table(h);
    }();
    return t;
}
const std::vector<float>& FluteTable()
{
    static const std::vector<float> t = Table({1.0f, 0.22f, 0.07f, 0.03f});
    return t;
}
const std::vector<float>& OrganTable()
{
    static const std::vector<float> t = Table({1.0f, 0.55f, 0.32f, 0.18f, 0.0f, 0.1f, 0.0f, 0.06f});
    return t;
}
const std::vector<float>& TriangleTable()
{
    // Odd harmonics with weights 1/k² and alternating signs make a triangle.
    static const std::vector<float> t = Table({1.0f, 0.0f, -1.0f / 9, 0.0f, 1.0f / 25, 0.0f, -1.0f / 49});
    return t;
}

// Equal temperament around note 69 at 440 Hz: twelve notes up double the frequency, so 81 gives
// 880 Hz.
double Frequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// "d#5" → MIDI note number; -1 when the word is no note.
int ParseNote(const std::string& word)
{
    // Semitones above C, indexed from the letter a, which is why the row starts with 9.
    static const int kBase[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (word.size() < 2 || word[0] < 'a' || word[0] > 'g')
        return -1;
    int semitone = kBase[word[0] - 'a'];
    std::size_t i = 1;
    if (word[i] == '#')
        ++semitone, ++i;
    else if (word[i] == 'b' && i + 1 < word.size())
        --semitone, ++i;
    // Exactly one octave digit must remain. The length is compared first, so word[i] is not read
    // past the end for a word such as "d#".
    if (i + 1 != word.size() || word[i] < '0' || word[i] > '8')
        return -1;
    // Octave 4 starts at 60: "a4" is 12 * 5 + 9 = 69 and "d#5" is 12 * 6 + 3 = 75.
    return 12 * (word[i] - '0' + 1) + semitone;
}

struct Note {
    double start = 0, length = 0;  // in seconds
    std::vector<int> pitches;      // MIDI notes, or drum letters
};

struct Voice {
    std::string instrument;
    float volume = 0.5f;
    float pan = 0.0f;
    // The voice's clock while its notes are read, rests included; at the end, its whole length in
    // beats.
    double beats = 0;
    std::vector<Note> notes;
};

// Adds one note of an instrument into a loop of `frames` stereo frames.
class Mixer {
public:
    Mixer(std::size_t frames) : iLeft(frames, 0.0f), iRight(frames, 0.0f) {}

    // Positions wrap round the loop: in a loop of 1000 frames, frame 1003 is added to frame 3. The
    // loop must have at least one frame, as the remainder by zero is undefined.
    void Add(std::size_t at, float sample, float left, float right)
    {
        const std::size_t i = at % iLeft.size();
        iLeft[i] += sample * left;
        iRight[i] += sample * right;
    }
    std::size_t Frames() const { return iLeft.size(); }
    std::vector<float>& Left() { return iLeft; }
    std::vector<float>& Right() { return iRight; }

private:
    std::vector<float> iLeft, iRight;
};

// hold is the time at which the release begins, counted from the note's start and not from the end
// of the attack. With attack 0.01, hold 0.5 and release 0.08 the level is 0.5 at 0.005 s, 1 until
// 0.5 s, 0.5 again at 0.54 s and 0 from 0.58 s. An attack of 0 skips the division.
float Envelope(double t, double attack, double hold, double release)
{
    if (t < 0)
        return 0;
    if (t < attack)
        return float(t / attack);
    if (t < hold)
        return 1;
    if (t < hold + release)
        return float(1.0 - (t - hold) / release);
    return 0;
}

// Adds one note or chord to the mix, pitch by pitch. Drums, plucked strings and the bell have
// their own synthesis; the remaining instruments share the wave-table loop at the end. The seed
// fixes the noise used, so the same arguments add the same sound.
void RenderNote(Mixer& mix, const Voice& v, const Note& n, std::uint32_t seed)
{
    const double rate = kSoundRate;
    // The squares of the two gains add up to the volume squared at each pan position, so the power
    // stays even. Centre gives both sides about 0.707 of the volume, and -1 gives the left side
    // all of it.
    const float left = v.volume * float(std::sqrt(0.5 * (1.0 - v.pan)));
    const float right = v.volume * float(std::sqrt(0.5 * (1.0 + v.pan)));
    const auto start = std::size_t(std::lround(n.start * rate));
    const std::string& kind = v.instrument;
    Noise noise(seed);

    if (kind == "drum") {
        for (int p : n.pitches) {
            // Drum pitches hold character codes. Anything but k, s and t takes the short length
            // and ends in the last branch below.
            const double length = p == 'k' ? 0.3 : p == 's' ? 0.2 : p == 't' ? 0.25 : 0.06;
            const auto frames = std::size_t(length * rate);
            double phase = 0, low = 0, last = 0;
            for (std::size_t i = 0; i < frames; ++i) {
                const double t = i / rate;
                // Falls to 1/e after 30% of the length and to about 0.036 at its end.
                const double decay = std::exp(-t / (length * 0.3));
                float s = 0;
                if (p == 'k' || p == 't') {
                    const double f0 = p == 'k' ? 130.0 : 220.0, f1 = p == 'k' ? 45.0 : 120.0;
                    // The pitch drops quickly towards f1: a "k" starts at 130 Hz and is near 49 Hz
                    // after 0.1 s. Adding up the phase step by step keeps the wave continuous
                    // while the frequency moves.
                    phase += (f1 + (f0 - f1) * std::exp(-t * 30.0)) / rate;
                    s = float(std::sin(kTwoPi * phase) * decay);
                } else {
                    const double white = noise.Next();
                    const double high = white - last;  // a crude high pass
                    last = white;
                    // A one-pole low pass over the high-passed noise, which leaves a band for the
                    // "s" drum.
                    low += 0.35 * (high - low);
                    if (p == 's') {
                        phase += 185.0 / rate;
                        s = float((0.7 * low + 0.35 * std::sin(kTwoPi * phase)) * decay);
                    } else {
                        s = float(high * 0.5 * decay);
                    }
                }
                mix.Add(start + i, s, left, right);
            }
        }
        return;
    }

    for (int pitch : n.pitches) {
        const double f = Frequency(pitch);
        if (kind == "pluck" || kind == "harp") {
            // Karplus-Strong: a noise burst circulating through a damped average.
            const auto period = std::max<std::size_t>(2, std::size_t(rate / f));
            std::vector<float> ring(period);
            for (float& s : ring)
                s = noise.Next();
            // The string rings on past its written length, 1.2 s more for the harp and 0.5 s for
            // the pluck.
            const double ringFor = n.length + (kind == "harp" ? 1.2 : 0.5);
            const auto frames = std::size_t(ringFor * rate);
            // Just below one half, so each averaging loses a little energy; the nearer to 0.5, the
            // longer the string sounds.
            const float damping = kind == "harp" ? 0.4985f : 0.497f;
            std::size_t k = 0;
            for (std::size_t i = 0; i < frames; ++i) {
                const std::size_t next = (k + 1) % period;
                // The sample is taken before its cell is overwritten with the damped average that
                // will sound one period later.
                const float s = ring[k];
                ring[k] = damping * (ring[k] + ring[next]);
                k = next;
                const double t = i / rate;
                // Fades the last 0.08 s to zero, as cutting a string that still sounds would
                // click.
                const float fade = t < ringFor - 0.08 ? 1.0f : float((ringFor - t) / 0.08);
                mix.Add(start + i, s * fade, left, right);
            }
            continue;
        }
        if (kind == "bell") {
            // Even a short note rings for 1.6 s.
            const double length = std::max(n.length, 1.6);
            const auto frames = std::size_t(length * rate);
            for (std::size_t i = 0; i < frames; ++i) {
                const double t = i / rate;
                // The modulation depth falls from 2.9 towards 0.4, so the bell starts bright and
                // grows plainer.
                const double index = 0.4 + 2.5 * std::exp(-t * 3.0);
                // Frequency modulation: the modulator runs at 3.5 times the pitch, and a ratio
                // that is not whole gives the inharmonic overtones of a bell.
                const double s = std::sin(kTwoPi * f * t + index * std::sin(kTwoPi * 3.5 * f * t));
                // The middle factor is a rise of 3 ms. The envelope has no attack here and serves
                // for the closing fade of 50 ms.
                const double e = std::exp(-t * 2.2) * std::min(1.0, t / 0.003) * Envelope(t, 0, length - 0.05, 0.05);
                mix.Add(start + i, float(s * e), left, right);
            }
            continue;
        }
        // These starting values are the organ's, which is why its name needs no branch of its own
        // below beyond being accepted.
        double attack = 0.01, release = 0.08;
        const std::vector<float>* table = &OrganTable();
        double vibrato = 0, detune = 0;
        int layers = 1;
        if (kind == "flute")
            table = &FluteTable(), attack = 0.05, release = 0.15, vibrato = 0.004;
        else if (kind == "pad")
            table = &SawTable(), attack = 0.35, release = 0.7, detune = 0.004, layers = 3;
        else if (kind == "strings")
            table = &SawTable(), attack = 0.12, release = 0.35, detune = 0.003, layers = 2, vibrato = 0.003;
        else if (kind == "bass")
            table = &TriangleTable(), attack = 0.01, release = 0.12;
        else if (kind != "organ")
            throw std::runtime_error("unknown instrument " + kind);
        // The release starts 0.02 s before the note's end, but not before the attack is over, so
        // short notes still reach full level. A pad note of 0.1 s holds until 0.35 s and lasts
        // 1.05 s with its release.
        const double hold = std::max(n.length - 0.02, attack);
        const auto frames = std::size_t((hold + release) * rate);
        // Each layer keeps its own phase, since detuned layers drift apart.
        std::vector<double> phases(std::size_t(layers), 0.0);
        double low = 0;
        for (std::size_t i = 0; i < frames; ++i) {
            const double t = i / rate;
            // A vibrato of 5.2 Hz that grows to its full depth over the first quarter of a second.
            const double wobble = 1.0 + vibrato * std::sin(kTwoPi * 5.2 * t) * std::min(1.0, t / 0.25);
            double s = 0;
            for (int l = 0; l < layers; ++l) {
                // Layers are spread evenly round the pitch: the pad's three lie at -0.004, 0 and
                // +0.004 of it, the strings' two at -0.0015 and +0.0015.
                const double spread = layers == 1 ? 0.0 : (l - (layers - 1) * 0.5) * detune;
                phases[std::size_t(l)] += f * wobble * (1.0 + spread) / rate;
                s += Lookup(*table, phases[std::size_t(l)]);
            }
            // The average, so that more layers do not make a louder note.
            s /= layers;
            if (kind == "pad" || kind == "strings") {
                low += 0.18 * (s - low);  // soften the saw
                // Makes up for level lost in the low pass.
                s = low * 1.6;
            }
            if (kind == "flute")
                s += 0.03 * noise.Next();
            mix.Add(start + i, float(s * Envelope(t, attack, hold, release)), left, right);
        }
    }
}

// A small room: four combs and two all-passes, run twice over the loop so
// that the tail of its end sounds at its start.
void Reverb(std::vector<float>& buffer, float wet)
{
    if (wet <= 0)
        return;
    // Delays in samples. The lengths differ so that the echoes of the combs do not fall together.
    static const int kComb[4] = {1116, 1188, 1277, 1356};
    static const int kAllPass[2] = {556, 441};
    std::vector<std::vector<float>> combs, passes;
    for (int c : kComb)
        combs.emplace_back(std::size_t(c), 0.0f);
    for (int a : kAllPass)
        passes.emplace_back(std::size_t(a), 0.0f);
    // The current position in each delay line. Positions and cells carry over from the first pass
    // to the second.
    std::vector<std::size_t> ci(4, 0), ai(2, 0);
    std::vector<float> out(buffer.size());
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < buffer.size(); ++i) {
            // Quartered, because four comb outputs are added together.
            const float in = buffer[i] * 0.25f;
            float sum = 0;
            for (int c = 0; c < 4; ++c) {
                float& cell = combs[std::size_t(c)][ci[std::size_t(c)]];
                // The old value has to be taken before the cell is rewritten: it is the delayed
                // sound, and 0.78 of it goes round again.
                const float y = cell;
                cell = in + y * 0.78f;
                sum += y;
                ci[std::size_t(c)] = (ci[std::size_t(c)] + 1) % combs[std::size_t(c)].size();
            }
            for (int a = 0; a < 2; ++a) {
                float& cell = passes[std::size_t(a)][ai[std::size_t(a)]];
                const float y = cell;
                // Uses the incoming sum, so it must stand before the line that replaces sum with
                // the all-pass output.
                cell = sum + y * 0.5f;
                sum = y - sum * 0.5f;
                ai[std::size_t(a)] = (ai[std::size_t(a)] + 1) % passes[std::size_t(a)].size();
            }
            // The first pass only fills the delay lines with the loop's end; its output is
            // dropped.
            if (pass == 1)
                out[i] = buffer[i] + wet * sum;
        }
    buffer = std::move(out);
}

// A level from 0 to `most`, else the statement's error.
double Level(const Statement& s, const std::string& key, double fallback, double most)
{
    const double v = s.Number(key, fallback);
    if (!(v >= 0 && v <= most))
        s.Fail(key + " is 0 to " + std::to_string(most));
    return v;
}

// An audible frequency in Hz.
double Hertz(const Statement& s, const std::string& key, double fallback)
{
    // A fallback of 0 marks the option as required: Number without a fallback then fails and names
    // the missing key.
    const double f = s.Has(key) || fallback <= 0 ? s.Number(key) : fallback;
    if (!(f >= 20 && f <= 20000))
        s.Fail(key + " is a frequency of 20 to 20000 Hz");
    return f;
}

} // namespace

// Reads the whole score before rendering, because the length of the loop depends on the longest
// voice. A "notes" statement continues the voice opened last, and the voice's beat count carries
// on from one such statement to the next. The result is interleaved stereo, not yet scaled to a
// peak.
Pcm RenderScore(const std::filesystem::path& file)
{
    // 0 means that no tempo has been given yet.
    double tempo = 0;
    float reverb = 0.0f;
    int repeats = 1;
    std::vector<Voice> voices;
    for (const Statement& s : ReadStatements(file)) {
        if (s.Keyword() == "tempo") {
            tempo = s.NumberArg(0, "beats a minute");
            if (tempo < 20 || tempo > 400)
                s.Fail("a tempo is 20 to 400 beats a minute");
            s.Done(1);
        } else if (s.Keyword() == "reverb") {
            reverb = float(s.NumberArg(0, "a wet level"));
            if (!(reverb >= 0 && reverb <= 1))
                s.Fail("a reverb's wet level is 0 to 1");
            s.Done(1);
        } else if (s.Keyword() == "repeat") {
            const double n = s.NumberArg(0, "a number of times");
            if (!(n >= 1 && n <= kMostRepeats) || n != std::floor(n))
                s.Fail("a score plays 1 to " + std::to_string(kMostRepeats) + " times");
            repeats = int(n);
            s.Done(1);
        } else if (s.Keyword() == "voice") {
            // Tested before adding, so the seventeenth voice is refused.
            if (voices.size() == kMostVoices)
                s.Fail("a score has at most " + std::to_string(kMostVoices) + " voices");
            Voice v;
            // The instrument is the second word; the first is not read, though it must be there
            // for the second to count.
            v.instrument = s.Arg(1, "an instrument");
            static const char* const kInstruments[] = {"drum", "pluck", "harp",    "bell", "flute",
                                                       "pad",  "strings", "bass", "organ"};
            // Checked here so that the error carries the line in the score. RenderNote has its own
            // chain of the same names, and a new instrument has to be added in both places.
            if (std::none_of(std::begin(kInstruments), std::end(kInstruments),
                             [&](const char* i) { return v.instrument == i; }))
                s.Fail("unknown instrument " + v.instrument);
            v.volume = float(Level(s, "volume", 0.5, 4));
            // A pan outside -1 to 1 is clamped, which also keeps the square roots in RenderNote
            // from negative values.
            v.pan = float(std::clamp(s.Number("pan", 0.0), -1.0, 1.0));
            voices.push_back(v);
            s.Done(2);
        } else if (s.Keyword() == "notes") {
            // Beats become seconds as the notes are read, so a tempo has to be known by now.
            if (voices.empty() || tempo == 0)
                s.Fail("notes come after a tempo and a voice");
            Voice& v = voices.back();
            for (std::size_t i = 0; i < s.ArgCount(); ++i) {
                const std::string& word = s.Arg(i, "a note");
                const std::size_t colon = word.find(':');
                if (colon == std::string::npos)
                    s.Fail("a note is written NOTE:BEATS: " + word);
                // atof gives 0 for text that is no number, and the range test below refuses that.
                const double beats = std::atof(word.c_str() + colon + 1);
                if (!(beats >= 1.0 / 64 && beats <= 64))
                    s.Fail("a note lasts 1/64 to 64 beats: " + word);
                Note n;
                // At a tempo of 120, a note after 2 beats starts at 1 s, and one beat lasts 0.5 s.
                n.start = v.beats * 60.0 / tempo;
                n.length = beats * 60.0 / tempo;
                std::string name = word.substr(0, colon);
                // A rest stores no note and only moves the voice's clock on.
                if (name != "r") {
                    std::size_t from = 0;
                    // A chord's parts are joined by plus signs: c4+e4+g4 gives 60, 64 and 67.
                    // Going on while from equals the size lets a trailing plus yield an empty
                    // part, which is refused as no note.
                    while (from <= name.size()) {
                        const std::size_t plus = std::min(name.find('+', from), name.size());
                        const std::string part = name.substr(from, plus - from);
                        int pitch = ParseNote(part);
                        // A single letter is no note to ParseNote, so for drums its character code
                        // replaces the -1.
                        if (v.instrument == "drum" && part.size() == 1 && std::string("ksht").find(part) != std::string::npos)
                            pitch = part[0];
                        if (pitch < 0)
                            s.Fail("not a note: " + part);
                        if (n.pitches.size() == kMostChordNotes)
                            s.Fail("a chord has at most " + std::to_string(kMostChordNotes) + " notes");
                        n.pitches.push_back(pitch);
                        from = plus + 1;
                    }
                    v.notes.push_back(n);
                }
                v.beats += beats;
                // Tested after each note, so an overlong voice is refused before anything is
                // rendered.
                if (v.beats * 60.0 / tempo > kLongestTune)
                    s.Fail("a tune lasts at most " + std::to_string(int(kLongestTune)) + " seconds");
            }
            // The words have all been used as notes; this call is there to refuse options.
            s.Done(s.ArgCount());
        } else {
            s.Fail("unknown statement " + s.Keyword());
        }
    }
    double beats = 0;
    // The longest voice sets the length of a pass; shorter ones are silent until it ends.
    for (const Voice& v : voices)
        beats = std::max(beats, v.beats);
    if (beats == 0)
        throw std::runtime_error(file.string() + ": a score needs notes");
    const double seconds = beats * 60.0 / tempo;
    // The limit holds for the passes together: a tune of 200 s may be repeated three times but not
    // four.
    if (seconds * repeats > kLongestTune)
        throw std::runtime_error(file.string() + ": a tune lasts at most " + std::to_string(int(kLongestTune)) +
                                 " seconds");
    Mixer mix(static_cast<std::size_t>(std::lround(seconds * repeats * kSoundRate)));
    // Each pass has seeds of its own: plucks and drums sound a little
    // different every time round.
    std::uint32_t seed = 1;
    for (int pass = 0; pass < repeats; ++pass)
        for (const Voice& v : voices)
            for (Note n : v.notes) {
                // n is a copy, so the shift does not build up in the voice. With passes of 4 s,
                // the third starts at 8 s.
                n.start += pass * seconds;
                RenderNote(mix, v, n, seed++);
            }
    Reverb(mix.Left(), reverb);
    Reverb(mix.Right(), reverb);
    Pcm pcm;
    pcm.channels = 2;
    pcm.samples.resize(mix.Frames() * 2);
    for (std::size_t i = 0; i < mix.Frames(); ++i) {
        pcm.samples[2 * i] = mix.Left()[i];
        pcm.samples[2 * i + 1] = mix.Right()[i];
    }
    return pcm;
}

// Adds the layers in the order of the file into one buffer, which is padded or cut to the stated
// length at the end. Each layer's options are read inside its branch, and its noise depends on its
// position, so a layer put in front changes the random numbers of those after it.
Pcm RenderRecipe(const std::filesystem::path& file)
{
    double length = 0;
    std::vector<float> out;
    // Grows the buffer with silence up to the sample asked for, so layers may start anywhere and
    // in any order. The reference holds only until the next call, as growing can move the samples.
    auto at = [&](std::size_t i) -> float& {
        if (i >= out.size())
            out.resize(i + 1, 0.0f);
        return out[i];
    };
    std::uint32_t seed = 7;
    std::size_t layers = 0;
    for (const Statement& s : ReadStatements(file)) {
        if (s.Keyword() == "length") {
            length = s.NumberArg(0, "seconds");
            if (!(length > 0 && length <= 30))
                s.Fail("a sound lasts more than 0 and at most 30 seconds");
            s.Done(1);
            continue;
        }
        if (length == 0)
            s.Fail("a recipe starts with its length");
        // The count is compared before it is raised, so the thirty-third layer is refused.
        if (layers++ == kMostLayers)
            s.Fail("a recipe has at most " + std::to_string(kMostLayers) + " layers");
        // Without a length of its own a layer lasts to the sound's end: in a sound of 2 s, one
        // that starts at 0.5 runs for 1.5 s.
        const double start = s.Number("start", 0.0), span = s.Number("length", length - start);
        // Within the sound, by a sample's rounding at most.
        if (!(start >= 0 && span > 0 && start + span <= length + 1.0 / kSoundRate))
            s.Fail("a layer starts and ends within the sound's length");
        // Kept above zero so that the ramps have a width and the start and end do not click.
        const double attack = std::max(s.Number("attack", 0.005), 1e-4), release = std::max(s.Number("release", 0.02), 1e-4);
        const float volume = float(Level(s, "volume", 0.5, 4));
        const auto first = std::size_t(start * kSoundRate), frames = std::size_t(span * kSoundRate);
        Noise noise(seed++);
        if (s.Keyword() == "tone") {
            // Without "to" the tone keeps its first frequency.
            const double f0 = Hertz(s, "freq", 0), f1 = Hertz(s, "to", f0);
            const std::string wave = s.Text("wave", "sine");
            // A null table stands for the plain sine. In the last case Fail throws; the null after
            // the comma only gives the expression its pointer type.
            const std::vector<float>* table = wave == "sine"       ? nullptr
                                              : wave == "organ"    ? &OrganTable()
                                              : wave == "saw"      ? &SawTable()
                                              : wave == "triangle" ? &TriangleTable()
                                                                   : (s.Fail("unknown wave " + wave), nullptr);
            double phase = 0;
            for (std::size_t i = 0; i < frames; ++i) {
                const double t = i / double(kSoundRate);
                // The glide moves by equal ratios in equal times, which the ear hears as even:
                // from 200 to 800 Hz it passes 400 Hz halfway.
                phase += (f0 * std::pow(f1 / f0, t / span)) / kSoundRate;
                const double v = table ? Lookup(*table, phase) : std::sin(kTwoPi * phase);
                at(first + i) += float(v * volume * Envelope(t, attack, span - release, release));
            }
        } else if (s.Keyword() == "noise") {
            const double lowpass = Hertz(s, "lowpass", 8000), highpass = Level(s, "highpass", 0, 20000);
            // The coefficient of a one-pole low pass for this cutoff; a higher cutoff brings it
            // nearer to 1, where the filter follows its input closely.
            const double a = 1.0 - std::exp(-kTwoPi * lowpass / kSoundRate);
            const double b = 1.0 - std::exp(-kTwoPi * std::max(highpass, 1.0) / kSoundRate);
            double low = 0, floorLevel = 0;
            for (std::size_t i = 0; i < frames; ++i) {
                const double t = i / double(kSoundRate);
                low += a * (noise.Next() - low);
                floorLevel += b * (low - floorLevel);
                // The high pass subtracts the slowly moving part of the signal. At 0 it is
                // switched off.
                const double v = highpass > 0 ? low - floorLevel : low;
                at(first + i) += float(v * volume * Envelope(t, attack, span - release, release));
            }
        } else if (s.Keyword() == "pluck") {
            const double f = Hertz(s, "freq", 0);
            // As in RenderNote, the period is a whole number of samples and at least two.
            const auto period = std::max<std::size_t>(2, std::size_t(kSoundRate / f));
            std::vector<float> ring(period);
            for (float& r : ring)
                r = noise.Next();
            for (std::size_t i = 0, k = 0; i < frames; ++i) {
                const std::size_t next = (k + 1) % period;
                const float v = ring[k];
                ring[k] = 0.4975f * (ring[k] + ring[next]);
                k = next;
                at(first + i) += v * volume * Envelope(i / double(kSoundRate), attack, span - release, release);
            }
        } else {
            s.Fail("unknown statement " + s.Keyword());
        }
        // Shared by the three kinds of layer; it has to follow the branch, where their options are
        // read.
        s.Done(0);
    }
    if (out.empty())
        throw std::runtime_error(file.string() + ": a recipe needs layers");
    // Fills up with silence after the last layer, or drops a sample that rounding put past the
    // end.
    out.resize(std::size_t(length * kSoundRate), 0.0f);
    Pcm pcm;
    pcm.samples = std::move(out);
    return pcm;
}

// Takes its own copy of the sound and scales it so that the loudest sample reaches the given peak,
// whatever level the layers or voices added up to.
std::vector<std::uint8_t> EncodeApc(Pcm pcm, float peak)
{
    float top = 0;
    for (float v : pcm.samples)
        top = std::max(top, std::fabs(v));
    // Silence has no peak to scale by, and 0 avoids the division. With a loudest sample of 2 and a
    // peak of 0.5 the scale is 0.25.
    const float scale = top > 0 ? peak / top : 0.0f;
    std::vector<short> samples(pcm.samples.size());
    // The clamp keeps the product within 16 bits even if a peak above 1 is asked for.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = short(std::lround(std::clamp(pcm.samples[i] * scale, -1.0f, 1.0f) * 32767.0f));
    // The encoder is given at least two samples a channel; a shorter sound is replaced by that
    // much silence.
    if (samples.size() < std::size_t(2 * pcm.channels))
        samples.assign(std::size_t(2 * pcm.channels), 0);
    Adpcm_Init(ADPCM_VERSION);
    // The encoder counts in bytes, two for each sample.
    const int pcmSize = int(samples.size() * 2);
    int adpcmSize = 0;
    // The encoded size has to be known first, because the output buffer is allocated here and not
    // by the encoder.
    Adpcm_GetAdpcmSize(pcmSize, &adpcmSize, pcm.channels == 2);
    std::vector<std::uint8_t> apc(static_cast<std::size_t>(adpcmSize));
    if (Adpcm_Encode(samples.data(), pcmSize, apc.data(), adpcmSize, kSoundRate, pcm.channels == 2) != ADPCM_OK)
        throw std::runtime_error("the ADPCM encoder refused the sound");
    return apc;
}

} // namespace contentkit
