#include "BakeError.h"
#include "Bakers.h"
#include "Command.h"
#include "Outputs.h"

#include <regex>

namespace bake {

namespace {

constexpr double LowZoom = 0.5; // "-low" pictures are drawn at half size

/// rsvg-convert names the line of an XML fault ("... on line 5 column 3 ..."); 0 when it does not.
int faultLine(const std::string& output) {
    static const std::regex line(R"(line (\d+))");
    std::smatch match;
    return std::regex_search(output, match, line) ? std::stoi(match[1]) : 0;
}

void draw(const BakeJob& job, const std::filesystem::path& png, double zoom) {
    const CommandResult result =
        runCommand({"rsvg-convert", "--format", "png", "--zoom", std::to_string(zoom), "--output",
                    png.string(), job.source.string()});
    if (!result.succeeded()) {
        std::string output = result.output;
        while (output.ends_with('\n'))
            output.pop_back();
        throw BakeError(job.source, faultLine(output), "rsvg-convert failed: " + output);
    }
}

} // namespace

std::vector<std::filesystem::path> SvgBaker::bake(const BakeJob& job, Outputs& outputs) const {
    draw(job, outputs.stage(job.output(".png")), 1.0);
    draw(job, outputs.stage(job.output("-low.png")), LowZoom);
    return {};
}

} // namespace bake
