#pragma once

#include <memory>
#include <vector>

#include "engine/render/frame/DrawList.h"
#include "engine/render/terrain/HeightField.h"
#include "engine/scene/Template.h"

namespace vantrel {

class DetailLevels;
class MeshRenderer;

/// The trees of a terrain, sorted into cells. They have no nodes: the renderers of their templates are drawn in place.
class Forest {
public:
    /// Trees of a kind that is not in the list are logged and left out.
    Forest(const HeightField& field, std::vector<std::shared_ptr<Template>> kinds);

    /// `origin` is the field's corner in the world.
    void Collect(DrawList& list, Vec3 origin, float maxDistance) const;

private:
    struct Piece {
        Ref<MeshRenderer> renderer;
        Mat4 matrix;
        uint32_t levels;  ///< A bit for each level that shows it; none when it is always shown.
    };
    struct Kind {
        std::vector<Piece> pieces;
        Ref<DetailLevels> detailLevels;
        Bounds bounds;
        float size = 0;
    };
    struct Tree {
        Mat4 matrix;
        Bounds bounds;
        float size;
        Color tint;
        int kind;
    };
    struct Cell {
        Bounds bounds;
        std::vector<Tree> trees;
    };

    static Kind DescribeKind(const Node& root);
    void CollectTree(DrawList& list, const Tree& tree, Vec3 origin, float maxDistance) const;

    std::vector<std::shared_ptr<Template>> _templates;
    std::vector<Kind> _kinds;
    std::vector<Cell> _cells;
};

}  // namespace vantrel
