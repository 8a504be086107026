/// Writes the files of the game's data folders to the log when it is created: first the
/// folder of the player's saved data, then the folder the game reads its resources from.
#pragma once

#include "engine/scene/Component.h"

class LogData : public engine::Component {
public:
    void awake() override { logFiles(); }
    void logFiles();
};
