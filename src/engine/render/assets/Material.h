#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/render/assets/Shader.h"

namespace vantrel {

/// A shader with its inputs. Whoever holds the same pointer sees a change: `Copy` it to change it for one user.
///
///     type: Material
///     shader: shaders/Lit.glsl
///     values: {_Tint: "#C03020", _MainTex: textures/Brick.png}
///     keywords: [CUTOUT]
///     sides: Both
class Material : public Asset {
public:
    static inline const ShaderName MAIN_COLOR = "_Tint";
    static inline const ShaderName MAIN_TEXTURE = "_MainTex";
    /// Scale in x and y, offset in z and w.
    static inline const ShaderName MAIN_TILING = "_MainTex_ST";

    std::shared_ptr<Shader> shader;
    ShaderValues values;
    std::set<std::string> keywords;  ///< Each is defined as a macro in the shader.

    /// Where these are set they replace the shader's `DrawState`.
    std::optional<Blend> blend;
    std::optional<Sides> sides;
    std::optional<bool> testsDepth;
    std::optional<float> depthBias;
    std::optional<int> order;

    Material() = default;
    explicit Material(std::shared_ptr<Shader> drawnWith) : shader(std::move(drawnWith)) {}

    /// materials/`name`.yaml. Null, with the reason logged, when it cannot be loaded.
    static std::shared_ptr<Material> Named(std::string_view name);
    static bool Exists(std::string_view name);

    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    template <class T>
    void Set(ShaderName name, T&& value) {
        values.Set(name, std::forward<T>(value));
    }
    void SetKeyword(const std::string& keyword, bool isOn);

    /// These fall back on the shader's value, and then on zero.
    float GetFloat(ShaderName name) const { return GetVector(name).x; }
    Vec4 GetVector(ShaderName name) const;
    Color GetColor(ShaderName name) const;
    std::shared_ptr<Texture> GetTexture(ShaderName name) const;

    DrawState State() const;

    void Describe(Fields& fields) override;

private:
    const ShaderValues::Content* Find(ShaderName name) const;
};

}  // namespace vantrel
