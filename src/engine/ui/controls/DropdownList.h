#pragma once

#include "engine/ui/Widget.h"

namespace vantrel {

class Dropdown;
class ScrollView;

/// The open list of a `Dropdown`. It lies below the drop-down, or above it where there is more room.
class DropdownList : public Component {
public:
    Ref<Widget> panel;
    Ref<ScrollView> scroll;
    Ref<Node> item;  ///< Copied for each option: a `Toggle` with a `Label` below it.

    void Describe(Fields& fields) override;

    void Show(Dropdown& dropdown);
    void Close() { GetNode().Destroy(); }

private:
    void OnEnable() override;
    Widget& AddItem(Dropdown& dropdown, int index);
    void PlaceBeside(Widget& owner);
};

}  // namespace vantrel
