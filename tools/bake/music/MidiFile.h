/// A Standard MIDI File as abc2midi writes it, read far enough to know where the tune ends and
/// to give it a silent tail, so that the synthesizer also renders the last notes' release.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace bake {

class MidiFile {
public:
    /// Throws std::runtime_error on a file it cannot read.
    static MidiFile read(const std::filesystem::path& file);

    /// Seconds from the start to the end of the longest track.
    double endSeconds() const;
    /// The end moved to the nearest bar line, when the tune keeps one time signature
    /// throughout: the length of a loop. Otherwise the end as it is.
    double barEndSeconds() const;
    /// Writes a copy whose tracks all end `seconds` after the tune does.
    void writeWithTail(const std::filesystem::path& file, double seconds) const;

private:
    struct Track {
        std::vector<uint8_t> events; // the events before the end-of-track event
        uint32_t endTick = 0;
        uint32_t lastEventTick = 0; // of the last event before the end
    };
    struct Tempo {
        uint32_t tick;
        uint32_t microsecondsPerQuarter;
    };
    struct Metre {
        uint32_t tick;
        uint32_t ticksPerBar;
    };

    double secondsAt(uint32_t tick) const;
    uint32_t tickAt(double seconds) const;
    uint32_t endTick() const;

    uint16_t m_format = 1;
    uint16_t m_division = 480; // ticks per quarter note
    std::vector<Track> m_tracks;
    std::vector<Tempo> m_tempos; // sorted by tick
    std::vector<Metre> m_metres; // sorted by tick
};

} // namespace bake
