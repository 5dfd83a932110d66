/*
 * Keeps an index into a list of texts and shows the chosen text in the caption. A tap instantiates
 * the list template below the root canvas and hands it this drop-down; the list later reports the
 * choice through SetIndex. Disabling the drop-down takes its open list with it.
 */
#include "engine/ui/controls/Dropdown.h"

#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/DropdownList.h"

namespace vantrel {

REGISTER_TYPE(Dropdown);

void Dropdown::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("options", _options);
    fields("index", _index);
    fields("caption", caption);
    fields("list", list, Required);
    fields("onChange", onChange);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    SetIndexSilently(_index);
}

void Dropdown::SetIndex(int index) {
    const int before = _index;
    SetIndexSilently(index);
    // Compared after limiting, so asking for an index past the end while the last option is chosen
    // notifies nobody.
    if (_index == before) return;
    onChanged(_index);
    onChange(_index);
}

void Dropdown::SetIndexSilently(int index) {
    // With three options, 5 becomes 2. Without options min gives -1 and max then 0, so the order
    // of the two matters.
    _index = std::max(std::min(index, static_cast<int>(_options.size()) - 1), 0);
    if (caption) caption->SetText(SelectedText());
}

std::string Dropdown::SelectedText() const {
    return _index >= 0 && _index < std::ssize(_options) ? _options[_index] : std::string();
}

void Dropdown::OnTap(const PointerState&) {
    if (!IsUsable() || _options.empty() || _openList) return;
    _openList = Instantiate(list, Canvas::RootOf(GetNode())->GetNode());
    _openList->Get<DropdownList>()->Show(*this);
}

void Dropdown::OnEnable() {
    Control::OnEnable();
    SetIndexSilently(_index);
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    if (_openList) _openList->Destroy();
}

}  // namespace vantrel
