/*
 * Finds the running binary through Linux's /proc link, or else from `argv0`, and appends
 * `resources`.
 */
#include "app/ResourceFolder.h"

#include <system_error>

std::filesystem::path resourceFolder(const char* argv0) {
    std::error_code error;
    std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) binary = std::filesystem::absolute(argv0, error);
    return binary.parent_path() / "resources";
}
