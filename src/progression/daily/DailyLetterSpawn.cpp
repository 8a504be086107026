/*
 * Wraps one letter in an instruction for the spawn queue, and the preprocessor picks the real
 * pickup or an empty one by whether the pickup's header exists.
 */
#include "progression/daily/DailyLetterSpawn.h"

#if __has_include("round/letters/LetterSpawnInstruction.h")
#include "round/letters/LetterSpawnInstruction.h"

std::shared_ptr<SpawnInstruction> makeLetterSpawnInstruction(std::string _letter) {
    return std::make_shared<LetterSpawnInstruction>(std::move(_letter));
}
#else
#include "engine/base/Log.h"
#include "round/powerups/SpawnQueue.h"

namespace {
// A build without the round's letter pickup: the letter is queued and makes nothing.
class AbsentLetter : public SpawnInstruction {
public:
    // Yields null after a warning, so the caller gets no object to place for this letter.
    engine::Object* getObject(engine::vec3, engine::quat) override {
        engine::log::warning("no letter pickup in this build");
        return nullptr;
    }
};
} // namespace

std::shared_ptr<SpawnInstruction> makeLetterSpawnInstruction(std::string) {
    return std::make_shared<AbsentLetter>();
}
#endif
