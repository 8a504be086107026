/// Development aids that ship with the game but do nothing in play, kept under their names so
/// scene data that places them still loads. The engine has no authoring view and no inspector,
/// so the gizmos and field attributes are plain holders of their settings.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"

#include <string_view>
#include <vector>

/// The on-screen log: nothing to show.
class VarnoLogDisplay : public engine::Component {
public:
    void createUI() {}
    void removeUI() {}
    void toggleUI() {}
};

class VarnoUILog {
public:
    static void LogLine(std::string_view _line) { (void)_line; }
};

/// Would toggle the on-screen log from the menu key; there is nothing to toggle.
class UILogToggle : public engine::Component {};

/// Measuring points of the start-up; all empty.
class BootupTimer {
public:
    static void start() {}
    static void measureTimeAt(std::string_view _measuringPointName) { (void)_measuringPointName; }
    static void end() {}
};

class logOnDestroy : public engine::Component {
public:
    void onDestroy() override {}
};

/// Nothing reads the flag.
class SimulateDevice : public engine::Component {
public:
    bool simulate = false;
    void describe(engine::Fields& f) override { f.add("simulate", simulate); }
};

/// Its room pack locks are not read; its hooks are empty.
class MinaMuistanLukot_script : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> RoomPackLocks;
    void describe(engine::Fields& f) override { f.add("RoomPackLocks", RoomPackLocks); }
};

/// A cube marker for an authoring view, in `color`, sized by the object's scale.
class GizmoCube : public engine::Component {
public:
    engine::Color color{1};
    void describe(engine::Fields& f) override { f.add("color", color); }
};

class Gizmosphere : public engine::Component {};
class DrawForward : public engine::Component {};

/// Marks a field as a range edited between two limits; no effect in play.
struct MinMaxRangeAttribute {
    MinMaxRangeAttribute(float _minLimit, float _maxLimit) : minLimit(_minLimit), maxLimit(_maxLimit) {}
    float minLimit;
    float maxLimit;
};

/// Marks a field as shown but not editable; no effect in play.
struct DisplayOnlyAttribute {};
