/*
 * Turns one sound recipe into a WAV file for each of its variants. The recipe is read and its name
 * checked before anything is rendered, then each variant is rendered and written to a staged path
 * in turn.
 */
#include "AudioFile.h"
#include "BakeError.h"
#include "Bakers.h"
#include "Outputs.h"
#include "SoundRecipe.h"
#include "Synth.h"

namespace bake {

std::vector<std::filesystem::path> SoundBaker::bake(const BakeJob& job, Outputs& outputs) const {
    const SoundRecipe recipe = readSoundRecipe(job.source);
    const std::string stem = job.output("");
    // A single variant keeps the plain name; three give "-1.wav", "-2.wav" and "-3.wav" after the
    // stem.
    const bool numbered = recipe.variants.size() > 1;
    if (numbered && stem.ends_with("-loop"))
        throw BakeError(job.source,
                        "a loop has one variant: the game names variants \"-1\", \"-2\"... instead");
    for (size_t i = 0; i < recipe.variants.size(); ++i) {
        AudioData audio;
        audio.rate = recipe.rate;
        audio.samples = renderSound(recipe, recipe.variants[i]);
        // renderSound() answers with no samples when nothing audible came out.
        if (audio.samples.empty())
            throw BakeError(job.source,
                            numbered ? "variant " + std::to_string(i + 1) + " is silent" : "it is silent");
        writeWav(outputs.stage(numbered ? stem + "-" + std::to_string(i + 1) + ".wav" : stem + ".wav"),
                 audio);
    }
    return {};
}

} // namespace bake
