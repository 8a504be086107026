/// Added by a room to its one kept power-up point: every third room queues a power-up, and the
/// point creates the next queued item (power-up or daily-word letter), one item a room.
#pragma once

#include "core/random/ShuffleBag.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>

namespace engine {
class Template;
}

class PowerupSpawner : public engine::Component {
public:
    /// While false no power-up is queued.
    static inline bool powerupsEnabled = false;
    /// The party, time-freeze and double-speed pickups, each once a cycle of three draws; lives
    /// from game load until the in-game module goes.
    static inline std::optional<ShuffleBag<std::shared_ptr<engine::Template>>> powerupObjects;

    static constexpr const char* PowerupTemplates[] = {"Collectables/Disco", "Collectables/TimeStop",
                                                       "Collectables/PowerupSpeed"};

    static void LoadObjects();
    static void clearObjects() { powerupObjects.reset(); }
    /// Rooms 3, 6, 9, ...; never the tutorial room (0).
    static bool isPowerupRoomNumber(int _roomNumber) { return _roomNumber != 0 && _roomNumber % 3 == 0; }
    bool isPowerupRoom() const { return isPowerupRoomNumber(myRoomNumber); }

    void start() override;

    int myRoomNumber = 0;
};
