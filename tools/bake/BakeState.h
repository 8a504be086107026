/// What the last bake made of each source, kept in the resources folder, so that the next bake
/// redoes only what changed and removes what no source makes any more.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace bake {

struct BakeRecord {
    std::string baker;                           // the baker's name
    int version = 0;                             // the baker's version; a new one re-bakes
    std::vector<std::string> outputs;            // relative to the resources folder
    std::vector<std::filesystem::path> includes; // other files the bake read (a font, a soundfont)
};

class BakeState {
public:
    /// A missing or unreadable file gives an empty state: everything is baked again.
    static BakeState read(const std::filesystem::path& file);
    void write(const std::filesystem::path& file) const;

    /// By source path relative to the assets folder ("Font/Title.font.yaml").
    std::map<std::string, BakeRecord> records;
};

} // namespace bake
