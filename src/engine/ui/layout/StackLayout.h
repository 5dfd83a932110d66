#pragma once

#include "engine/ui/layout/Layout.h"

namespace vantrel {

/// One child after another. Each gets its preferred length and its share of what is left; across, one without a size
/// of its own is stretched.
class StackLayout : public Layout {
public:
    float spacing = 0;

    void Describe(Fields& fields) override;
    float Measure(Dimension dimension) override;
    void Arrange(Dimension dimension) override;

protected:
    explicit StackLayout(Dimension direction) : _direction(direction) {}

private:
    void ArrangeAlong();
    void ArrangeAcross(Dimension dimension);

    Dimension _direction;
};

/// From the left. When the row is too short, the children without a width of their own give way.
class RowLayout : public StackLayout {
public:
    RowLayout() : StackLayout(Dimension::Width) { align = Align::Left; }
};

/// From the top.
class ColumnLayout : public StackLayout {
public:
    ColumnLayout() : StackLayout(Dimension::Height) { align = Align::Top; }
};

}  // namespace vantrel
