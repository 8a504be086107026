/// Sits on a prop template and names the template actually created in its place: a cheaper one
/// on a low tier, or one drawn at random. Its kinds belong to the props.
#pragma once

#include "engine/resources/Template.h"
#include "engine/scene/Component.h"

#include <memory>

class PrefabReplacer : public engine::Component {
public:
    /// The template to create instead of the one carrying this replacer; none creates nothing.
    virtual std::shared_ptr<engine::Template> getPrefab() = 0;
};
