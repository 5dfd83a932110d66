#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/render/assets/Material.h"

namespace vantrel {

class Mesh;
class Renderer;
class RenderTarget;

/// Drawing that is written down to be done later, in order: by a camera, or over the finished screen. Materials and
/// meshes are read when it runs.
class CommandList {
public:
    /// Makes `target` the one that the following commands draw into; null is the screen. A list starts with its
    /// camera's.
    void SetTarget(std::shared_ptr<RenderTarget> target);
    /// Clears the colour and the depth.
    void Clear(Color color);
    /// Draws every part of a renderer, enabled or not, with `material`, or else with its own materials. `matrix`
    /// is applied on top of its place in the world.
    void DrawRenderer(Ref<Renderer> renderer, std::shared_ptr<Material> material = nullptr, const Mat4& matrix = {});
    void DrawMesh(std::shared_ptr<const Mesh> mesh, int part, std::shared_ptr<Material> material,
                  const Mat4& matrix = {}, ShaderValues overrides = {});
    /// Covers `destination` with `source`, through `material` if there is one, which gets it as its main texture.
    /// `destination` is the target from then on.
    void Blit(std::shared_ptr<Texture> source, std::shared_ptr<RenderTarget> destination,
              std::shared_ptr<Material> material = nullptr);

private:
    friend class CommandRecorder;

    struct TargetCommand {
        std::shared_ptr<RenderTarget> target;
    };
    struct ClearCommand {
        Color color;
    };
    struct RendererCommand {
        Ref<Renderer> renderer;
        std::shared_ptr<Material> material;
        Mat4 matrix;
    };
    struct MeshCommand {
        std::shared_ptr<const Mesh> mesh;
        int part;
        std::shared_ptr<Material> material;
        Mat4 matrix;
        ShaderValues overrides;
    };
    struct BlitCommand {
        std::shared_ptr<Material> material;
        ShaderValues source;
    };

    std::vector<std::variant<TargetCommand, ClearCommand, RendererCommand, MeshCommand, BlitCommand>> _commands;
};

}  // namespace vantrel
