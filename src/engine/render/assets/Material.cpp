/*
 * Looks up a material's inputs and draw state, letting its own settings win over those of its
 * shader. The typed getters all go through one search that tries the material first and the shader
 * second, at the time of the call, so a later change to the shader's defaults shows through
 * wherever the material has no entry.
 */
#include "engine/render/assets/Material.h"

#include "engine/content/Assets.h"
#include "engine/content/ContentFiles.h"

namespace vantrel {
namespace {

std::string PathOf(std::string_view name) {
    return fmt::format("materials/{}.yaml", name);
}

}  // namespace

REGISTER_TYPE(Material);

std::shared_ptr<Material> Material::Named(std::string_view name) {
    return Assets::Load<Material>(PathOf(name));
}

bool Material::Exists(std::string_view name) {
    return ContentFiles::Exists(PathOf(name));
}

void Material::SetKeyword(const std::string& keyword, bool isOn) {
    if (isOn) {
        keywords.insert(keyword);
    } else {
        keywords.erase(keyword);
    }
}

// An entry of the material hides the shader's even when it holds another kind of content. Null
// means that neither has the name, or that there is no shader to ask.
const ShaderValues::Content* Material::Find(ShaderName name) const {
    const ShaderValues::Content* content = values.Find(name);
    return content || !shader ? content : shader->values.Find(name);
}

Vec4 Material::GetVector(ShaderName name) const {
    // `std::get_if` gives null for a null pointer as well as for another kind of content, so a
    // missing name and a texture under this name both end as zero.
    const Vec4* vector = std::get_if<Vec4>(Find(name));
    return vector ? *vector : Vec4();
}

Color Material::GetColor(ShaderName name) const {
    const Vec4 vector = GetVector(name);
    return {vector.x, vector.y, vector.z, vector.w};
}

std::shared_ptr<Texture> Material::GetTexture(ShaderName name) const {
    const auto* texture = std::get_if<std::shared_ptr<Texture>>(Find(name));
    return texture ? *texture : nullptr;
}

DrawState Material::State() const {
    // Each setting falls back by itself: a material that sets just `sides` still takes blend,
    // depth test, bias and order from the shader.
    const DrawState base = shader ? shader->state : DrawState();
    return {blend.value_or(base.blend), sides.value_or(base.sides), testsDepth.value_or(base.testsDepth),
            depthBias.value_or(base.depthBias), order.value_or(base.order)};
}

void Material::Describe(Fields& fields) {
    fields("shader", shader, Required);
    fields("values", values);
    fields("keywords", keywords);
    fields("blend", blend);
    fields("sides", sides);
    fields("testsDepth", testsDepth);
    fields("depthBias", depthBias);
    fields("order", order);
}

}  // namespace vantrel
