#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantrel {

class MeshRenderer;

/// A lamp seen as a glow and a lens flare that face the camera. It shines along its node's +z, and owns its children.
class BillboardLight : public Component {
public:
    enum class LightType {
        White = 0,
        WhiteYellowed = 5,
        Red = 10,
        RedLed = 11,
        Yellow = 20,
        Blue = 30,
        Green = 40,
        Orange = 50,
    };

    LightType lightType = LightType::Red;
    bool glow = true;
    float scale = 1;  ///< Metres across.
    bool lensFlare = false;
    float offset = 0.5f;  ///< Metres towards the viewer, to clear what the lamp is set in.
    float intensity = 1;
    bool applyAngleDecay = true;
    float startDecayAtAngle = 45;  ///< Degrees off its axis.
    float endDecayAtAngle = 90;

    void Describe(Fields& fields) override;

    /// Call it after changing the type, `glow` or `lensFlare`. With `force` the quads are made anew.
    void UpdateResources(bool force);

private:
    struct LightInfo {
        Ref<MeshRenderer> renderer;
        float aspect = 1;  ///< Width over height.
    };

    void OnStart() override { UpdateResources(true); }
    void OnLateFrame() override;
    void RemoveStrayChildren(bool keepsQuads);
    void SetUpQuad(const std::string& name, bool isShown, const std::string& materialName);
    Node& CreateChildQuad(const std::string& name);
    void UpdateQuad(const LightInfo& quad) const;

    std::vector<LightInfo> _quads;
};

}  // namespace vantrel
