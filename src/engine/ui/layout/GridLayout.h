#pragma once

#include "engine/ui/layout/Layout.h"

namespace vantrel {

/// Cells of one size, row by row. With `rows` it fills column by column instead, for a list that scrolls sideways.
class GridLayout : public Layout {
public:
    Vec2 cell{160};  ///< A side of 0 shares the room among the given `columns` or `rows`.
    Vec2 spacing;
    int columns = 0;  ///< With neither these nor `rows`, as many as fit.
    int rows = 0;

    void Describe(Fields& fields) override;
    float Measure(Dimension dimension) override;
    void Arrange(Dimension dimension) override;

private:
    /// Of columns or of rows.
    int Count(Dimension dimension, int itemCount) const;
};

}  // namespace vantrel
