/*
 * Places child transforms in a table by writing their local positions. A layout remembers the
 * handles it placed, in order; the per-frame check builds the same list again and does nothing
 * while the two match. The setters empty that memory, so a changed setting takes effect at the
 * next check. Positions come from column widths and row heights, fixed or measured, added up from
 * the grid's origin.
 */
#include "engine/widgets/UIGrid.h"

#include "engine/widgets/UIWidget.h"

#include <algorithm>

namespace engine {
namespace {

/// The size a child takes in a measured table: its widget, or else the widgets below it.
vec2 measure(const Object& child) {
    // The inverted start values mark "nothing found": with no widgets low stays above high and the
    // size is 0. Corners are taken in the child's own space, which leaves out its scale, so that
    // is multiplied back in: 100 units wide at scale 0.5 measures 50.
    vec2 low{1e30f}, high{-1e30f};
    const mat4 toChild = child.transform().worldToLocal();
    for (const UIWidget* w : child.getComponentsInChildren<UIWidget>()) {
        const mat4 m = toChild * w->transform().localToWorld();
        for (const vec2 c : {w->localMin(), w->localMax()}) {
            const vec2 p = vec2(m * vec4(c, 0, 1));
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
    }
    return low.x > high.x ? vec2(0) : (high - low) * vec2(child.transform().localScale());
}

} // namespace

void UIGrid::setArrangement(UIGridArrangement arrangement) {
    m_arrangement = arrangement;
    m_laidChildren.clear();
}

void UIGrid::setCellSize(vec2 size) {
    m_cellSize = size;
    m_laidChildren.clear();
}

void UIGrid::setMaxPerLine(int count) {
    m_maxPerLine = std::max(count, 0);
    m_laidChildren.clear();
}

void UIGrid::setPadding(vec2 padding) {
    m_padding = padding;
    m_laidChildren.clear();
}

void UIGrid::setSorting(UIGridSorting sorting) {
    m_sorting = sorting;
    m_laidChildren.clear();
}

std::vector<Transform*> UIGrid::children() const {
    std::vector<Transform*> list;
    for (Transform* child : transform().children())
        if (!m_hideInactive || child->object().activeSelf()) list.push_back(child);
    // The stable sort keeps children of equal name in their sibling order, so the list does not
    // flicker between frames.
    if (m_sorting == UIGridSorting::Alphabetic)
        std::stable_sort(list.begin(), list.end(), [](const Transform* a, const Transform* b) {
            return a->object().name() < b->object().name();
        });
    return list;
}

// Compares order as well as membership, so a reordering also lays out again. A child that merely
// changes size leaves the handles equal and needs reposition().
void UIGrid::layOutIfNeeded() {
    const std::vector<Transform*> list = children();
    std::vector<HandleId> ids;
    ids.reserve(list.size());
    for (const Transform* t : list)
        ids.push_back(t->object().handle());
    if (ids == m_laidChildren) return;
    reposition();
}

void UIGrid::reposition() {
    const std::vector<Transform*> list = children();
    m_laidChildren.clear();
    for (const Transform* t : list)
        m_laidChildren.push_back(t->object().handle());
    // Must come before the division below: with no children and no line limit, perLine would be 0.
    if (list.empty()) return;
    const bool rows = m_arrangement == UIGridArrangement::Horizontal;
    const size_t perLine = m_maxPerLine > 0 ? static_cast<size_t>(m_maxPerLine) : list.size();
    // Rounds up, so a part-filled line counts: 7 children at 3 per line give (7 + 2) / 3 = 3
    // lines.
    const size_t lines = (list.size() + perLine - 1) / perLine;
    // Column widths and row heights: fixed, or measured.
    const size_t columns = rows ? std::min(perLine, list.size()) : lines;
    const size_t rowCount = rows ? lines : std::min(perLine, list.size());
    std::vector<float> widths(columns, std::max(m_cellSize.x, 0.0f)),
        heights(rowCount, std::max(m_cellSize.y, 0.0f));
    auto cellOf = [&](size_t i) {
        const size_t line = i / perLine, along = i % perLine;
        return rows ? std::pair{along, line} : std::pair{line, along}; // column, row
    };
    if (m_cellSize.x <= 0 || m_cellSize.y <= 0) {
        for (size_t i = 0; i < list.size(); ++i) {
            const auto [column, row] = cellOf(i);
            const vec2 size = measure(list[i]->object()) + m_padding * 2.0f;
            if (m_cellSize.x <= 0) widths[column] = std::max(widths[column], size.x);
            if (m_cellSize.y <= 0) heights[row] = std::max(heights[row], size.y);
        }
    }
    // Running sums of the sizes before: widths 80, 50, 60 start at 0, 80, 130. Rows go negative
    // because y points up.
    std::vector<float> xs(columns, 0), ys(rowCount, 0);
    for (size_t c = 1; c < columns; ++c)
        xs[c] = xs[c - 1] + widths[c - 1];
    for (size_t r = 1; r < rowCount; ++r)
        ys[r] = ys[r - 1] - heights[r - 1];
    // One measured axis is enough to centre on both: a cell size of (100, 0) still moves x by 50.
    const bool measured = m_cellSize.x <= 0 || m_cellSize.y <= 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const auto [column, row] = cellOf(i);
        Transform& t = *list[i];
        // Fixed cells put each child's origin at its cell's corner; measured ones at its middle.
        const float x = xs[column] + (measured ? widths[column] * 0.5f : 0);
        const float y = ys[row] - (measured ? heights[row] * 0.5f : 0);
        t.setLocalPosition({x, y, t.localPosition().z});
    }
}

void UIGrid::describe(Fields& f) {
    f.add("arrangement", m_arrangement).add("cellSize", m_cellSize).add("maxPerLine", m_maxPerLine);
    f.add("padding", m_padding).add("sorting", m_sorting).add("hideInactive", m_hideInactive);
}

} // namespace engine
