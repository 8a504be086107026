/// Where the baked resources are: beside the binary, in `resources/`.
#pragma once

#include <filesystem>

std::filesystem::path resourceFolder(const char* argv0);
