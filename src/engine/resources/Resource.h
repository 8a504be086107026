/// The base of everything loaded from the resources folder by path: templates, meshes,
/// materials, textures, sounds, curves, clips, particle systems, fonts and texts.
#pragma once

#include <string>

namespace engine {

class Resource {
public:
    virtual ~Resource() = default;
    /// The last part of the path: "Coin" for "Collectables/Coin".
    const std::string& name() const { return m_name; }
    /// The path it was loaded from, without extension: "Collectables/Coin". Empty when made at run time.
    const std::string& path() const { return m_path; }
    void setName(std::string name) { m_name = std::move(name); }

private:
    friend class Resources;
    std::string m_name;
    std::string m_path;
};

} // namespace engine
