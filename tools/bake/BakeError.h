/// A fault in one source file, told as "file:line: reason" so that an editor can jump to it.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace bake {

class BakeError : public std::runtime_error {
public:
    /// `line` counts from 1; 0 when the fault has no line (a missing file, a failed tool).
    BakeError(const std::filesystem::path& file, int line, const std::string& reason)
        : std::runtime_error(describe(file, line, reason)) {}
    BakeError(const std::filesystem::path& file, const std::string& reason) : BakeError(file, 0, reason) {}

private:
    static std::string describe(const std::filesystem::path& file, int line, const std::string& reason) {
        std::string text = file.generic_string();
        if (line > 0) text += ":" + std::to_string(line);
        return text + ": " + reason;
    }
};

} // namespace bake
