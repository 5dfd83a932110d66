#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Pop-ups that would cover one another ask here, and wait their turn.
class CanvasSharedPanel : public Component {
public:
    std::string description;
    std::vector<Ref<Node>> panels;

    void Describe(Fields& fields) override;
    bool IsPanelBeingUsed() const;
};

}  // namespace vantrel
