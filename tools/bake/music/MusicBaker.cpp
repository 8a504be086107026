#include "BakeError.h"
#include "Bakers.h"
#include "Command.h"
#include "MidiFile.h"
#include "Outputs.h"
#include "sound/AudioFile.h"

#include <cmath>
#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <regex>

namespace bake {

namespace fs = std::filesystem;

namespace {

/// From the Debian package fluidr3mono-gm-soundfont.
const fs::path SoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr int SampleRate = 44100;
constexpr float SynthGain = 0.5f;          // fluidsynth's own level; it renders to float, so nothing clips
constexpr double TailSeconds = 4;          // rendered past the last note for its release and reverb
constexpr double LevelDecibels = -20;      // RMS every tune is brought to: under the effects
constexpr double CeilingDecibels = -1;     // and no peak above this
constexpr double SilenceBelowPeak = 60;    // a jingle's end is where it falls this many dB under its peak
constexpr double JingleFadeSeconds = 0.05; // a jingle's last moment fades out
constexpr int OggQuality = 5;

double decibels(float linear) {
    return 20 * std::log10(std::max(linear, 1e-9f));
}

/// A folder for one bake's in-between files, removed afterwards.
class WorkFolder {
public:
    WorkFolder() {
        std::string pattern = (fs::temp_directory_path() / "kraakel-bake-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
        m_path = pattern;
    }
    ~WorkFolder() {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;
    fs::path operator/(const char* name) const { return m_path / name; }

private:
    fs::path m_path;
};

/// The game loops every tune of the "Music" folders and any clip named "-loop".
bool isLoop(const std::string& relative) {
    const fs::path path(relative);
    const std::string top = path.begin()->string();
    return top == "Music" || top == "Music-optional" || path.stem().string().ends_with("-loop");
}

void run(const BakeJob& job, const std::vector<std::string>& arguments) {
    const CommandResult result = runCommand(arguments);
    if (!result.succeeded())
        throw BakeError(job.source, fmt::format("{} failed: {}", arguments.front(), result.output));
}

/// abc2midi reports "Error in line-char 5-3 : ..." and "Warning in line-char ...", and still
/// answers success; both are faults of the tune here.
void makeMidi(const BakeJob& job, const fs::path& midi) {
    const CommandResult result = runCommand({"abc2midi", job.source.string(), "-o", midi.string()});
    static const std::regex fault(R"((Error|Warning) in line-char (\d+)-(\d+) : (.*))");
    std::smatch match;
    if (std::regex_search(result.output, match, fault))
        throw BakeError(job.source, std::stoi(match[2]),
                        fmt::format("{} (column {})", match[4].str(), match[3].str()));
    if (!result.succeeded() || !fs::exists(midi))
        throw BakeError(job.source, "abc2midi failed: " + result.output);
}

/// One tune per file: abc2midi would make a MIDI file of each and we keep one name.
void checkOneTune(const BakeJob& job) {
    std::ifstream in(job.source);
    int tunes = 0;
    int line = 0;
    for (std::string text; std::getline(in, text);) {
        ++line;
        if (text.starts_with("X:") && ++tunes > 1) throw BakeError(job.source, line, "one tune per file");
    }
    if (tunes == 0) throw BakeError(job.source, "no tune (a tune begins with an X: line)");
}

} // namespace

std::vector<fs::path> MusicBaker::bake(const BakeJob& job, Outputs& outputs) const {
    checkOneTune(job);
    if (!fs::exists(SoundFont))
        throw BakeError(job.source,
                        "no soundfont at " + SoundFont.string() + "; install fluidr3mono-gm-soundfont");
    const WorkFolder work;
    makeMidi(job, work / "tune.mid");

    double tuneSeconds = 0;
    try {
        const MidiFile midi = MidiFile::read(work / "tune.mid");
        tuneSeconds = isLoop(job.relative) ? midi.barEndSeconds() : midi.endSeconds();
        midi.writeWithTail(work / "tail.mid", TailSeconds);
    } catch (const std::runtime_error& error) {
        throw BakeError(job.source, error.what());
    }
    run(job, {"fluidsynth", "-n", "-i", "-q", "-r", std::to_string(SampleRate), "-g",
              fmt::format("{}", SynthGain), "-T", "wav", "-O", "float", "-F", (work / "render.wav").string(),
              SoundFont.string(), (work / "tail.mid").string()});

    const fs::path shaped = work / "shaped.wav";
    if (isLoop(job.relative)) {
        // The tail that rings past the loop's end is laid over its beginning, so the loop closes
        // without a gap and the last notes ring on into the first.
        const std::string length = fmt::format("{}s", std::lround(tuneSeconds * SampleRate));
        run(job, {"sox", (work / "render.wav").string(), (work / "body.wav").string(), "trim", "0", length});
        run(job,
            {"sox", (work / "render.wav").string(), (work / "ring.wav").string(), "trim", length, length});
        run(job, {"sox", "-m", "-v", "1", (work / "body.wav").string(), "-v", "1",
                  (work / "ring.wav").string(), shaped.string()});
    } else {
        const AudioData render = readAudio(work / "render.wav");
        const std::string threshold = fmt::format("{:.1f}d", decibels(render.peak()) - SilenceBelowPeak);
        run(job, {"sox", (work / "render.wav").string(), shaped.string(), "reverse", "silence", "1", "0.01",
                  threshold, "fade", "t", fmt::format("{}", JingleFadeSeconds), "reverse"});
    }

    const AudioData audio = readAudio(shaped);
    if (audio.peak() <= 0) throw BakeError(job.source, "the tune is silent");
    const double gain =
        std::min(LevelDecibels - decibels(audio.rms()), CeilingDecibels - decibels(audio.peak()));
    run(job, {"sox", shaped.string(), "-C", std::to_string(OggQuality),
              outputs.stage(job.output(".ogg")).string(), "gain", fmt::format("{:.2f}", gain)});
    return {SoundFont};
}

} // namespace bake
