#pragma once

#include <memory>
#include <string>

#include "engine/render/assets/GpuSlot.h"
#include "engine/render/assets/ShaderValues.h"

namespace vantrel {

enum class Blend { Opaque, Alpha, Premultiplied, Additive, Multiply };
enum class Sides { Front, Back, Both };

/// How triangles reach the target. Blended ones write no depth, and are drawn after the opaque ones, far to near.
struct DrawState {
    Blend blend = Blend::Opaque;
    Sides sides = Sides::Front;
    bool testsDepth = true;
    /// Pulls towards the camera, for what lies flat on something else. Road markings use 1, skid marks 2.
    float depthBias = 0;
    /// Lower ones are drawn first, among the opaque and among the blended, whatever their distance.
    int order = 0;

    void Describe(Fields& fields);
    bool operator==(const DrawState&) const = default;
};

/// A .glsl file under shaders/, holding both stages. docs/rendering.md says how one is written.
class Shader : public Asset {
public:
    DrawState state;      ///< What its materials start with.
    ShaderValues values;  ///< For the uniforms that nobody sets.
    bool isLit = false;   ///< Casts and receives the sun's shadows.
    /// Its vertex stage reads the mesh only through `WorldPosition`, `WorldNormal`, `VertexColor` and, for a material
    /// without a `_Sway`, `SwayedPosition`, so that meshes can be moved into the world and drawn as one.
    bool isJoinable = false;
    std::string source;  ///< With its includes. Empty when the file could not be read.

    /// What cannot be loaded or compiled is logged and drawn in magenta.
    static std::shared_ptr<Shader> Load(const std::string& path);
    /// shaders/`name`.glsl.
    static std::shared_ptr<Shader> Named(std::string_view name);

    void Describe(Fields& fields) override;

    GpuSlot gpu;
};

}  // namespace vantrel
