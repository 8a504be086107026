/// Counts a number from one value to another in steps of scaled game time, calling back with
/// every value on the way and once more when done, so a label can run a score up to its final
/// figure. It draws nothing itself. `ValueRollerInt` counts 32-bit and `ValueRollerLong` 64-bit
/// numbers; the result screen's score label rolls with the long one.
///
/// The first value comes at once, the next ones `TickSeconds` apart, the done call one tick
/// after the last. Disabling, destroying or stopping the roller ends a roll without the done call.
#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>

template <class Number> class ValueRoller : public engine::Component {
public:
    using Callback = std::function<void(Number)>;

    static constexpr float TickSeconds = 0.025f;

    /// Stores a roll for `startRoll`; nothing starts.
    void presetRoll(Number _lowNumber, Number _highNumber, Number _additionPerTick, Callback _callbackTick,
                    Callback _callbackWhenDone);
    /// Rolls what `presetRoll` stored.
    void startRoll();
    /// Counts up from `_lowNumber` to `_highNumber`, or down from high to low when the step is
    /// negative. A second roll started meanwhile runs beside the first.
    void rollNumber(Number _lowNumber, Number _highNumber, Number _additionPerTick, Callback _callbackTick,
                    Callback _callbackWhenDone);
    /// A step of 0 counts by one.
    engine::Routine rollUpNumberCoroutine(Number _fromNumber, Number _toNumber, Number _additionPerTick,
                                          Callback _callbackTick, Callback _callbackWhenDone);
    engine::Routine rollDownNumberCoroutine(Number _fromNumber, Number _toNumber, Number _additionPerTick,
                                            Callback _callbackTick, Callback _callbackWhenDone);

    /// Ends any roll: the engine keeps routines running on a disabled component.
    void onDisable() override { stopRoutines(); }
    void describe(engine::Fields& fields) override {
        fields.add("lowNumber", lowNumber)
            .add("highNumber", highNumber)
            .add("additionPerTick", additionPerTick);
    }

    Number lowNumber = 0;
    Number highNumber = 0;
    /// The step; its sign chooses the direction.
    Number additionPerTick = 0;
    Callback callbackPerTick;
    Callback callbackWhenDone;
};

using ValueRollerInt = ValueRoller<int32_t>;
using ValueRollerLong = ValueRoller<int64_t>;

extern template class ValueRoller<int32_t>;
extern template class ValueRoller<int64_t>;
