/// Marks an end of a sweep: the shop's selection and unlock effects find these among their
/// children and run from the top one to the bottom one.
#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <string_view>

class MarkerObject : public engine::Component {
public:
    enum class MarkerPosition { top = 0, bottom = 1 };

    MarkerPosition myPosition = MarkerPosition::top;

    MarkerPosition getPosition() const { return myPosition; }
    void describe(engine::Fields& f) override { f.add("myPosition", myPosition); }
};

template <> struct engine::EnumNames<MarkerObject::MarkerPosition> {
    static constexpr std::array<std::string_view, 2> names{"top", "bottom"};
};
