/*
 * Keeps one shared list of enabled lights in the order they were enabled, so the key light is the
 * longest enabled; disabling or destroying a light takes its pointer out.
 */
#include "engine/render/Light.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<Light*>& enabledLights() {
    static std::vector<Light*> lights;
    return lights;
}

} // namespace

Light* Light::key() {
    return enabledLights().empty() ? nullptr : enabledLights().front();
}

void Light::onEnable() {
    if (std::find(enabledLights().begin(), enabledLights().end(), this) == enabledLights().end())
        enabledLights().push_back(this);
}

void Light::onDisable() {
    std::erase(enabledLights(), this);
}

Light::~Light() {
    std::erase(enabledLights(), this);
}

} // namespace engine
