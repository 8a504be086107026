/*
 * Loads a whole file in binary mode, so the text keeps the file's own line endings.
 */
#include "toolkit/fonts/TextAsset.h"

#include "engine/base/Log.h"

#include <fstream>
#include <sstream>

std::shared_ptr<TextAsset> TextAsset::read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::log::error("{}: cannot be read", file.string());
        return nullptr;
    }
    // An empty file still gives an asset, with empty text.
    std::ostringstream text;
    text << in.rdbuf();
    return std::make_shared<TextAsset>(text.str());
}
