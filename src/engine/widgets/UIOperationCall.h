/// A named operation of a component that a widget calls when something happens to it: a button's
/// click, a tween's end, a text field's submit. Content writes the target as "Path#Component"
/// (from the template's root, or the scene's top) and the operation by the name the target's
/// class declares in its `describe`:
/// ```yaml
/// - UIButton: { target: "MainMenuView#MainMenuView", operation: UI_playButtonPressed }
/// ```
/// Without a target it goes to the first component on the widget's object, or above it, that has
/// an operation of that name. The content check fails on an operation nobody there has.
#pragma once

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"

#include <any>
#include <string>

namespace engine {

class Component;

struct UIOperationCall {
    Ref<Component> target;
    std::string operation;

    bool empty() const { return operation.empty(); }
    /// Calls it (with `argument`, for an operation that takes one) on behalf of `caller`; false
    /// when there is no operation or nobody has it.
    bool call(const Component& caller, const std::any& argument = {}) const;
    /// What is wrong with it for a widget on `caller`'s object; empty when nothing.
    std::string problem(const Component& caller) const;

    void describe(Fields& f) { f.add("target", target).add("operation", operation); }

private:
    Component* receiver(const Component& caller) const;
};

} // namespace engine
