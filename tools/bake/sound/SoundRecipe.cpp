/*
 * Translates a recipe's nodes into the plain structs the synthesizer works from, checking ranges
 * on the way. readSoundRecipe() reads the overall settings, then the variants, then hands each
 * part to readPart(), which uses readWave() and readFilter() for its details. Decibels become
 * linear factors here, so the synthesizer only multiplies. Each node's finish() comes after all
 * the keys known for it have been looked up.
 */
#include "SoundRecipe.h"

#include "Recipe.h"

#include <cmath>
#include <fmt/format.h>

namespace bake {

namespace {

constexpr double MaxSeconds = 30;
// Above zero for a reason: the synthesizer divides by the starting frequency in its sweeps and in
// the length of a pluck's string.
constexpr double MinHertz = 10;
constexpr double MaxHertz = 20000;
constexpr int MaxVariants = 9; // the game takes "-1" .. "-9" off a clip's name to find its id

// 0 dB gives 1, -20 dB gives 0.1 and -6 dB about 0.5.
float decibels(double db) {
    return static_cast<float>(std::pow(10.0, db / 20.0));
}

Wave readWave(const RecipeNode& node) {
    const std::string name = node.asText();
    if (name == "sine") return Wave::Sine;
    if (name == "square") return Wave::Square;
    if (name == "triangle") return Wave::Triangle;
    if (name == "saw") return Wave::Saw;
    // No value is returned after this, so fail() must not come back.
    node.fail(fmt::format("unknown wave '{}' (sine, square, triangle, saw)", name));
}

SoundFilter readFilter(const RecipeNode& node) {
    SoundFilter filter;
    const RecipeNode type = node.take("type");
    const std::string name = type.asText();
    if (name == "lowpass")
        filter.kind = FilterKind::LowPass;
    else if (name == "highpass")
        filter.kind = FilterKind::HighPass;
    else if (name == "bandpass")
        filter.kind = FilterKind::BandPass;
    else
        type.fail(fmt::format("unknown filter '{}' (lowpass, highpass, bandpass)", name));
    filter.from = static_cast<float>(node.take("from").asNumber(MinHertz, MaxHertz));
    filter.to =
        node.has("to") ? static_cast<float>(node.take("to").asNumber(MinHertz, MaxHertz)) : filter.from;
    if (auto q = node.find("q")) filter.q = static_cast<float>(q->asNumber(0.1, 50));
    node.finish();
    return filter;
}

SoundPart readPart(const RecipeNode& item) {
    // Anything but a map becomes an empty list, so it meets the same error as a map with no part
    // or with several.
    const auto entries = item.isMap() ? item.entries() : decltype(item.entries()){};
    if (entries.size() != 1) item.fail("a part is one of tone, noise or pluck, with its settings");
    // Both names refer into `entries`, which has to stay alive until the function ends.
    const auto& [kind, node] = entries.front();
    SoundPart part;
    auto seconds = [&](std::string_view key, float fallback) {
        auto value = node.find(key);
        return value ? static_cast<float>(value->asNumber(0, MaxSeconds)) : fallback;
    };
    auto hertz = [&](std::string_view key) {
        return static_cast<float>(node.take(key).asNumber(MinHertz, MaxHertz));
    };
    if (kind == "tone") {
        part.wave = node.has("wave") ? readWave(node.take("wave")) : Wave::Sine;
        part.from = hertz("from");
        // Without "to" the pitch stays where it starts.
        part.to = node.has("to") ? hertz("to") : part.from;
        // Zero is passed on as it is; addPart() then lets the sweep last as long as the part.
        part.sweep = seconds("sweep", 0);
        if (auto vibrato = node.find("vibrato")) {
            part.vibratoRate = static_cast<float>(vibrato->take("rate").asNumber(0, 50));
            part.vibratoDepth = static_cast<float>(vibrato->take("depth").asNumber(0, 12));
            vibrato->finish();
        }
    } else if (kind == "noise") {
        // The frequencies keep their defaults, which do not affect the noise samples.
        part.wave = Wave::Noise;
    } else if (kind == "pluck") {
        part.wave = Wave::Pluck;
        part.from = part.to = hertz("frequency");
        if (auto brightness = node.find("brightness"))
            part.brightness = static_cast<float>(brightness->asNumber(0, 1));
    } else {
        item.fail(fmt::format("unknown part '{}' (tone, noise, pluck)", kind));
    }
    // From here on the settings are common to all three kinds. The times fall back to 0, except
    // the decay, which keeps the default of SoundPart, so a part with no times given is still
    // heard.
    part.start = seconds("start", 0);
    part.attack = seconds("attack", 0);
    part.hold = seconds("hold", 0);
    part.decay = seconds("decay", part.decay);
    part.gain = decibels(node.number("level", 0));
    if (auto filter = node.find("filter")) part.filter = readFilter(*filter);
    node.finish();
    return part;
}

} // namespace

SoundRecipe readSoundRecipe(const std::filesystem::path& file) {
    const RecipeNode root = RecipeNode::load(file);
    SoundRecipe recipe;
    // Even the shortest length at the lowest rate leaves about 220 samples, so the output buffer
    // is never empty.
    recipe.length = static_cast<float>(root.take("length").asNumber(0.01, MaxSeconds));
    if (auto rate = root.find("rate")) {
        recipe.rate = rate->asInteger();
        if (recipe.rate != 22050 && recipe.rate != 44100 && recipe.rate != 48000)
            rate->fail("the rate is 22050, 44100 or 48000");
    }
    if (auto peak = root.find("peak")) recipe.peak = decibels(peak->asNumber(-40, 0));

    const RecipeNode variants = root.take("variants");
    for (const auto& item : variants.items()) {
        SoundVariant variant;
        variant.pitch = static_cast<float>(item.number("pitch", 0));
        variant.gain = decibels(item.number("level", 0));
        // The variant is not in the list yet, so the size plus one is its number: the first gets
        // seed 1, the second seed 2. Moving a variant without a seed therefore changes its noise.
        variant.seed = static_cast<uint32_t>(item.has("seed") ? item.take("seed").asInteger()
                                                              : recipe.variants.size() + 1);
        item.finish();
        // With a peak of at most 1 and a gain of at most 1, the rendered samples stay within full
        // scale and the WAV writer has nothing to clip.
        if (variant.gain > 1) item.fail("a variant's level is 0 dB or less, below the recipe's peak");
        recipe.variants.push_back(variant);
    }
    // Checked after the loop, so a fault within a variant is reported before a wrong number of
    // them.
    if (recipe.variants.empty() || recipe.variants.size() > MaxVariants)
        variants.fail(fmt::format("a sound has 1 to {} variants", MaxVariants));

    const RecipeNode parts = root.take("parts");
    for (const auto& item : parts.items())
        recipe.parts.push_back(readPart(item));
    if (recipe.parts.empty()) parts.fail("a sound needs at least one part");
    root.finish();
    return recipe;
}

} // namespace bake
