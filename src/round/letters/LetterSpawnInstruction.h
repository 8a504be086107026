/// A queued daily-word letter: creates the big 3D letter at a room's power-up point.
#pragma once

#include "round/powerups/SpawnQueue.h"

#include <memory>
#include <string>

namespace engine {
class Template;
}

class LetterSpawnInstruction : public SpawnInstruction {
public:
    /// "3DLetter_prefab", loaded once when the game loads.
    static inline std::shared_ptr<engine::Template> letterTemplate;
    static void cacheLetterTemplate();

    explicit LetterSpawnInstruction(std::string _letter) : letter(std::move(_letter)) {}
    /// The letter at the position, upright, showing `letter`; nullptr without the template.
    engine::Object* getObject(engine::vec3 position, engine::quat _rotation) override;

    std::string letter; // one capital letter
};
