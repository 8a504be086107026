/// Small walks over the object hierarchy.
#pragma once

#include "engine/scene/Object.h"

#include <vector>

class GameObjectTools {
public:
    /// The objects of the direct children of `_parent`, in child order; never `_parent` itself.
    static std::vector<engine::Object*> getFirstLevelChildren(const engine::Transform& _parent) {
        std::vector<engine::Object*> children;
        children.reserve(_parent.childCount());
        for (engine::Transform* child : _parent.children())
            children.push_back(&child->object());
        return children;
    }
};
