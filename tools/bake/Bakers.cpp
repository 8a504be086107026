/*
 * Derives output names from a job's source path and creates the bakers.
 */
#include "Bakers.h"

namespace bake {

// Cuts by length alone, so `relative` must end in `ending`: "Font/Title.font.yaml" with ".png"
// gives "Font/Title.png".
std::string BakeJob::output(std::string_view newEnding) const {
    return relative.substr(0, relative.size() - ending.size()) + std::string(newEnding);
}

std::vector<std::unique_ptr<Baker>> allBakers() {
    std::vector<std::unique_ptr<Baker>> bakers;
    bakers.push_back(std::make_unique<TextBaker>());
    bakers.push_back(std::make_unique<SvgBaker>());
    bakers.push_back(std::make_unique<FontBaker>());
    bakers.push_back(std::make_unique<SoundBaker>());
    bakers.push_back(std::make_unique<MusicBaker>());
    return bakers;
}

} // namespace bake
