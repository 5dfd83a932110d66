/*
 * Fills an instantiated list with one row for each option of a drop-down, places the panel beside
 * it and scrolls to the current row. Choosing a row closes the list and sets the index on the
 * drop-down, while the back key closes it with no change.
 */
#include "engine/ui/controls/DropdownList.h"

#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"

namespace vantrel {

REGISTER_TYPE(DropdownList);

namespace {

constexpr float GAP = 8;
constexpr float SCREEN_MARGIN = 24;

}  // namespace

void DropdownList::Describe(Fields& fields) {
    fields("panel", panel, Required);
    fields("scroll", scroll, Required);
    fields("item", item, Required);
    fields.Method("Close", this, &DropdownList::Close);
}

void DropdownList::OnEnable() {
    Listen(Interface::onReadKeys, [this] {
        if (!Input::WasBackPressed()) return;
        Input::Consume(Key::Escape);
        Close();
    });
}

void DropdownList::Show(Dropdown& dropdown) {
    Ref<Widget> chosen;
    for (int i = 0; i < std::ssize(dropdown.Options()); ++i) {
        Widget& row = AddItem(dropdown, i);
        if (i == dropdown.Index()) chosen = row;
    }
    // The pattern row is hidden only once all rows have been copied from it.
    item->SetActive(false);
    PlaceBeside(dropdown.GetWidget());
    // Relies on a row having matched the index; Dropdown::OnTap opens no list without options.
    scroll->Reveal(*chosen);
}

Widget& DropdownList::AddItem(Dropdown& dropdown, int index) {
    Node& row = Instantiate(*item, item->Parent());
    row.InChildren<Label>()->SetText(dropdown.Options()[index]);
    Toggle& toggle = *row.Get<Toggle>();
    // Set before listening, so that marking the current row cannot trigger the listener that
    // closes the list.
    toggle.SetOn(index == dropdown.Index());
    Listen(toggle.onChanged, [this, owner = Ref<Dropdown>(dropdown), index] {
        Close();
        if (owner) owner->SetIndex(index);
    });
    return toggle.GetWidget();
}

void DropdownList::PlaceBeside(Widget& owner) {
    Widget& screen = *Get<Widget>();
    const Rect box{screen.ToLocal(owner.WorldRect().min), screen.ToLocal(owner.WorldRect().max)};
    const float roomBelow = box.min.y - screen.LocalRect().min.y - GAP - SCREEN_MARGIN;
    const float roomAbove = screen.LocalRect().max.y - box.max.y - GAP - SCREEN_MARGIN;
    const float wanted = scroll->content->Preferred(Dimension::Height);
    // If 300 is wanted with 200 below and 250 above, the panel goes above at a height of 250 and
    // the rest is scrolled to.
    const bool isBelow = wanted <= roomBelow || roomBelow >= roomAbove;

    // The pivot sits on the edge that faces the drop-down, so the panel's height extends away from
    // it.
    panel->SetPivot({0.5f, isBelow ? 1 : 0});
    panel->SetSize({box.Width(), std::min(wanted, isBelow ? roomBelow : roomAbove)});
    panel->GetNode().SetLocalPosition({box.Center().x, isBelow ? box.min.y - GAP : box.max.y + GAP, 0});
}

}  // namespace vantrel
