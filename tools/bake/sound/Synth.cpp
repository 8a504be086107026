/*
 * Renders a recipe variant to mono samples by adding its parts into one buffer. For every sample,
 * addPart() makes the wave, filters it and applies the envelope, with pitch and filter following
 * the same sweep time. renderSound() then fades the end and scales the mix by its loudest sample,
 * in that order, so that the peak is exact for what is heard. Random numbers come only from seeds,
 * so equal recipes give equal sounds.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {

namespace {

constexpr float TwoPi = 2 * std::numbers::pi_v<float>;
constexpr float SixtyDecibels = 6.9077554f; // ln(1000): an exponential decay that falls 60 dB
constexpr float EndFadeSeconds = 0.005f;    // so a sound never stops on a click
constexpr int FilterUpdateSamples = 16;     // how often a sweeping filter recomputes itself
constexpr float HighestFilterShare = 0.45f; // of the sample rate

/// A small repeatable generator, so a variant sounds the same on every bake.
class Noise {
public:
    // The multiplication spreads neighbouring seeds far apart, and unsigned overflow wraps, so the
    // result is well defined.
    explicit Noise(uint32_t seed) : m_state(seed * 2654435761u + 0x9E3779B9u) {}
    float next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        // Dividing by 2^31 maps the 32-bit state to 0..2, and the subtraction to -1..1.
        return static_cast<float>(m_state) / 2147483648.0f - 1.0f;
    }

private:
    uint32_t m_state;
};

/// A two-pole filter after the well-known audio-cookbook formulas.
class Biquad {
public:
    void set(FilterKind kind, float hertz, float q, float rate) {
        // The cap keeps the filter below half the sample rate, where the formulas stop working: at
        // 22050 Hz it is about 9922 Hz.
        const float w = TwoPi * std::min(hertz, rate * HighestFilterShare) / rate;
        const float alpha = std::sin(w) / (2 * q);
        const float c = std::cos(w);
        float b0 = 0, b1 = 0, b2 = 0;
        switch (kind) {
        case FilterKind::LowPass:
            b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2;
            break;
        case FilterKind::HighPass:
            b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2;
            break;
        case FilterKind::BandPass:
            b0 = alpha, b1 = 0, b2 = -alpha;
            break;
        case FilterKind::None:
            b0 = 1 + alpha;
            break;
        }
        const float a0 = 1 + alpha;
        // Everything is divided by a0 here, so process() need not do it per sample. The stored
        // past samples are left alone, which lets a sweep change the filter mid-sound without
        // restarting it.
        m_b0 = b0 / a0, m_b1 = b1 / a0, m_b2 = b2 / a0;
        m_a1 = -2 * c / a0, m_a2 = (1 - alpha) / a0;
    }
    float process(float x) {
        const float y = m_b0 * x + m_b1 * m_x1 + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
        // The older values must be moved first, or both would end up the same.
        m_x2 = m_x1, m_x1 = x, m_y2 = m_y1, m_y1 = y;
        return y;
    }

private:
    float m_b0 = 1, m_b1 = 0, m_b2 = 0, m_a1 = 0, m_a2 = 0;
    float m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

/// Softens the jump of a square or saw wave at phase `t` (0..1) per step `dt`, against aliasing.
float polyBlep(float t, float dt) {
    // Just after the jump the correction goes from -1 to 0, and just before it from 0 to 1, so the
    // two sides of a corrected square or saw meet at zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

float envelope(const SoundPart& part, float t) {
    // With no attack this is never reached for t of 0 or more, so there is no division by zero.
    if (t < part.attack) return t / part.attack;
    t -= part.attack;
    if (t < part.hold) return 1;
    t -= part.hold;
    // With a decay of 0.2 the level is e^-6.9, or 0.001, after 0.2 seconds. The lower limit makes
    // a decay of 0 a very fast fall instead of a division by zero.
    return std::exp(-SixtyDecibels * t / std::max(part.decay, 1e-4f));
}

/// From `from` to `to` along an exponential path over `seconds`, then steady.
float sweep(float from, float to, float t, float seconds) {
    const float f = seconds > 0 ? std::clamp(t / seconds, 0.0f, 1.0f) : 1.0f;
    // Equal times give equal musical intervals: from 400 to 100 Hz, the halfway point is 200 Hz,
    // not 250.
    return from * std::pow(to / from, f);
}

void addPart(std::vector<float>& out, const SoundPart& part, float pitchRatio, uint32_t seed, int rate) {
    const float rateF = static_cast<float>(rate);
    const size_t first = static_cast<size_t>(std::lround(part.start * rateF));
    const size_t count = static_cast<size_t>(std::ceil(part.length() * rateF)) + 1;
    const float sweepSeconds = part.sweep > 0 ? part.sweep : part.length();
    Noise noise(seed);
    Biquad filter;
    std::vector<float> string; // a pluck's ringing delay line
    size_t stringAt = 0;
    if (part.wave == Wave::Pluck) {
        // The string holds one period, so its length sets the pitch: 44100 / 440 rounds to 100
        // samples. It needs at least two, so that each sample has a neighbour to be averaged with.
        string.resize(
            std::max<size_t>(2, static_cast<size_t>(std::lround(rateF / (part.from * pitchRatio)))));
        for (auto& sample : string)
            sample = noise.next();
    }
    // Counted in cycles and advanced step by step, so the wave stays continuous while the
    // frequency changes.
    float phase = 0;
    // A part that runs past the end is cut there, and one that starts after it adds nothing.
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        const float t = static_cast<float>(i) / rateF;
        // True for the first sample, so the filter is set before it is used.
        if (part.filter.kind != FilterKind::None && i % FilterUpdateSamples == 0)
            filter.set(part.filter.kind,
                       sweep(part.filter.from, part.filter.to, t, sweepSeconds) * pitchRatio, part.filter.q,
                       rateF);
        float hertz = sweep(part.from, part.to, t, sweepSeconds) * pitchRatio;
        // A depth of 12 semitones swings between half and double the frequency.
        if (part.vibratoDepth > 0)
            hertz *= std::exp2(part.vibratoDepth / 12 * std::sin(TwoPi * part.vibratoRate * t));
        const float step = hertz / rateF;
        float sample = 0;
        switch (part.wave) {
        case Wave::Sine:
            sample = std::sin(TwoPi * phase);
            break;
        case Wave::Square:
            // A square jumps twice per cycle, so the second correction is taken half a cycle away
            // with the opposite sign.
            sample = (phase < 0.5f ? 1.0f : -1.0f) + polyBlep(phase, step) -
                     polyBlep(std::fmod(phase + 0.5f, 1.0f), step);
            break;
        case Wave::Triangle:
            sample = 4 * std::abs(phase - 0.5f) - 1;
            break;
        case Wave::Saw:
            sample = 2 * phase - 1 - polyBlep(phase, step);
            break;
        case Wave::Noise:
            sample = noise.next();
            break;
        case Wave::Pluck: {
            const size_t next = (stringAt + 1) % string.size();
            sample = string[stringAt];
            const float dulled = 0.5f * (string[stringAt] + string[next]);
            // The value written back is heard one period later. Averaging neighbours wears down
            // the high overtones on each round; a brightness of 1 writes the sample back
            // unchanged, and the envelope alone ends it.
            string[stringAt] = part.brightness * sample + (1 - part.brightness) * dulled;
            stringAt = next;
            break;
        }
        }
        phase += step;
        phase -= std::floor(phase);
        if (part.filter.kind != FilterKind::None) sample = filter.process(sample);
        // The envelope comes after the filter, so it also fades the filter's own ringing.
        out[first + i] += sample * part.gain * envelope(part, t);
    }
}

} // namespace

std::vector<float> renderSound(const SoundRecipe& recipe, const SoundVariant& variant) {
    std::vector<float> out(static_cast<size_t>(std::lround(recipe.length * static_cast<float>(recipe.rate))),
                           0.0f);
    const float pitchRatio = std::exp2(variant.pitch / 12);
    // Each part gets its own seed, so two noise parts in a variant do not play the same noise:
    // variant seed 1 gives 977, 978 and so on.
    for (size_t i = 0; i < recipe.parts.size(); ++i)
        addPart(out, recipe.parts[i], pitchRatio, variant.seed * 977u + static_cast<uint32_t>(i),
                recipe.rate);

    const size_t fade =
        std::min(out.size(), static_cast<size_t>(EndFadeSeconds * static_cast<float>(recipe.rate)));
    // Runs backwards from the last sample, which becomes exactly 0; at 44100 Hz the fade covers
    // 220 samples.
    for (size_t i = 0; i < fade; ++i)
        out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);

    float loudest = 0;
    for (float sample : out)
        loudest = std::max(loudest, std::abs(sample));
    // Also keeps the division below away from zero.
    if (loudest < 1e-6f) return {};
    const float scale = recipe.peak * variant.gain / loudest;
    for (float& sample : out)
        sample *= scale;
    return out;
}

} // namespace bake
