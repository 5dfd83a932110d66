#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Counted.h"
#include "engine/render/assets/Shader.h"
#include "engine/render/gl/GpuObjects.h"

namespace vantrel {

/// A shader compiled with one set of macros.
struct Program : Counted<Program> {
    /// The engine's own textures have fixed units; those of materials follow.
    enum Unit { SHADOW_MAP, REFLECTIONS, FIRST_OF_MATERIAL };

    struct Uniform {
        ShaderName name;
        GLint location;
        GLenum type;
        int unit;   ///< Of a sampler.
        Vec4 sent;  ///< What the device has, of a number or a vector.
    };

    GLuint name = 0;
    GLint instanceLocation = -1;
    std::vector<Uniform> uniforms;  ///< Those that materials set.
    uint64_t lastRound = 0;         ///< Of the device's rounds of drawing, the last that it drew in.
};

/// The programs of one shader, each compiled when it is first drawn with.
class GpuShader : public GpuObject, public Counted<GpuShader> {
public:
    /// `macros` are names, each followed by a space. A program that does not compile is logged and drawn in magenta.
    /// It is marked as drawing in `round`.
    Program& WithMacros(const Shader& shader, const std::string& macros, uint64_t round);
    /// Deletes the programs that last drew before `round`. They are compiled again when they are wanted.
    void DeleteIdle(uint64_t round);
    void Delete() override;

private:
    Program Build(const Shader& shader, const std::string& definitions);

    /// Looked up for many draws of each frame, and never gone through in order.
    std::unordered_map<std::string, Program*> _byMacros;
    /// By the macros that the source mentions, so that the others cost no compiling.
    std::map<std::string, Program> _programs;
    bool _hasReportedFailure = false;
};

}  // namespace vantrel
