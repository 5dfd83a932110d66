#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/Control.h"

namespace vantrel {

class Label;
class Template;

/// One choice out of a list that opens over everything else.
class Dropdown : public Control, public TapHandler {
public:
    Event<int> onChanged;
    Calls onChange;

    Ref<Label> caption;
    std::shared_ptr<Template> list;  ///< Has a `DropdownList` at its top.

    void Describe(Fields& fields) override;

    const std::vector<std::string>& Options() const { return _options; }
    /// Keeps the index if it still exists, and never notifies.
    void SetOptions(std::vector<std::string> options);

    int Index() const { return _index; }
    /// Limits the index, and notifies when it changes.
    void SetIndex(int index);
    void SetIndexSilently(int index);
    /// Empty without options.
    std::string SelectedText() const;

    void OnTap(const PointerState& pointer) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<std::string> _options;
    int _index = 0;
    Ref<Node> _openList;
};

}  // namespace vantrel
