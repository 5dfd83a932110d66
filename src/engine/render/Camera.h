#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace vantrel {

class CommandList;
class RenderTarget;
class Shader;

/// Everything that says what a camera sees and how. Assigning it copies one camera's settings to another.
struct CameraSettings {
    enum class Clearing { Sky, Color, Depth, Nothing };

    float fieldOfView = 60;  ///< Degrees from bottom to top.
    bool isOrthographic = false;
    float halfHeight = 5;  ///< Metres, when orthographic.
    float nearClip = 0.3f;
    float farClip = 1500;
    float aspect = 0;  ///< Width over height; 0 follows the target.

    float depth = 0;  ///< Cameras with lower ones are drawn first.
    LayerSet layers = LayerSet::All();
    /// Metres beyond which the renderers of each layer are left out; 0 for no limit.
    std::array<float, Layers::COUNT> cullDistances{};
    Clearing clearing = Clearing::Sky;
    Color background = Color::BLACK;
    bool drawsShadows = true;

    std::shared_ptr<RenderTarget> target;  ///< Null for the screen.
    /// Draws everything opaque in place of its own shader, and leaves out the rest.
    std::shared_ptr<Shader> replacementShader;
};

/// Draws the scene from its node, looking along +z, in every frame while it is enabled.
class Camera : public Component, public CameraSettings {
public:
    enum class Stage { BeforeScene, AfterScene };

    /// Raised in this order around each drawing, and so not in frames that are not shown. The first may still change
    /// what is seen, the second the target; the third may blit.
    Event<> onBeforeCulling, onBeforeDrawing, onAfterDrawing;

    bool isMain = false;

    /// The first enabled camera with `isMain`.
    static Ref<Camera> Main();

    CameraSettings& Settings() { return *this; }
    /// Draws now, enabled or not. It is meant for a camera with a target.
    void Render();

    /// Lists run in the order in which they were added, each time the camera draws, until they are removed. What they
    /// draw into a target of their own is kept even when the frame is not shown.
    void AddCommands(Stage stage, std::shared_ptr<const CommandList> list);
    void RemoveAllCommands() { _commands.clear(); }

    /// Whether there was anything in view, the sky included, the last time that it drew.
    bool SawAnything() const { return _sawAnything; }

    Int2 PixelSize() const;
    float Aspect() const;
    /// From the world to the camera's own space, whatever the node's scale.
    Mat4 ViewMatrix() const;
    /// From there to clip space, the same for the screen and for a target.
    Mat4 ProjectionMatrix() const;

    /// x and y from 0 to 1 across the view, from the bottom left; z in metres ahead of the camera.
    Vec3 WorldToView(Vec3 point) const { return Projection().ToView(point); }
    /// The same with x and y in pixels.
    Vec3 WorldToScreen(Vec3 point) const { return Projection().ToScreen(point); }
    /// The matrices worked out once, for placing many points while the camera stays where it is.
    struct Projector {
        Mat4 view, projection;
        Vec2 pixels;

        Vec3 ToView(Vec3 point) const;
        Vec3 ToScreen(Vec3 point) const { return ToView(point) * Vec3(pixels, 1); }
    };
    Projector Projection() const;
    /// It starts on the near plane.
    Ray RayThroughView(Vec2 place) const;
    Ray RayThroughScreen(Vec2 pixel) const { return RayThroughView(pixel / Vec2(PixelSize())); }
    /// Whether the box may lie within the view.
    bool Sees(const Bounds& bounds) const;

    void Describe(Fields& fields) override;

private:
    friend class RenderSystem;

    void OnEnable() override;
    void OnDisable() override;

    std::vector<std::pair<Stage, std::shared_ptr<const CommandList>>> _commands;
    bool _sawAnything = false;
};

}  // namespace vantrel
