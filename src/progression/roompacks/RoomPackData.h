/// A room pack: a set of room templates in a folder of its own under "NewRoomLoaderFolder/",
/// bought with coins in the shop's rooms tab and switched on or off; switched-on packs feed the
/// room chain. One template per pack lies in "RoomPackData"; the special rooms of the once-a-run
/// surprise are the pack "RoomPackSpecial/Special". Each pack's state is stored as an int under
/// its folder name.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

struct RoomPackInfo;

class RoomPackData : public engine::Component {
public:
    enum class RoomPackState { Locked = 0, Unlocked = 1, Selected = 2 };

    static constexpr std::string_view SPECIALS_PATH = "RoomPackSpecial/Special";
    static constexpr std::string_view DATA_FOLDER = "RoomPackData";
    static constexpr std::string_view ROOMS_FOLDER = "NewRoomLoaderFolder/";

    /// Raised with the new count when a pack leaves `Locked`.
    static inline engine::Signal<int> unlockedCountChanged;
    /// Packs not `Locked`.
    static inline int unlockedCount = 0;
    /// The loaded packs, cheapest first.
    static inline std::vector<engine::Ref<RoomPackData>> loadedData;
    static inline engine::Ref<RoomPackData> specials;

    std::string loadFolderName;
    std::vector<std::string> rooms;
    int unlockPrice = 0; // coins; 0 is free
    std::string presentableName;
    std::string longName;
    std::string SpriteImage;
    RoomPackState currentState = RoomPackState::Locked;

    static std::vector<RoomPackData*> getData();
    static void loadRoomPackData();
    static std::vector<RoomPackData*> getSelected();
    /// One of the special pack's rooms, drawn at random; empty when there is none.
    static std::string getRandomSpecialRoom();
    /// Cheaper first; on equal prices by the names of their objects.
    static bool sort(const RoomPackData& _x, const RoomPackData& _y);
    /// Fills the pack's rooms from the templates in its folder; nothing calls it, the names come
    /// with the pack's template.
    static void loadRoomNames(RoomPackData& _data);
    /// A stored 0 (or nothing) of a free pack reads as `Unlocked`: owned, switched off.
    static RoomPackState readState(std::string_view _folderName, int _unlockPrice);
    /// What the room chain needs of a pack.
    static RoomPackInfo describePack(const RoomPackData& _data);
    /// Points the room chain at the packs: the selected ones, their rooms, the special room.
    static void connectRoomChain();

    RoomPackState getState() const { return currentState; }
    const std::string& getFolderName() const { return loadFolderName; }
    int getUnlockPrice() const { return unlockPrice; }
    const std::string& getSpriteName() const { return SpriteImage; }
    const std::vector<std::string>& getRoomNames() const { return rooms; }
    std::string getName();
    std::string getLongName();
    void loadState();
    void saveState() const;
    void SetState(RoomPackState _state);

    void onDestroy() override;
    void describe(engine::Fields& f) override;
};

template <> struct engine::EnumNames<RoomPackData::RoomPackState> {
    static constexpr std::array<std::string_view, 3> names{"Locked", "Unlocked", "Selected"};
};
