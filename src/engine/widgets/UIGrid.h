/// Lays its children out in cells: along a row (or down a column) until `maxPerLine`, then the
/// next line. A cell size of 0 on an axis measures the children instead (each column as wide as
/// its widest child, each row as high as its highest, plus `padding`), which makes it a table.
/// The first cell sits at the grid's origin, growing right and down. It lays out again when its
/// active children change, or when asked.
#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <string_view>
#include <vector>

namespace engine {

enum class UIGridArrangement { Horizontal, Vertical };
enum class UIGridSorting { None, Alphabetic };
template <> struct EnumNames<UIGridArrangement> {
    static constexpr std::array<std::string_view, 2> names{"Horizontal", "Vertical"};
};
template <> struct EnumNames<UIGridSorting> {
    static constexpr std::array<std::string_view, 2> names{"None", "Alphabetic"};
};

class UIGrid : public Component {
public:
    void setArrangement(UIGridArrangement arrangement);
    void setCellSize(vec2 size);
    void setMaxPerLine(int count);
    void setPadding(vec2 padding);
    void setSorting(UIGridSorting sorting);
    /// Lays the children out now.
    void reposition();
    /// Lays out when the children changed since the last time; the canvas calls it every frame.
    void layOutIfNeeded();

    void describe(Fields& f) override;
    void onEnable() override { m_laidChildren.clear(); }

private:
    std::vector<Transform*> children() const;

    UIGridArrangement m_arrangement = UIGridArrangement::Horizontal;
    vec2 m_cellSize{100, 100};
    int m_maxPerLine = 0;
    vec2 m_padding{0};
    UIGridSorting m_sorting = UIGridSorting::None;
    bool m_hideInactive = true;
    std::vector<HandleId> m_laidChildren; // what the last layout was of
};

} // namespace engine
