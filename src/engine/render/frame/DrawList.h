#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/frame/View.h"

namespace vantrel {

class Material;
class Mesh;
class Renderer;
class ShaderValues;

/// One part of a mesh with one material. It borrows what it points to.
struct DrawItem {
    const Mesh* mesh = nullptr;
    int part = 0;
    const Material* material = nullptr;
    const ShaderValues* overrides = nullptr;
    Mat4 matrix;
    /// When there are any, it is drawn once for each of these instead.
    std::span<const Mat4> instances;
    Color tint = Color::WHITE;
    /// In the world. Blended items are sorted by its centre; those with the same one keep their order.
    Bounds bounds;
    bool receivesShadows = true;
    bool isTwoSided = false;

    bool IsLit() const;
    /// Whether the two can be instances of one draw.
    bool CanJoin(const DrawItem& other) const;
};

/// What the renderers give one view to draw.
class DrawList {
public:
    enum class Purpose {
        Picture,
        Shadows,  ///< The view then has the camera's position and the sun's planes.
        Command,  ///< One renderer was asked for by name.
    };

    std::vector<DrawItem> items;

    DrawList(const View& view, Purpose purpose) : _view(view), _purpose(purpose) {}

    /// Takes the place of every renderer's own materials.
    void UseMaterial(const Material* material) { _material = material; }

    const View& GetView() const { return _view; }
    Purpose GetPurpose() const { return _purpose; }

    /// Adds each part of `mesh` with the renderer's material for it, and with its overrides, tint and shadow settings.
    /// Returns the new items.
    std::span<DrawItem> Add(const Renderer& renderer, const Mesh& mesh, const Mat4& matrix, const Bounds& bounds);

    /// Puts the opaque items first, near to far with like ones together, and the blended ones after them, far to near.
    /// Returns the number of opaque ones.
    size_t Sort();

private:
    const View& _view;
    Purpose _purpose;
    const Material* _material = nullptr;
};

}  // namespace vantrel
