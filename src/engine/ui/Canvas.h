#pragma once

#include <memory>
#include <optional>

#include "engine/ui/Widget.h"

namespace vantrel {

class CanvasMesh;
class Composition;

/// The top of a tree of widgets. Disabling it hides the tree and takes it out of reach without deactivating anything.
///
/// On the screen it is scaled so that `REFERENCE_SIZE` just fits, and is larger than that one way or the other. One
/// inside another is a part of that one, unless it has an `order` of its own.
class Canvas : public Component {
public:
    static constexpr Vec2 REFERENCE_SIZE{1920, 1080};

    /// A `World` canvas stands where its node does, reads from behind (looking along +z) and takes no touches.
    enum class Space { Screen, World };

    Space space = Space::Screen;
    std::optional<int> order;  ///< Higher ones cover lower ones, and later ones their equals.

    Canvas();
    ~Canvas() override;

    void Describe(Fields& fields) override;

    /// The outermost canvas above the node, active or not.
    static Ref<Canvas> RootOf(const Node& node);

    Widget& GetWidget() const { return GetNode().GetOrAdd<Widget>(); }
    /// Pixels to a unit, on the screen.
    static float ScreenScale();

    /// Whether it is drawn by itself rather than as a part of another.
    bool IsLayer() const;
    bool IsOnScreen() const { return RootOf(GetNode())->space == Space::Screen; }
    /// Running, like every canvas above it.
    bool IsShown() const;
    Composition& GetComposition() const { return *_composition; }
    const CanvasMesh& UpdateMesh();

private:
    friend class Interface;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void FitScreen();

    std::unique_ptr<Composition> _composition;
    std::unique_ptr<CanvasMesh> _mesh;
};

}  // namespace vantrel
