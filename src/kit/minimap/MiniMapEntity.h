#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace vantrel {

/// Something of the world that has an icon on the minimap.
class MiniMapEntity : public Component {
public:
    std::shared_ptr<Sprite> icon;
    Color color = Color::WHITE;
    Ref<Node> iconInstance;  ///< Empty until a minimap has made it.

    void Describe(Fields& fields) override;

    /// Switches its node and its icon.
    void SetShown(bool isShown);
};

}  // namespace vantrel
