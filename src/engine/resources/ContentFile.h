/// One YAML content file being read: its parsed text, and where its problems go. A problem is
/// logged as one error "file:line: reason" and fails the load. Not for game code.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <yaml-cpp/yaml.h>

namespace engine {

class ContentFile {
public:
    explicit ContentFile(std::filesystem::path file) : m_file(file.string()) {}

    const std::string& file() const { return m_file; }
    /// Reads and parses the file; a syntax error is a problem and answers nothing.
    std::optional<YAML::Node> parse();

    /// `line` is 1-based. The same problem at the same line is told once (a repeated object is
    /// read once per copy).
    void problem(int line, std::string_view reason);
    void problem(const YAML::Node& at, std::string_view reason) { problem(lineOf(at), reason); }
    /// Fails the load without a line of its own: the cause (a broken file it pulls in) has told
    /// its own file and line already.
    void failQuietly() { m_failed = true; }
    bool failed() const { return m_failed; }

    /// The 1-based line where `node` starts; 1 when yaml-cpp gave it no mark.
    static int lineOf(const YAML::Node& node);

private:
    std::string m_file;
    bool m_failed = false;
    std::set<std::pair<int, std::string>> m_told;
};

} // namespace engine
