/// A text file of the resources folder, read whole: the bitmap-font descriptions (".fnt").
#pragma once

#include "engine/resources/Resource.h"

#include <filesystem>
#include <memory>
#include <string>

class TextAsset : public engine::Resource {
public:
    explicit TextAsset(std::string text) : m_text(std::move(text)) {}

    const std::string& text() const { return m_text; }

    /// nullptr when the file cannot be read (the log says which).
    static std::shared_ptr<TextAsset> read(const std::filesystem::path& file);

private:
    std::string m_text;
};
