/*
 * Lays out equal cells by turning the number of items into a number of columns and rows, which
 * both Measure and Arrange take from Count.
 */
#include "engine/ui/layout/GridLayout.h"

namespace vantrel {

REGISTER_TYPE(GridLayout);

void GridLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields("cell", cell);
    fields("spacing", spacing);
    fields("columns", columns);
    fields("rows", rows);
}

int GridLayout::Count(Dimension dimension, int itemCount) const {
    // Rounds up, so 7 items at 3 per line need 3 lines. It is at least 1 even without items, as
    // Arrange divides by it.
    const auto linesFor = [&](int perLine) { return std::max(1, (itemCount + perLine - 1) / perLine); };
    if (rows > 0) return dimension == Dimension::Height ? rows : linesFor(rows);

    // The last cell needs no spacing after it, so one is added to the room: 500 wide with cells of
    // 160 and spacing of 10 gives 510 / 170 = 3. The 0.01 saves a column that fits exactly from
    // rounding errors.
    const int fitting = FloorToInt((Room(Dimension::Width) + spacing.x + 0.01f) / std::max(cell.x + spacing.x, 1.f));
    const int perRow = columns > 0 ? columns : std::max(fitting, 1);
    return dimension == Dimension::Width ? perRow : linesFor(perRow);
}

float GridLayout::Measure(Dimension dimension) {
    const auto count = static_cast<float>(Count(dimension, static_cast<int>(Items().size())));
    return Along((cell + spacing) * count - spacing + padding.Total(), dimension);
}

void GridLayout::Arrange(Dimension dimension) {
    const std::vector<Ref<Widget>> items = Items();
    const int itemCount = static_cast<int>(items.size());
    const auto count = static_cast<float>(Count(dimension, itemCount));
    const float gap = Along(spacing, dimension);
    // With a cell of 0, a room of 500, a gap of 10 and 3 columns give a pitch of 170, thus cells
    // of 160.
    const float pitch = Along(cell, dimension) > 0 ? Along(cell, dimension) + gap : (Room(dimension) + gap) / count;
    const float start = StartOffset(dimension, pitch * count - gap);

    const Dimension fillsFirst = rows > 0 ? Dimension::Height : Dimension::Width;
    const int perLine = Count(fillsFirst, itemCount);
    for (int i = 0; i < itemCount; ++i) {
        const int place = dimension == fillsFirst ? i % perLine : i / perLine;
        Place(*items[i], dimension, start + pitch * static_cast<float>(place), pitch - gap);
    }
}

}  // namespace vantrel
