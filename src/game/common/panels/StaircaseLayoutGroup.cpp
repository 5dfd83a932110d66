/*
 * Places items one after another in a column and shifts each right edge by a fixed step. Measuring
 * and arranging both take the width from the same walk over the edges, so they agree on it.
 */
#include "game/common/panels/StaircaseLayoutGroup.h"

namespace vantrel {

REGISTER_TYPE(StaircaseLayoutGroup);

void StaircaseLayoutGroup::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields("spacingY", spacingY);
    fields("offsetXPerItem", offsetXPerItem);
}

// With widths 100 and 40 and a step of 25, the right edges lie at 0 and 25 and the left ones at
// -100 and -15, which gives {-100, 25}, a width of 125.
std::pair<float, float> StaircaseLayoutGroup::Extents() const {
    float leftmost = 0, rightmost = 0, edge = 0;
    for (const Ref<Widget>& item : Items()) {
        leftmost = std::min(leftmost, edge - item->Preferred(Dimension::Width));
        rightmost = std::max(rightmost, edge);
        edge += offsetXPerItem;
    }
    return {leftmost, rightmost};
}

float StaircaseLayoutGroup::Measure(Dimension dimension) {
    if (dimension == Dimension::Width) {
        const auto [leftmost, rightmost] = Extents();
        return rightmost - leftmost + padding.Total().x;
    }
    float height = 0;
    for (const Ref<Widget>& item : Items()) height += item->Preferred(dimension) + spacingY;
    // The loop adds a gap after each item, so the last one is taken back, unless there was no
    // item.
    return (Items().empty() ? 0 : height - spacingY) + padding.Total().y;
}

void StaircaseLayoutGroup::Arrange(Dimension dimension) {
    const bool isAcross = dimension == Dimension::Width;
    const auto [leftmost, rightmost] = Extents();
    // Across, `place` is a right edge, so the first one lies `-leftmost` in from the block's left
    // side.
    float place =
        isAcross ? StartOffset(dimension, rightmost - leftmost) - leftmost : StartOffset(dimension, Measure(dimension));
    for (const Ref<Widget>& item : Items()) {
        const float length = item->Preferred(dimension);
        Place(*item, dimension, isAcross ? place - length : place, length);
        place += isAcross ? offsetXPerItem : length + spacingY;
    }
}

}  // namespace vantrel
