/// A scene file (`scenes/<Name>.scene.yaml`) parsed once and kept while the cache holds it, so
/// loading a scene again does not parse its text again. Not for game code: scenes are loaded
/// with `Scenes`.
#pragma once

#include "engine/resources/ContentFile.h"
#include "engine/resources/Resources.h"

#include <memory>

namespace engine {

class SceneFile final : public Resource {
public:
    SceneFile(std::string file, YAML::Node document)
        : m_file(std::move(file)), m_document(std::move(document)) {}

    const std::string& file() const { return m_file; }
    const YAML::Node& document() const { return m_document; }

    /// Parses the file; nullptr (and the reason logged) on a syntax error.
    static std::shared_ptr<SceneFile> read(const LoadRequest& request);

private:
    std::string m_file;
    YAML::Node m_document;
};

} // namespace engine
