#include "BakeError.h"
#include "Bakers.h"
#include "Outputs.h"

#include <yaml-cpp/yaml.h>

namespace bake {

std::vector<std::filesystem::path> TextBaker::bake(const BakeJob& job, Outputs& outputs) const {
    if (job.ending == ".yaml") {
        // The content check reads these again with the game's own types; this only makes a
        // syntax error fail early, with its line.
        try {
            YAML::LoadAllFromFile(job.source.string());
        } catch (const YAML::BadFile&) {
            throw BakeError(job.source, "cannot be read");
        } catch (const YAML::Exception& error) {
            throw BakeError(job.source, error.mark.line + 1, error.msg);
        }
    }
    std::filesystem::copy_file(job.source, outputs.stage(job.relative),
                               std::filesystem::copy_options::overwrite_existing);
    return {};
}

} // namespace bake
