#pragma once

#include "engine/ui/layout/Layout.h"

namespace vantrel {

/// A column whose items' right edges step sideways.
class StaircaseLayoutGroup : public Layout {
public:
    float spacingY = 10;
    float offsetXPerItem = 25;

    void Describe(Fields& fields) override;
    float Measure(Dimension dimension) override;
    void Arrange(Dimension dimension) override;

private:
    /// The leftmost and the rightmost edge, counted from the first item's right edge.
    std::pair<float, float> Extents() const;
};

}  // namespace vantrel
