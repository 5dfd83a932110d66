#include "game/garage/tuning/GarageHelpScroll.h"

#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Layout.h"

namespace vantrel {

namespace {

constexpr float SPEED = 80;  ///< Units a second.

}  // namespace

REGISTER_TYPE(GarageHelpScroll);

void GarageHelpScroll::Describe(Fields& fields) {
    fields("scroll", scroll, Required);
    fields("text", text, Required);
    fields("contentLayout", contentLayout, Required);
}

void GarageHelpScroll::SetupText(const std::string& help) {
    text->SetText(help);
    // With a view's width of room at either end, the text comes in from one side and is gone before it starts over.
    const float viewWidth = scroll->Viewport().Width();
    contentLayout->padding.left = contentLayout->padding.right = std::ceil(viewWidth) + 10;
    contentLayout->GetWidget().RebuildLayout();
    if (const float width = scroll->content->Width(); width > 0) scroll->SetScrollX(viewWidth * 0.5f / width);
    text->GetNode().SetActive(false);
    text->GetNode().SetActive(true);
}

void GarageHelpScroll::OnFrame() {
    const float width = scroll->content->Width();
    if (_dragging || width <= 0) return;
    const float share = scroll->Scroll().x + SPEED / width * Time::Delta();
    scroll->SetScrollX(share >= 1 ? 0 : share);
}

}  // namespace vantrel
