/// A fresh folder under the system's temporary folder, removed with everything in it at the end.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Owns one folder on disk for the lifetime of the object, so files made through operator/ need no
// cleanup of their own.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kraakel-test-XXXXXX").string();
        // mkdtemp swaps the six X's for a unique ending inside the buffer itself, so the pattern
        // must be a writable string, and it is kept only once the folder exists.
        if (::mkdtemp(pattern.data())) m_path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        // Gives the owner full rights back first, since entries of a folder made read-only could
        // not be removed. The error_code overloads keep a failure from throwing out of the
        // destructor.
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

inline std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    // The unnamed stream closes at the end of the statement, so the bytes are handed over before
    // the function returns.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}
