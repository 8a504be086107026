/// A queued power-up: creates its pickup template at a room's power-up point.
#pragma once

#include "round/powerups/SpawnQueue.h"

#include <memory>

namespace engine {
class Template;
}

class PowerupSpawnInstruction : public SpawnInstruction {
public:
    explicit PowerupSpawnInstruction(std::shared_ptr<engine::Template> _object)
        : m_template(std::move(_object)) {}
    /// The pickup at the position, upright; nullptr when the template is missing.
    engine::Object* getObject(engine::vec3 _position, engine::quat rotation) override;

private:
    std::shared_ptr<engine::Template> m_template;
};
