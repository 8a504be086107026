/// What the resources folder shares with the content readers beside it. Not for game code.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine::resources {

/// A readable name of a resource class for messages: "Template", "Mesh".
std::string typeLabel(const std::type_info& type);

/// The resource paths being loaded right now, outermost first (a load can start others).
const std::vector<std::string>& loadingPaths(const std::type_info& type);

/// The registered file ending that `file` has, the longest one when several match
/// (".mat.yaml" before ".yaml"); empty when none does.
std::string endingOf(const std::filesystem::path& file);

/// Runs the loader registered for the file's ending on it, past the cache (the content check);
/// false when no loader reads it or the file is broken.
bool readUncached(const std::filesystem::path& file, std::string path);

} // namespace engine::resources
