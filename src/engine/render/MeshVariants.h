/// Copies of a mesh that differ in one layer (colours, texture coordinates), made once for each
/// key and shared by every renderer that asks for the same one while any of them still uses it,
/// so they keep drawing together.
#pragma once

#include "engine/render/Mesh.h"

#include <map>
#include <memory>

namespace engine {

/// `source`'s positions, normals, colours, texture coordinates and indices in a new mesh of its
/// own, for a caller to change a layer of.
inline std::shared_ptr<Mesh> copyOfMesh(const Mesh& source) {
    auto copy = std::make_shared<Mesh>();
    copy->setPositions({source.positions().begin(), source.positions().end()});
    copy->setNormals({source.normals().begin(), source.normals().end()});
    copy->setColors({source.colors().begin(), source.colors().end()});
    copy->setUvs({source.uvs().begin(), source.uvs().end()});
    copy->setIndexFormat(source.indexFormat());
    copy->setIndices({source.indices().begin(), source.indices().end()});
    return copy;
}

template <class Key> class MeshVariants {
public:
    /// The variant of `source` under `key`, made by `make(source)` when there is none alive (or
    /// the one kept was made from another mesh that happened to sit at the same address).
    template <class Make>
    std::shared_ptr<Mesh> get(const Key& key, const std::shared_ptr<Mesh>& source, Make make) {
        if (auto found = m_variants.find(key); found != m_variants.end()) {
            if (found->second.source.lock() == source)
                if (auto variant = found->second.variant.lock()) return variant;
            m_variants.erase(found);
        }
        std::shared_ptr<Mesh> variant = make(*source);
        m_variants[key] = Kept{source, variant};
        return variant;
    }

private:
    struct Kept {
        std::weak_ptr<Mesh> source;
        std::weak_ptr<Mesh> variant;
    };
    std::map<Key, Kept> m_variants;
};

} // namespace engine
