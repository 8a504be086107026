/*
 * Keeps the bake records as text lines of a keyword, a space and a value. An "input" line opens a
 * record, and the "baker", "output" and "include" lines after it fill that record. read and write
 * must agree on the keywords, and a change to them needs a new Header.
 */
#include "BakeState.h"

#include <fstream>
#include <sstream>

namespace bake {

namespace {
// Bumped when the layout of the file changes; an older file is ignored whole.
constexpr std::string_view Header = "kraakel-bake state 1";
} // namespace

// The value is the rest of the line after the first space, so paths may contain spaces. Lines
// without a space and unknown keywords are passed over.
BakeState BakeState::read(const std::filesystem::path& file) {
    BakeState state;
    std::ifstream in(file);
    std::string line;
    if (!std::getline(in, line) || line != Header) return state;
    BakeRecord* record = nullptr;
    while (std::getline(in, line)) {
        const auto space = line.find(' ');
        if (space == std::string::npos) continue;
        const std::string kind = line.substr(0, space);
        const std::string value = line.substr(space + 1);
        if (kind == "input") {
            // The pointer stays valid as records are added, since std::map does not move its
            // elements.
            record = &state.records[value];
        } else if (record == nullptr) {
            return {};
        } else if (kind == "baker") {
            std::istringstream words(value);
            words >> record->baker >> record->version;
        } else if (kind == "output") {
            record->outputs.push_back(value);
        } else if (kind == "include") {
            record->includes.emplace_back(value);
        }
    }
    return state;
}

void BakeState::write(const std::filesystem::path& file) const {
    const auto staged = file.parent_path() / (file.filename().string() + ".new");
    {
        std::ofstream out(staged);
        out << Header << '\n';
        for (const auto& [input, record] : records) {
            out << "input " << input << '\n' << "baker " << record.baker << ' ' << record.version << '\n';
            for (const auto& output : record.outputs)
                out << "output " << output << '\n';
            for (const auto& include : record.includes)
                out << "include " << include.string() << '\n';
        }
    }
    // The block above ends first so that the stream is flushed and closed before the rename.
    std::filesystem::rename(staged, file);
}

} // namespace bake
