/// Generation-checked handles: the identity behind `Ref<T>` and signal owners.
///
/// Every object and component registers a slot when it is made and frees it when it is deleted;
/// the slot's generation then moves on, so every old handle to it reads as empty forever after.
#pragma once

#include <cstdint>

namespace engine {

struct HandleId {
    uint32_t index = 0; // 0 is never a live slot
    uint32_t generation = 0;
    friend bool operator==(HandleId, HandleId) = default;
};

/// Base of everything a handle can point at. Not copyable: a copy would be a different thing.
class Handled {
public:
    Handled();
    Handled(const Handled&) = delete;
    Handled& operator=(const Handled&) = delete;
    virtual ~Handled();

    HandleId handle() const { return m_handle; }
    /// Destroyed, and gone at the end of this frame: signals no longer call it.
    virtual bool isGoing() const { return false; }

    /// The live target of `id`, or nullptr once it is gone.
    static Handled* resolve(HandleId id);
    /// Live slots, for statistics and leak checks.
    static uint32_t liveCount();

private:
    HandleId m_handle;
};

} // namespace engine
