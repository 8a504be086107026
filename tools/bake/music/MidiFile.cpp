/*
 * Parses a MIDI file into tracks, tempo changes and time signatures, answers questions about its
 * length, and writes it back with later track ends. read() fills the object in one pass and sorts
 * the tempo and metre lists, which the time calculations rely on. Those calculations go through
 * secondsAt(), which turns ticks into seconds, and tickAt(), which searches it for the reverse.
 * Track events are kept as raw bytes, so writeWithTail() copies them unchanged and makes only the
 * headers and the end events anew.
 */
#include "MidiFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace bake {

namespace {

constexpr uint32_t DefaultMicrosecondsPerQuarter = 500000; // 120 beats a minute
constexpr uint8_t MetaEvent = 0xFF;
constexpr uint8_t MetaTempo = 0x51;
constexpr uint8_t MetaTimeSignature = 0x58;
constexpr uint8_t MetaEndOfTrack = 0x2F;

/// Reads big-endian numbers and variable-length quantities, failing at the end of the data.
class Reader {
public:
    // Keeps a reference to the data, which must outlive the reader. Several readers can walk the
    // same bytes, each with its own position and end.
    Reader(const std::vector<uint8_t>& data, size_t at, size_t end) : m_data(data), m_at(at), m_end(end) {}
    bool done() const { return m_at >= m_end; }
    size_t at() const { return m_at; }
    uint8_t byte() {
        if (m_at >= m_end) throw std::runtime_error("the MIDI file ends in the middle of an event");
        return m_data[m_at++];
    }
    uint32_t number(int bytes) {
        uint32_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value = value << 8 | byte();
        return value;
    }
    // Each byte carries seven bits, the highest group first, and a set top bit says that another
    // byte follows: 0x81 0x48 gives 1 * 128 + 72 = 200. Four bytes are the most the format allows.
    uint32_t variable() {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const uint8_t b = byte();
            value = value << 7 | (b & 0x7F);
            if ((b & 0x80) == 0) return value;
        }
        throw std::runtime_error("a MIDI length is too long");
    }
    void skip(size_t count) {
        if (m_at + count > m_end) throw std::runtime_error("the MIDI file ends in the middle of an event");
        m_at += count;
    }

private:
    const std::vector<uint8_t>& m_data;
    size_t m_at;
    size_t m_end;
};

// The groups come out lowest first, so they are collected and then written backwards, with the top
// bit on all but the last: 200 splits into 0x48 and 1 and is written as 0x81 0x48.
void putVariable(std::vector<uint8_t>& out, uint32_t value) {
    uint8_t bytes[4];
    int count = 0;
    do {
        bytes[count++] = value & 0x7F;
        value >>= 7;
    } while (value != 0 && count < 4);
    while (count > 0) {
        --count;
        out.push_back(static_cast<uint8_t>(bytes[count] | (count > 0 ? 0x80 : 0)));
    }
}

void putNumber(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

} // namespace

MidiFile MidiFile::read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file that could not be opened leaves the data empty, and the first read below throws.
    Reader header(data, 0, data.size());
    if (header.number(4) != 0x4D546864 || header.number(4) != 6) throw std::runtime_error("not a MIDI file");
    MidiFile midi;
    midi.m_format = static_cast<uint16_t>(header.number(2));
    const uint32_t trackCount = header.number(2);
    midi.m_division = static_cast<uint16_t>(header.number(2));
    // A set top bit means the division does not count ticks per quarter note, which every time
    // calculation here takes it to do.
    if (midi.m_division & 0x8000) throw std::runtime_error("MIDI files timed in SMPTE frames are not read");

    size_t at = header.at();
    for (uint32_t t = 0; t < trackCount; ++t) {
        Reader chunk(data, at, data.size());
        const uint32_t kind = chunk.number(4);
        const uint32_t length = chunk.number(4);
        const size_t start = chunk.at();
        // Moved on before the kind is checked, so a skipped chunk is still stepped over.
        at = start + length;
        if (at > data.size()) throw std::runtime_error("a MIDI track is cut short");
        if (kind != 0x4D54726B) continue; // not a track: skipped, as the format asks

        Track track;
        Reader events(data, start, at);
        uint32_t tick = 0;
        // A channel event may leave out its status byte and reuse the previous one, so the status
        // lives across events but starts afresh in each track.
        uint8_t status = 0;
        bool ended = false;
        while (!events.done() && !ended) {
            // Taken before the delta time, so that the bytes kept for the track leave out the end
            // event together with its delta. writeWithTail() puts its own in their place.
            const size_t eventStart = events.at();
            tick += events.variable();
            uint8_t first = events.byte();
            if (first == MetaEvent) {
                const uint8_t type = events.byte();
                const uint32_t size = events.variable();
                const size_t payload = events.at();
                if (type == MetaEndOfTrack) {
                    track.events.assign(data.begin() + static_cast<long>(start),
                                        data.begin() + static_cast<long>(eventStart));
                    track.endTick = tick;
                    ended = true;
                    // Goes past the update of lastEventTick, which has to stay at the last event
                    // that is kept.
                    continue;
                }
                if (type == MetaTempo && size == 3) {
                    // A reader of its own leaves `events` at the payload, so the skip below passes
                    // over the whole of it for every type of meta event.
                    Reader value(data, payload, payload + 3);
                    midi.m_tempos.push_back({tick, value.number(3)});
                }
                if (type == MetaTimeSignature && size >= 2) {
                    const uint32_t beats = data[payload];
                    // The note value is stored as a power of two: 6/8 comes as 6 and 3, and at 480
                    // ticks a quarter a bar is 480 * 4 * 6 / 8 = 1440 ticks.
                    const uint32_t beatNote = 1u << data[payload + 1];
                    midi.m_metres.push_back({tick, midi.m_division * 4 * beats / beatNote});
                }
                events.skip(size);
            } else if (first == 0xF0 || first == 0xF7) {
                events.skip(events.variable());
            } else {
                if (first & 0x80) {
                    status = first;
                    // After this, `first` is the first data byte in both cases: read here after a
                    // new status, or already in hand when the status was left out.
                    first = events.byte();
                } else if (status == 0) {
                    throw std::runtime_error("a MIDI event has no status");
                }
                const uint8_t kindOfMessage = status & 0xF0;
                // Program change and channel pressure have one data byte, the other channel
                // messages two.
                if (kindOfMessage != 0xC0 && kindOfMessage != 0xD0) events.byte();
            }
            track.lastEventTick = tick;
        }
        if (!ended) throw std::runtime_error("a MIDI track has no end");
        midi.m_tracks.push_back(std::move(track));
    }
    // Tracks are read one after another, so their changes have to be merged by tick. The sort is
    // stable: of two changes at one tick, the later one read stays last and is the one that holds.
    auto byTick = [](const auto& a, const auto& b) { return a.tick < b.tick; };
    std::stable_sort(midi.m_tempos.begin(), midi.m_tempos.end(), byTick);
    std::stable_sort(midi.m_metres.begin(), midi.m_metres.end(), byTick);
    return midi;
}

uint32_t MidiFile::endTick() const {
    uint32_t end = 0;
    for (const auto& track : m_tracks)
        end = std::max(end, track.endTick);
    return end;
}

// Adds up the stretches of constant tempo before the tick. At 480 ticks a quarter and the default
// tempo, tick 960 lies at 960 * 500000 / (1e6 * 480) = 1 second.
double MidiFile::secondsAt(uint32_t tick) const {
    double seconds = 0;
    uint32_t from = 0;
    uint32_t tempo = DefaultMicrosecondsPerQuarter;
    for (const auto& change : m_tempos) {
        if (change.tick >= tick) break;
        seconds += static_cast<double>(change.tick - from) * tempo / (1e6 * m_division);
        from = change.tick;
        tempo = change.microsecondsPerQuarter;
    }
    return seconds + static_cast<double>(tick - from) * tempo / (1e6 * m_division);
}

uint32_t MidiFile::tickAt(double seconds) const {
    // Ticks grow with seconds, so a search finds the first tick at or past the time.
    uint32_t low = 0,
             high = endTick() + static_cast<uint32_t>(seconds * 1e6 / 1000 * m_division) + m_division;
    // The upper bound takes a quarter note as lasting 1000 microseconds, far shorter than in
    // ordinary tunes, and adds one quarter.
    while (low < high) {
        const uint32_t middle = low + (high - low) / 2;
        if (secondsAt(middle) < seconds)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

double MidiFile::endSeconds() const {
    return secondsAt(endTick());
}

double MidiFile::barEndSeconds() const {
    if (m_metres.size() > 1) return endSeconds();
    // Without a time signature a bar is four quarters, the MIDI default.
    const uint32_t bar = m_metres.empty() ? m_division * 4u : m_metres.front().ticksPerBar;
    if (bar == 0 || (!m_metres.empty() && m_metres.front().tick != 0)) return endSeconds();
    // Adding half a bar rounds to the nearest one: with bars of 1920 ticks, an end at 3900 gives
    // (3900 + 960) / 1920 = 2 bars, or tick 3840. A very short tune still gets one bar, so a loop
    // is never empty.
    const uint32_t bars = std::max<uint32_t>(1, (endTick() + bar / 2) / bar);
    return secondsAt(bars * bar);
}

void MidiFile::writeWithTail(const std::filesystem::path& file, double seconds) const {
    const uint32_t end = tickAt(endSeconds() + seconds);
    std::vector<uint8_t> out;
    putNumber(out, 0x4D546864, 4);
    putNumber(out, 6, 4);
    putNumber(out, m_format, 2);
    putNumber(out, static_cast<uint32_t>(m_tracks.size()), 2);
    putNumber(out, m_division, 2);
    for (const auto& track : m_tracks) {
        std::vector<uint8_t> body = track.events;
        // The delta counts from the last kept event, not from the track's old end, so tracks of
        // different lengths all finish at the same tick.
        putVariable(body, end - track.lastEventTick);
        body.insert(body.end(), {MetaEvent, MetaEndOfTrack, 0});
        putNumber(out, 0x4D54726B, 4);
        putNumber(out, static_cast<uint32_t>(body.size()), 4);
        out.insert(out.end(), body.begin(), body.end());
    }
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!stream) throw std::runtime_error("cannot write " + file.string());
}

} // namespace bake
