#pragma once

#include <memory>
#include <span>

#include "engine/core/Event.h"
#include "engine/render/assets/Image.h"

namespace vantrel {

class CommandList;
class Material;
class Mesh;
class RenderTarget;
class ShaderValues;
class Texture;

/// What belongs to the picture as a whole.
class Rendering {
public:
    struct Statistics {
        int triangles = 0;
        int draws = 0;
        int shadowTriangles = 0;  ///< On top of the others.
        int shadowDraws = 0;
    };

    /// Raised whenever the screen is about to be drawn, before the cameras. What only places things for the picture
    /// belongs here, so that a frame that draws nothing does none of it.
    static inline Event<> onBeforeDraw;
    /// Raised after the cameras whenever the screen is drawn. What is added to the list is drawn over their picture in
    /// that order, in pixels from the bottom left, with no depth test.
    static inline Event<CommandList&> onDrawOverlay;

    /// Seen by every shader, unless its material has a value of the same name.
    static ShaderValues& Globals();

    /// Samples for each pixel of the screen. Up to 1 is off.
    static void SetAntiAliasing(int samples);
    static int AntiAliasing();

    /// As `CommandList::Blit`, at once. A null destination is the screen.
    static void Blit(std::shared_ptr<Texture> source, std::shared_ptr<RenderTarget> destination,
                     std::shared_ptr<Material> material = nullptr);

    /// Has the cameras draw the first part of the mesh once for each matrix, in this frame only, without casting
    /// shadows.
    static void DrawInstances(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material,
                              std::span<const Mat4> matrices, int layer = 0);
    /// The same without a copy: the matrices must stay as they are while `owner` lives, which is until the frame ends.
    static void DrawInstances(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material,
                              std::span<const Mat4> matrices, std::shared_ptr<const void> owner, int layer = 0);

    /// For this frame only: something opaque, such as a loading screen, covers the whole screen. Nothing is then drawn
    /// beneath the overlay, apart from what cameras' command lists draw elsewhere, and `onBeforeDraw` is not raised.
    static void CoverScreen();
    /// Whether something covers the screen in this frame, which is until the next one begins.
    static bool IsScreenCovered();

    /// Draws the screen as it is now, with the overlay, and returns it instead of showing it.
    static Image CaptureScreen();
    /// Of the last time that the screen was drawn.
    static Statistics LastStatistics();
};

}  // namespace vantrel
