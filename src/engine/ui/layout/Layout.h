#pragma once

#include "engine/ui/Widget.h"

namespace vantrel {

/// Places the widgets of its node's children, first across and then down. A subclass overrides `Measure` and `Arrange`.
/// After changing a field from code, call the widget's `InvalidateLayout` or `RebuildLayout`.
class Layout : public Component, public Measurable {
public:
    Insets padding;
    Align align = Align::TopLeft;  ///< Of the children, where they leave room.

    void Describe(Fields& fields) override;

    Widget& GetWidget() const { return GetNode().GetOrAdd<Widget>(); }
    /// The children that are switched on, have a widget and do not float.
    std::vector<Ref<Widget>> Items() const;

    virtual void Arrange(Dimension dimension) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The widget's length less the padding.
    float Room(Dimension dimension) const;
    /// Where content of that length starts, from the left or the top, given the padding and the alignment.
    float StartOffset(Dimension dimension, float length) const;
    /// `start` counts from the left or the top.
    static void Place(Widget& item, Dimension dimension, float start, float length);
};

}  // namespace vantrel
