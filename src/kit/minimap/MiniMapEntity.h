#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace vantrel {

class MiniMapIcon;
class Sprite;
class Template;

/// Something of the world that has an icon on the minimap while it is enabled.
class MiniMapEntity : public Component {
public:
    std::shared_ptr<Sprite> icon;
    Color color = Color::WHITE;
    int stars = -1;                        ///< How many of three are lit under the icon; -1 for no stars at all.
    bool staysInView = false;              ///< When it is too far away, its icon waits at the rim.
    std::shared_ptr<Template> iconPrefab;  ///< A `MiniMapIcon` to use instead of the map's.
    Ref<MiniMapIcon> iconInstance;         ///< Empty until a minimap has made it.

    static const std::vector<Ref<MiniMapEntity>>& Enabled() { return _enabled; }

    void Describe(Fields& fields) override;

    void SetShown(bool isShown) { GetNode().SetActive(isShown); }

private:
    void OnEnable() override { _enabled.emplace_back(this); }
    void OnDisable() override;
    void OnDestroy() override;

    static inline std::vector<Ref<MiniMapEntity>> _enabled;
};

}  // namespace vantrel
