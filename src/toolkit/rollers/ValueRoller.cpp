/*
 * Counts a whole number from one bound to the other in timed steps, reporting each value to one
 * callback and the end to another. A roll is either preset and then started, or started directly
 * through rollNumber, which picks the upward or downward coroutine by the sign of the step.
 */
#include "toolkit/rollers/ValueRoller.h"

#include <algorithm>

template <class Number>
void ValueRoller<Number>::presetRoll(Number _lowNumber, Number _highNumber, Number _additionPerTick,
                                     Callback _callbackTick, Callback _callbackWhenDone) {
    lowNumber = _lowNumber;
    highNumber = _highNumber;
    additionPerTick = _additionPerTick;
    callbackPerTick = std::move(_callbackTick);
    callbackWhenDone = std::move(_callbackWhenDone);
}

// Passes copies of the preset values and callbacks, so the same preset can be started again.
template <class Number> void ValueRoller<Number>::startRoll() {
    rollNumber(lowNumber, highNumber, additionPerTick, callbackPerTick, callbackWhenDone);
}

template <class Number>
void ValueRoller<Number>::rollNumber(Number _lowNumber, Number _highNumber, Number _additionPerTick,
                                     Callback _callbackTick, Callback _callbackWhenDone) {
    // A negative step rolls from the high number down to the low one; 0 counts as upward.
    if (_additionPerTick < 0) {
        startRoutine(rollDownNumberCoroutine(_highNumber, _lowNumber, _additionPerTick,
                                             std::move(_callbackTick), std::move(_callbackWhenDone)));
    } else {
        startRoutine(rollUpNumberCoroutine(_lowNumber, _highNumber, _additionPerTick,
                                           std::move(_callbackTick), std::move(_callbackWhenDone)));
    }
}

// The parameters are taken by value because the coroutine outlives the call that started it.
template <class Number>
engine::Routine ValueRoller<Number>::rollUpNumberCoroutine(Number _fromNumber, Number _toNumber,
                                                           Number _additionPerTick, Callback _callbackTick,
                                                           Callback _callbackWhenDone) {
    // With no distance to cover, the end is reported at once with the target and no tick is.
    if (_fromNumber >= _toNumber) {
        if (_callbackWhenDone) _callbackWhenDone(_toNumber);
        co_return;
    }
    // A wrong-way step would never arrive; it counts by one, as a step of 0 does.
    const Number step = _additionPerTick > 0 ? _additionPerTick : 1;
    Number v = _fromNumber;
    while (v < _toNumber) {
        // The clamp keeps the last value on the target; the sum never passes the type's range.
        v = _toNumber - v <= step ? _toNumber : v + step;
        // The starting value itself is not reported: from 0 to 10 by 4 the ticks are 4, 8 and 10.
        if (_callbackTick) _callbackTick(v);
        co_await engine::seconds(TickSeconds);
    }
    // Comes one tick's wait after the last value was reported.
    if (_callbackWhenDone) _callbackWhenDone(v);
}

template <class Number>
engine::Routine ValueRoller<Number>::rollDownNumberCoroutine(Number _fromNumber, Number _toNumber,
                                                             Number _additionPerTick, Callback _callbackTick,
                                                             Callback _callbackWhenDone) {
    if (_fromNumber <= _toNumber) {
        if (_callbackWhenDone) _callbackWhenDone(_toNumber);
        co_return;
    }
    const Number step = _additionPerTick < 0 ? _additionPerTick : -1;
    Number v = _fromNumber;
    while (v > _toNumber) {
        // The step is negative here, so -step is its size: from 10 to 0 by -4 the values are 6, 2
        // and 0.
        v = v - _toNumber <= -step ? _toNumber : v + step;
        if (_callbackTick) _callbackTick(v);
        co_await engine::seconds(TickSeconds);
    }
    if (_callbackWhenDone) _callbackWhenDone(v);
}

// The member bodies are defined in this source file, so a number type used elsewhere needs its own
// line here to link.
template class ValueRoller<int32_t>;
template class ValueRoller<int64_t>;
