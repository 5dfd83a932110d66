/*
 * Lines children up in one direction and sizes them on their own in the other. Along the line,
 * preferred lengths are added up and the difference from the room is shared out before anything is
 * placed.
 */
#include "engine/ui/layout/StackLayout.h"

namespace vantrel {

REGISTER_TYPE(RowLayout);
REGISTER_TYPE(ColumnLayout);

void StackLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields("spacing", spacing);
}

float StackLayout::Measure(Dimension dimension) {
    const std::vector<Ref<Widget>> items = Items();
    // Starting one spacing below 0 cancels the one added before the first item: three of 100 with
    // a spacing of 10 make 320.
    float length = dimension == _direction && !items.empty() ? -spacing : 0;
    for (const Ref<Widget>& item : items) {
        const float preferred = item->Preferred(dimension);
        length = dimension == _direction ? length + spacing + preferred : std::max(length, preferred);
    }
    return length + Along(padding.Total(), dimension);
}

void StackLayout::Arrange(Dimension dimension) {
    if (dimension == _direction) {
        ArrangeAlong();
    } else {
        ArrangeAcross(dimension);
    }
}

void StackLayout::ArrangeAlong() {
    const std::vector<Ref<Widget>> items = Items();
    std::vector<float> lengths;
    float total = -spacing;
    for (const Ref<Widget>& item : items) total += spacing + lengths.emplace_back(item->Preferred(_direction));

    const float spare = Room(_direction) - total;
    std::vector<float> weights;
    for (size_t i = 0; i < items.size(); ++i) {
        // Spare room is shared by `grow`. A shortage is shared by length among the items that
        // stretch, and in a column they also need a `grow` above 0.
        const bool givesWay = items[i]->Stretches(_direction) && (_direction == Dimension::Width || items[i]->grow > 0);
        weights.push_back(spare >= 0 ? items[i]->grow : givesWay ? lengths[i] : 0);
    }
    if (const float weight = std::reduce(weights.begin(), weights.end()); weight > 0) {
        // The limit keeps lengths from going below 0. Lengths of 100 and 300 that both give way
        // become 75 and 225 when 100 is missing; when 500 is missing they end at 0 and the rest
        // overflows.
        const float change = spare >= 0 ? spare : std::max(spare, -weight);
        for (size_t i = 0; i < items.size(); ++i) lengths[i] += change * weights[i] / weight;
        total += change;
    }

    float start = StartOffset(_direction, total);
    for (size_t i = 0; i < items.size(); ++i) {
        Place(*items[i], _direction, start, lengths[i]);
        start += lengths[i] + spacing;
    }
}

void StackLayout::ArrangeAcross(Dimension dimension) {
    for (const Ref<Widget>& item : Items()) {
        const float length = item->Stretches(dimension) ? Room(dimension) : item->Preferred(dimension);
        Place(*item, dimension, StartOffset(dimension, length), length);
    }
}

}  // namespace vantrel
