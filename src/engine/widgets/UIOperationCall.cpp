/*
 * Finds the component that should receive a named operation and invokes it there. `call` and
 * `problem` share one lookup, so a content check and a real call agree on who would answer.
 */
#include "engine/widgets/UIOperationCall.h"

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentTypes.h"

namespace engine {

Component* UIOperationCall::receiver(const Component& caller) const {
    if (operation.empty()) return nullptr;
    // A target that resolves settles the matter: if it lacks the operation the answer is null, and
    // the tree is not searched.
    if (Component* t = target.get()) return ComponentTypes::findOperation(*t, operation) ? t : nullptr;
    // The nearest object wins, and on one object the first component in its list that is not
    // destroyed.
    for (const Object* o = &caller.object(); o; o = o->parent())
        for (const auto& c : o->components())
            if (!c->isDestroyed() && ComponentTypes::findOperation(*c, operation)) return c.get();
    return nullptr;
}

bool UIOperationCall::call(const Component& caller, const std::any& argument) const {
    if (operation.empty()) return false;
    Component* to = receiver(caller);
    if (!to) {
        log::warning("{} on '{}': nobody has the operation '{}'", ComponentTypes::nameOf(caller),
                     caller.object().name(), operation);
        return false;
    }
    ComponentTypes::findOperation(*to, operation)->invoke(*to, argument);
    return true;
}

std::string UIOperationCall::problem(const Component& caller) const {
    if (operation.empty() || receiver(caller)) return {};
    if (const Component* t = target.get())
        return fmt::format("{} has no operation '{}'", ComponentTypes::nameOf(*t), operation);
    return fmt::format("no component on '{}' or above it has the operation '{}'", caller.object().name(),
                       operation);
}

} // namespace engine
