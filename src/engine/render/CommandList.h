#pragma once

#include <memory>
#include <optional>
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
    /// Draws every part of a renderer, enabled or not, with `material`, or else with its own materials.
    void DrawRenderer(Ref<Renderer> renderer, std::shared_ptr<Material> material = nullptr, const Mat4& matrix = {});
    void DrawMesh(std::shared_ptr<const Mesh> mesh, int part, std::shared_ptr<Material> material,
                  const Mat4& matrix = {}, ShaderValues overrides = {});
    /// Covers `destination` with `source`, through `material` if there is one, which gets it as its main texture.
    /// `destination` is the target from then on.
    void Blit(std::shared_ptr<Texture> source, std::shared_ptr<RenderTarget> destination,
              std::shared_ptr<Material> material = nullptr);

    /// Confines the following draws to a rectangle, in pixels of the target.
    void SetScissor(std::optional<Rect> pixels) { _clip.scissor = pixels; }

    /// Masks of any shape nest. Draws in `Add` mode show nothing but deepen the mask, from `depth`, wherever their
    /// shader does not discard; the same draws in `Remove` mode, with `depth` one more, undo that. Draws in `Inside`
    /// mode show only where the mask has that depth. The target needs a depth plane.
    enum class MaskMode { Off, Add, Inside, Remove };
    void SetMask(MaskMode mode, int depth = 0) { _clip.maskMode = mode, _clip.maskDepth = depth; }

    struct Clip {
        std::optional<Rect> scissor;
        MaskMode maskMode = MaskMode::Off;
        int maskDepth = 0;

        bool operator==(const Clip&) const = default;
    };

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
        Clip clip;
    };
    struct MeshCommand {
        std::shared_ptr<const Mesh> mesh;
        int part;
        std::shared_ptr<Material> material;
        Mat4 matrix;
        ShaderValues overrides;
        Clip clip;
    };
    struct BlitCommand {
        std::shared_ptr<Texture> source;
        std::shared_ptr<Material> material;
    };

    std::vector<std::variant<TargetCommand, ClearCommand, RendererCommand, MeshCommand, BlitCommand>> _commands;
    Clip _clip;
};

}  // namespace vantrel
