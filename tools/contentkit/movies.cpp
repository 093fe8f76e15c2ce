// Cinematics: each content/movies/NAME.txt is a camera path through a decor
// with a score for its sound, rendered frame by frame through the software
// pipeline and packed as the KVF movie "Cinemat\NAME.kvf".
//   movie size=640x480 fps=15 decor=CMI music=teaser quality=70 key-every=15
//   key SECONDS at=x,y,z look=x,y,z     (the path runs through the keys)
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "media/kvf6/kvf6_encoder.h"
#include "media/movie/movie_writer.h"
#include "tools/contentkit/decor.h"
#include "tools/contentkit/pictures.h"
#include "tools/contentkit/synth.h"
#include "tools/contentkit/units.h"

namespace contentkit {

namespace {

// A moment of the camera path, in seconds, with the point where the camera stands and the point it
// looks at.
struct Key {
    double time;
    V3 at, look;
};

// Catmull-Rom through the keys' points, by time.
V3 Along(const std::vector<Key>& keys, double t, V3 Key::*member)
{
    // Finds the last key at or before t, but stops at the last but one so that keys[i + 1] exists;
    // this needs two keys, which ReadScript ensures. With keys at 0, 2 and 5, t = 2 gives i = 1,
    // and so does t = 9.
    std::size_t i = 0;
    while (i + 2 < keys.size() && keys[i + 1].time <= t)
        ++i;
    const Key& k1 = keys[i];
    const Key& k2 = keys[i + 1];
    const V3 p1 = k1.*member, p2 = k2.*member;
    // The curve needs a neighbour on both sides. At the ends one is made by continuing the segment
    // in a straight line, so the path enters and leaves without a bend.
    const V3 p0 = i > 0 ? keys[i - 1].*member : p1 - (p2 - p1);
    const V3 p3 = i + 2 < keys.size() ? keys[i + 2].*member : p2 + (p2 - p1);
    // The clamp holds the camera at the last key for later times. The division relies on key times
    // that strictly rise.
    const float s = float(std::clamp((t - k1.time) / (k2.time - k1.time), 0.0, 1.0));
    const float s2 = s * s, s3 = s2 * s;
    // At s = 0 the sum leaves p1 and at s = 1 it leaves p2, so the path passes exactly through the
    // keys; p0 and p3 only shape the curve between them.
    return (p1 * 2.0f + (p2 - p0) * s + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * s2 + (p1 * 3.0f - p0 - p2 * 3.0f + p3) * s3) * 0.5f;
}

// Ten minutes: longer than any cinematic, and short enough that no script
// asks the kit for days of pictures.
constexpr double kLongestMovie = 600;

struct Script {
    int width = 640, height = 480;
    double fps = 15;
    std::string decor, music;
    int quality = 70, keyEvery = 15;
    std::vector<Key> keys;
};

// Called twice for each movie: by PlanMovies to learn which decor and score it depends on, and by
// BuildMovie to render it.
Script ReadScript(const fs::path& file)
{
    Script m;
    bool header = false;
    for (const Statement& s : ReadStatements(file)) {
        if (s.Keyword() == "movie") {
            const std::string size = s.Text("size", "640x480");
            if (std::sscanf(size.c_str(), "%dx%d", &m.width, &m.height) != 2 ||
                (m.width != 512 && m.width != 640 && m.width != 800 && m.width != 1024) || m.height % 8 != 0 ||
                m.height < 8 || m.height > 768)
                s.Fail("a movie is 512, 640, 800 or 1024 wide and a multiple of 8 high");
            m.fps = s.Number("fps", 15);
            // Written as "not inside the range" so that a NaN, which fails every comparison, is
            // refused as well.
            if (!(m.fps >= 1 && m.fps <= 60))
                s.Fail("a movie runs at 1 to 60 pictures a second");
            m.decor = FileWord(s, s.Text("decor"), "the movie's decor");
            m.music = FileWord(s, s.Text("music"), "the movie's music");
            m.quality = s.Integer("quality", 70);
            if (m.quality < 1 || m.quality > 100)
                s.Fail("a movie's quality is 1 to 100");
            // At least 1, because BuildMovie divides the picture number by it.
            m.keyEvery = std::max(1, s.Integer("key-every", 15));
            header = true;
            s.Done(0);
        } else if (s.Keyword() == "key") {
            const double t = s.NumberArg(0, "a time in seconds");
            // Equal times are refused too: they would make a segment of no length and a division
            // by zero in Along.
            if (!m.keys.empty() && t <= m.keys.back().time)
                s.Fail("keys go in time order");
            if (t > kLongestMovie)
                s.Fail("a movie lasts at most " + std::to_string(int(kLongestMovie)) + " seconds");
            const Vec3 a = s.Triple("at"), l = s.Triple("look");
            m.keys.push_back({t, V3(float(a.x), float(a.y), float(a.z)), V3(float(l.x), float(l.y), float(l.z))});
            s.Done(1);
        } else {
            s.Fail("unknown statement " + s.Keyword());
        }
    }
    // Pictures are counted from time 0, so the path must begin there, and Along needs two keys to
    // have a segment.
    if (!header || m.keys.size() < 2 || m.keys.front().time != 0)
        throw std::runtime_error(file.string() + ": a movie needs its \"movie\" line and keys from time 0");
    return m;
}

// The score played for `seconds`, looping, fading out at the end.
Pcm Soundtrack(const fs::path& score, double seconds)
{
    const Pcm tune = RenderScore(score);
    Pcm out;
    out.channels = tune.channels;
    // The fade takes the last 0.8 seconds. A shorter track is inside the fade from its start: 0.4
    // seconds of sound begin at half volume.
    const std::size_t frames = std::size_t(seconds * kSoundRate), fade = std::size_t(0.8 * kSoundRate);
    out.samples.resize(frames * std::size_t(out.channels));
    // The remainder starts the tune again when it runs out, so a 10 second tune under a 25 second
    // movie plays two and a half times.
    for (std::size_t f = 0; f < frames; ++f) {
        const float gain = f + fade > frames ? float(frames - f) / float(fade) : 1.0f;
        for (int c = 0; c < out.channels; ++c)
            out.samples[f * std::size_t(out.channels) + std::size_t(c)] =
                tune.samples[(f % tune.Frames()) * std::size_t(tune.channels) + std::size_t(c)] * gain;
    }
    return out;
}

// Renders and encodes the pictures one after another, so only the encoded movie grows in memory
// with its length.
void BuildMovie(const fs::path& file, const fs::path& source, Output& out)
{
    const Script m = ReadScript(file);
    const Decor decor = ReadDecor(source / "decors" / (m.decor + ".txt"), ReadTextureLibrary(source / "textures.txt"));
    const RayCaster shadowing(decor.geometry.Shadowing());
    const BakeScene scene = DecorBakeScene(decor, shadowing);
    Baker baker(scene);
    const double seconds = m.keys.back().time;
    // 4 seconds at 15 pictures a second give 60 pictures, the last one at 59/15, about 3.93
    // seconds, just before the final key.
    const int frames = std::max(1, int(std::lround(seconds * m.fps)));

    KvfMovieWriter writer(m.width, m.height);
    // The sound's length comes from the rounded picture count, not from the last key, so both end
    // together: 3.03 seconds at 15 a second become 45 pictures and 3 seconds of sound.
    if (!writer.SetFrameRate(m.fps) ||
        !writer.SetSound(EncodeApc(Soundtrack(source / "music" / (m.music + ".txt"), double(frames) / m.fps), 0.7f)))
        throw std::runtime_error(file.string() + ": " + writer.Error());
    // The encoder takes the height first, while the writer above takes the width first.
    kvf6::KVF6Encoder encoder(m.height, m.width, true);
    // 76 degrees, in radians.
    const float fieldOfView = 3.14159265358979f * 0.4222222f;
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / m.fps;
        const V3 at = Along(m.keys, t, &Key::at), look = Along(m.keys, t, &Key::look);
        // Shot takes a direction, not a target, hence the difference; a key's two points should
        // therefore not coincide.
        const View view = baker.Shot(at, look - at, fieldOfView, m.width, m.height);
        const std::vector<kvf6::Rgb8> rgb = PictureRgb8(view.picture);
        // Picture 0 always passes this test, so the movie opens with a key picture. The same flag
        // has to reach the writer along with the picture it describes.
        const bool key = i % m.keyEvery == 0;
        writer.AddPicture(key ? encoder.EncodeKey(rgb, m.quality) : encoder.EncodeNormal(rgb, m.quality), key);
        if (i == frames / 2)
            Preview(file.stem().string() + "_middle", view.picture);
    }
    const std::vector<std::uint8_t> movie = writer.Finish();
    out.Loose("Cinemat/" + file.stem().string() + ".kvf", movie);
}

} // namespace

// Scripts are read while planning, so a mistake in one of them stops the kit before any unit has
// run.
void PlanMovies(const fs::path& source, std::vector<Unit>& units)
{
    for (const fs::path& file : FilesUnder(source / "movies")) {
        const Script m = ReadScript(file);
        Unit unit;
        unit.name = "movie " + file.stem().string();
        unit.inputs = {file, source / "textures.txt", source / "decors" / (m.decor + ".txt"),
                       source / "music" / (m.music + ".txt")};
        // Whatever else the decor is made from counts as an input too, so a change there renders
        // the movie again.
        for (const fs::path& other : DecorInputs(source / "decors" / (m.decor + ".txt")))
            unit.inputs.push_back(other);
        // Holds copies of the paths and reads the script afresh when the unit runs.
        unit.build = [file, source](Output& out) { BuildMovie(file, source, out); };
        units.push_back(std::move(unit));
    }
}

} // namespace contentkit
