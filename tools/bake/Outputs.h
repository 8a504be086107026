/// The files one bake of one source writes. Each is written under a staging name beside its
/// final place and moved there only when the whole bake succeeded, so a failed bake leaves the
/// last good files in place and never half a font.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

class Outputs {
public:
    /// Begins the name of a file while it is being written.
    static constexpr std::string_view StagingPrefix = ".baking.";

    explicit Outputs(std::filesystem::path root) : m_root(std::move(root)) {}
    Outputs(const Outputs&) = delete;
    Outputs& operator=(const Outputs&) = delete;
    /// Removes whatever was staged and not committed.
    ~Outputs();

    /// The path to write the output `relative` ("Font/Title.png") to for now. The staging name
    /// keeps the file's ending, since tools pick the format from it.
    std::filesystem::path stage(const std::string& relative);
    /// Moves every staged file to its place.
    void commit();
    /// The outputs, relative to the resources folder, in the order staged.
    const std::vector<std::string>& files() const { return m_files; }

private:
    std::filesystem::path m_root;
    std::vector<std::string> m_files;
    std::vector<std::filesystem::path> m_staged;
    bool m_committed = false;
};

} // namespace bake
