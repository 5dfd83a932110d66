#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace vantrel {

class Label;
class MeshRenderer;

/// Something that a `RendererGroup` fades.
class RendererGroupBase : public Component {
public:
    virtual void SetAlpha(float alpha) = 0;
};

/// Fades the mesh on its node through a value of its material.
class RendererGroupMesh : public RendererGroupBase {
public:
    enum class PropertyType { Float, Color };

    bool makeMaterialCopy = true;  ///< Without a copy, everything that shares the material fades.
    PropertyType shaderPropertyType = PropertyType::Float;
    std::string shaderPropertyKey = "_Transparency";

    void Describe(Fields& fields) override;
    void SetAlpha(float alpha) override;

private:
    void OnCreate() override;

    Ref<MeshRenderer> _meshRenderer;
};

/// Fades the label on its node.
class RendererGroupRichText : public RendererGroupBase {
public:
    void SetAlpha(float alpha) override;

private:
    void OnCreate() override;

    Ref<Label> _text;
};

/// Fades things of the world together.
class RendererGroup : public Component {
public:
    std::vector<Ref<RendererGroupBase>> renderers;
    float alpha = 1;  ///< Written directly, it reaches them with the next frame.

    void Describe(Fields& fields) override;

    void SetAlpha(float newAlpha);

private:
    void OnStart() override { SetAlpha(alpha); }
    void OnFrame() override;

    float _lastAlpha = -1;
};

}  // namespace vantrel
