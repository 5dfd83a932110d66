#include "engine/ui/drawing/CanvasMesh.h"

#include "engine/render/assets/Material.h"
#include "engine/render/assets/Mesh.h"
#include "engine/render/assets/Texture.h"
#include "engine/text/ShapeAtlas.h"

namespace vantrel {
namespace {

CanvasMesh::Part PartFor(const Painting::Run& run, bool isOnScreen) {
    const char* filling = run.usesAtlas ? "Shapes" : run.picture ? "Picture" : "Plain";
    CanvasMesh::Part part{Material::Named(fmt::format("interface/{}{}", isOnScreen ? "Screen" : "World", filling)), {}};
    if (run.usesAtlas) part.values.Set(Material::MAIN_TEXTURE, System::Get<ShapeAtlas>().GetTexture());
    if (run.picture) {
        static const ShaderName IS_PREMULTIPLIED = "_IsPremultiplied";
        part.values.Set(Material::MAIN_TEXTURE, run.picture);
        part.values.Set(IS_PREMULTIPLIED, dynamic_cast<RenderTarget*>(run.picture.get()) ? 1.f : 0.f);
    }
    return part;
}

/// How quickly a shape's opacity rises with the level of its distance field. On the screen that is known beforehand,
/// which keeps the shader short; in the world the shader finds it and this is only its limit.
float SharpnessOf(const Painting::Vertex& vertex, bool isOnScreen) {
    return 1 / std::max({isOnScreen ? vertex.slope : 0, vertex.blur, 0.005f});
}

}  // namespace

void CanvasMesh::Update(const Painting& painting, bool isOnScreen) {
    if (std::exchange(_version, painting.version) == painting.version) return;
    if (!mesh) mesh = std::make_shared<Mesh>();

    mesh->Clear();
    for (const Painting::Vertex& vertex : painting.vertices) {
        const Vec4 color = glm::clamp(vertex.color, 0.f, 1.f);
        mesh->positions.emplace_back(vertex.position, 0);
        mesh->colors.push_back({color.r, color.g, color.b, color.a});
        mesh->uvs.push_back(vertex.uv);
        mesh->uvs2.emplace_back(vertex.edge, SharpnessOf(vertex, isOnScreen));
    }

    parts.clear();
    mesh->parts.resize(painting.runs.size());
    auto first = painting.indices.begin();
    for (const Painting::Run& run : painting.runs) {
        const auto end = painting.indices.begin() + static_cast<std::ptrdiff_t>(run.end);
        mesh->parts[parts.size()].assign(std::exchange(first, end), end);
        parts.push_back(PartFor(run, isOnScreen));
    }
    mesh->MarkChanged();
}

}  // namespace vantrel
