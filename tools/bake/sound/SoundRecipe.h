/// What a `.sound.yaml` recipe asks for: layered parts (tones, noise, plucks), each shaped by an
/// envelope and an optional filter, rendered once per variant with its own pitch and level.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace bake {

enum class Wave { Sine, Square, Triangle, Saw, Noise, Pluck };
enum class FilterKind { None, LowPass, HighPass, BandPass };

struct SoundFilter {
    FilterKind kind = FilterKind::None;
    float from = 1000; // Hz at the part's start
    float to = 1000;   // Hz at the end of its sweep
    float q = 0.707f;
};

struct SoundPart {
    Wave wave = Wave::Sine;
    float from = 440;        // Hz at the start (a pluck's pitch)
    float to = 440;          // Hz at the end of the sweep; the sweep is exponential
    float sweep = 0;         // seconds the sweeps take; 0: the whole part
    float start = 0;         // seconds from the beginning of the sound
    float attack = 0;        // seconds rising linearly to full level
    float hold = 0;          // seconds at full level
    float decay = 0.2f;      // seconds falling to -60 dB
    float gain = 1;          // linear
    float vibratoRate = 0;   // Hz
    float vibratoDepth = 0;  // semitones
    float brightness = 0.5f; // a pluck's: 1 keeps its overtones ringing, 0 dulls them fast
    SoundFilter filter;

    float length() const { return attack + hold + decay; }
};

struct SoundVariant {
    float pitch = 0; // semitones, applied to every tone, pluck and filter
    float gain = 1;  // linear, on top of the recipe's peak
    uint32_t seed = 1;
};

struct SoundRecipe {
    float length = 0.5f; // seconds of every variant
    int rate = 44100;    // samples per second
    float peak = 0.7f;   // linear peak of each variant before its own gain
    std::vector<SoundVariant> variants;
    std::vector<SoundPart> parts;
};

/// Reads and checks the recipe; throws BakeError naming file and line.
SoundRecipe readSoundRecipe(const std::filesystem::path& file);

} // namespace bake
