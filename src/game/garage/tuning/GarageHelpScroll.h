#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace vantrel {

class Label;
class Layout;
class ScrollView;

/// A line of help that runs across its scroll view, over and over, except while a finger holds it.
class GarageHelpScroll : public Component, public DragHandler {
public:
    Ref<ScrollView> scroll;  ///< On the same node.
    Ref<Label> text;
    Ref<Layout> contentLayout;

    void Describe(Fields& fields) override;

    void SetupText(const std::string& help);

    void OnDragStarted(const PointerState&) override { _dragging = true; }
    void OnDragEnded(const PointerState&) override { _dragging = false; }

private:
    void OnEnable() override { _dragging = false; }
    void OnFrame() override;

    bool _dragging = false;
};

}  // namespace vantrel
