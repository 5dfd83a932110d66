/*
 * Shows a lamp as up to two child quads, whose look comes from a material picked by colour and
 * from values set on each renderer. `UpdateResources` tidies the children and rebuilds `_quads`,
 * which lists only the quads being shown. `OnLateFrame` then sends the current fields to those
 * quads, so a change of intensity, scale, offset or decay needs no further call.
 */
#include "game/world/lights/BillboardLight.h"

#include "engine/content/Assets.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/assets/Texture.h"
#include "engine/scene/Template.h"

namespace vantrel {

REGISTER_TYPE(BillboardLight);

namespace {

constexpr const char* GLOW = "Glow";
constexpr const char* LENS_FLARE = "Lens flare";

const ShaderName OFFSET_FORWARD = "_OffsetForward";
const ShaderName INTENSITY = "_Intensity";
const ShaderName SCALE_X = "_ScaleX";
const ShaderName SCALE_Y = "_ScaleY";
const ShaderName START_DECAY = "_StartDecayAtAngle";
const ShaderName END_DECAY = "_EndDecayAtAngle";

struct Colors {
    std::string glow;
    std::string lensFlare;
};

// Gives the colour part of the two material names. Some types borrow another's flare: Orange uses
// `BillboardLightOrangeGlow` with `BillboardLightYellowLensFlare`. A type without a case here
// comes out white.
Colors ColorsOf(BillboardLight::LightType type) {
    using enum BillboardLight::LightType;
    switch (type) {
        case WhiteYellowed: return {"WhiteYellowed", "WhiteYellowed"};
        case Red: return {"Red", "Red"};
        case RedLed: return {"RedLed", "Red"};
        case Yellow: return {"Yellow", "Yellow"};
        case Blue: return {"Blue", "White"};
        case Green: return {"Green", "Green"};
        case Orange: return {"Orange", "Yellow"};
        default: return {"White", "White"};
    }
}

// The division is between integers, so the ratio is whole and at least 1: 512x256 gives 2, 300x200
// gives 1, and 256x512 gives 0, raised to 1. A material without a texture counts as square.
float AspectOf(const Material& material) {
    const std::shared_ptr<Texture> texture = material.GetTexture(Material::MAIN_TEXTURE);
    const int wholeRatio = texture ? texture->Size().x / std::max(texture->Size().y, 1) : 1;
    return static_cast<float>(std::max(wholeRatio, 1));
}

}  // namespace

void BillboardLight::Describe(Fields& fields) {
    fields("lightType", lightType);
    fields("glow", glow);
    fields("scale", scale);
    fields("lensFlare", lensFlare);
    fields("offset", offset);
    fields("intensity", intensity);
    fields("applyAngleDecay", applyAngleDecay);
    fields("startDecayAtAngle", startDecayAtAngle);
    fields("endDecayAtAngle", endDecayAtAngle);
}

void BillboardLight::UpdateResources(bool force) {
    RemoveStrayChildren(!force);
    _quads.clear();
    const Colors colors = ColorsOf(lightType);
    SetUpQuad(GLOW, glow, "BillboardLight" + colors.glow + "Glow");
    SetUpQuad(LENS_FLARE, lensFlare, "BillboardLight" + colors.lensFlare + "LensFlare");
}

void BillboardLight::OnLateFrame() {
    for (const LightInfo& quad : _quads) UpdateQuad(quad);
}

// Compares nodes and not names, so a second child that is also called "Glow" is removed as a
// stray. Without `keepsQuads` every child goes, and `SetUpQuad` makes the needed ones again.
void BillboardLight::RemoveStrayChildren(bool keepsQuads) {
    for (const Ref<Node>& child : GetNode().Children()) {
        const bool isQuad = child == GetNode().Find(GLOW) || child == GetNode().Find(LENS_FLARE);
        if (!isQuad || !keepsQuads) child->DestroyNow();
    }
}

// A quad that is turned off is kept but inactive, ready for reuse, and one that was never shown is
// not created. Only a shown quad enters `_quads`.
void BillboardLight::SetUpQuad(const std::string& name, bool isShown, const std::string& materialName) {
    Ref<Node> node = GetNode().Find(name);
    if (!node && isShown) node = CreateChildQuad(name);
    if (!node) return;
    node->SetActive(isShown);
    node->SetLayer(GetNode().Layer());
    if (!isShown) return;

    LightInfo& quad = _quads.emplace_back(LightInfo{node->Get<MeshRenderer>()});
    const std::string path = "lights/" + materialName;
    if (const std::shared_ptr<Material> material = Material::Exists(path) ? Material::Named(path) : nullptr) {
        quad.renderer->SetMaterial(material);
        quad.aspect = AspectOf(*material);
    } else {
        // The quad stays in use with the material it already has and an aspect of 1.
        Log::Error("Can't find material '{}'.mat'", materialName);
    }
    UpdateQuad(quad);
}

Node& BillboardLight::CreateChildQuad(const std::string& name) {
    Node& quad = Instantiate(Assets::Require<Template>("templates/LightQuad.yaml"), GetNode());
    quad.SetName(name);
    return quad;
}

void BillboardLight::UpdateQuad(const LightInfo& quad) const {
    // Set on the renderer and not on the material, so lamps that share a material can differ.
    ShaderValues& values = quad.renderer->overrides;
    values.Set(OFFSET_FORWARD, offset);
    values.Set(INTENSITY, intensity);
    // Only the width takes the aspect: a scale of 2 with an aspect of 3 gives 6 by 2.
    values.Set(SCALE_X, quad.aspect * scale);
    values.Set(SCALE_Y, scale);
    // Without decay the fade is pushed to almost directly behind the lamp, so it looks equally
    // bright from nearly everywhere.
    values.Set(START_DECAY, applyAngleDecay ? startDecayAtAngle : 179.f);
    values.Set(END_DECAY, applyAngleDecay ? endDecayAtAngle : 179.9f);
}

}  // namespace vantrel
