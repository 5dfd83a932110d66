#pragma once

#include <optional>

#include "engine/data/Fields.h"
#include "tools/bake/model/Shape.h"

namespace vantrel {

/// Casts rays at a copy of a shape's triangles, from either side.
class RayCaster {
public:
    struct Hit {
        float distance;
        Vec3 normal;  ///< Of the face.
    };

    explicit RayCaster(const Shape& shape);

    std::optional<Hit> Cast(const Ray& ray, float limit = 1000) const;

private:
    struct Face {
        Vec3 corner, side1, side2;
    };
    /// A leaf holds faces; any other branch is followed by its first child and points to its second.
    struct Branch {
        Bounds bounds;
        int firstFace = 0, faceCount = 0, secondChild = 0;
    };

    void Build(int first, int count);

    std::vector<Face> _faces;
    std::vector<Branch> _branches;
};

struct OcclusionSettings {
    float reach = 0.5f;           ///< Metres. What is further away does not darken.
    float strength = 0.8f;        ///< How dark a vertex gets that is shut in altogether.
    float lift = 0.004f;          ///< Metres off the surface that rays start. More ignores small crevices.
    std::optional<float> ground;  ///< The height of a floor that darkens too.

    void Describe(Fields& fields);
};

/// Lowers the openness of the vertices of `shape` where `occluders` hide the sky.
void BakeOcclusion(Shape& shape, const RayCaster& occluders, const OcclusionSettings& settings = {});

}  // namespace vantrel
