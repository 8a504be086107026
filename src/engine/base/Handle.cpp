#include "engine/base/Handle.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Handled* target = nullptr;
    uint32_t generation = 1;
    uint32_t nextFree = 0;
};

struct SlotTable {
    std::vector<Slot> slots{Slot{}}; // slot 0 stays empty
    uint32_t firstFree = 0;
    uint32_t live = 0;
};

// Never destroyed: handles held in other statics (a banner queue's timer, a pool) are still
// resolved while the program's statics are torn down at exit, in no order we control.
SlotTable& table() {
    static SlotTable* const instance = new SlotTable;
    return *instance;
}

} // namespace

Handled::Handled() {
    SlotTable& t = table();
    uint32_t index = t.firstFree;
    if (index != 0) {
        t.firstFree = t.slots[index].nextFree;
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back(Slot{});
    }
    Slot& slot = t.slots[index];
    slot.target = this;
    ++t.live;
    m_handle = {index, slot.generation};
}

Handled::~Handled() {
    SlotTable& t = table();
    Slot& slot = t.slots[m_handle.index];
    slot.target = nullptr;
    ++slot.generation;
    slot.nextFree = t.firstFree;
    t.firstFree = m_handle.index;
    --t.live;
}

Handled* Handled::resolve(HandleId id) {
    const SlotTable& t = table();
    if (id.index == 0 || id.index >= t.slots.size()) return nullptr;
    const Slot& slot = t.slots[id.index];
    return slot.generation == id.generation ? slot.target : nullptr;
}

uint32_t Handled::liveCount() {
    return table().live;
}

} // namespace engine
