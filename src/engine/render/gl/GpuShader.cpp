/*
 * Compiles a shader for each set of macros that matters to its source, and keeps the programs for
 * later draws. WithMacros first looks up the exact macro string, and otherwise reduces it to the
 * macros that matter and finds or builds the program for those. Build falls back on a placeholder
 * when the shader fails, and ListUniforms records what the program can be given. Callers pass
 * their round of drawing, by which DeleteIdle finds the programs that went unused.
 */
#include "engine/render/gl/GpuShader.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace vantrel {
namespace {

constexpr const char* PREAMBLE = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
// One source serves both stages: `varying` declares an output in the vertex stage and an input in
// the fragment stage.
constexpr const char* VERTEX_PREAMBLE = "#define VERTEX\n#define varying out\n";
constexpr const char* FRAGMENT_PREAMBLE = "#define varying in\n";

/// It must not depend on any file, as it stands in for those that fail.
constexpr const char* PLACEHOLDER = R"(
#ifdef VERTEX
layout(std140) uniform Frame { mat4 u_viewProjection; };
layout(location = 0) in vec3 a_position;
#ifdef INSTANCED
layout(location = 6) in mat3x4 a_rows;
#else
uniform vec4 u_instance[4];
#define a_rows mat3x4(u_instance[0], u_instance[1], u_instance[2])
#endif
void main() { gl_Position = u_viewProjection * vec4(vec4(a_position, 1.0) * a_rows, 1.0); }
#else
out vec4 o_color;
void main() { o_color = vec4(1.0, 0.0, 1.0, 1.0); }
#endif
)";

/// 0, with the messages added to `problems`, when it fails.
GLuint Link(const std::string& definitions, const std::string& source, std::string& problems) {
    std::array<char, 2048> message{};
    const GLuint program = glCreateProgram();
    for (const GLenum kind : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        // GLSL wants #version before anything else, so the preamble comes first, and the macros
        // come before the source that tests them.
        const char* pieces[] = {PREAMBLE, kind == GL_VERTEX_SHADER ? VERTEX_PREAMBLE : FRAGMENT_PREAMBLE,
                                definitions.c_str(), source.c_str()};
        const GLuint stage = glCreateShader(kind);
        glShaderSource(stage, std::size(pieces), pieces, nullptr);
        glCompileShader(stage);
        GLint isCompiled = GL_FALSE;
        glGetShaderiv(stage, GL_COMPILE_STATUS, &isCompiled);
        if (!isCompiled) {
            glGetShaderInfoLog(stage, message.size(), nullptr, message.data());
            problems += fmt::format("{} stage:\n{}\n", kind == GL_VERTEX_SHADER ? "Vertex" : "Fragment",
                                    Strings::Trim(message.data()));
        }
        glAttachShader(program, stage);
        // A shader that is attached is merely marked here, and goes together with the program.
        glDeleteShader(stage);
    }
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked) return program;
    // Once a stage has failed, the linker only says so again.
    if (problems.empty()) {
        glGetProgramInfoLog(program, message.size(), nullptr, message.data());
        problems += message.data();
    }
    glDeleteProgram(program);
    return 0;
}

void ListUniforms(Program& program) {
    GLint count = 0;
    glGetProgramiv(program.name, GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = Program::FIRST_OF_MATERIAL;
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> text{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(program.name, i, text.size(), nullptr, &length, &type, text.data());
        const std::string_view name = text.data();
        const GLint location = glGetUniformLocation(program.name, text.data());
        // Members of a uniform block, such as the placeholder's Frame, are active but have no
        // location.
        if (location < 0) continue;

        // GL lists an array by its first element, as "u_instance[0]", hence the prefix.
        if (name.starts_with("u_instance")) {
            program.instanceLocation = location;
        } else if (name == "u_shadowMap" || name == "u_reflections") {
            // glUniform1i acts on the program in use, so glUseProgram must come before this
            // function.
            glUniform1i(location, name == "u_shadowMap" ? Program::SHADOW_MAP : Program::REFLECTIONS);
        } else {
            program.uniforms.push_back({name, location, type, nextUnit, {}});
            // Samplers alone use up units: a sampler, a vector and a sampler in turn get 2, 3 and
            // 3, the vector's number having no effect.
            if (type == GL_SAMPLER_2D) glUniform1i(location, nextUnit++);
        }
    }
}

}  // namespace

Program& GpuShader::WithMacros(const Shader& shader, const std::string& macros, uint64_t round) {
    Program*& program = _byMacros[macros];
    if (program) {
        program->lastRound = round;
        return *program;
    }

    // Sorted and without duplicates, so "A B " and "B A " share a program. INSTANCED stays even if
    // the source lacks it, because the placeholder tests it.
    std::set<std::string> mentioned;
    for (const std::string& macro : Strings::Split(macros, ' ')) {
        if (macro == "INSTANCED" || (!macro.empty() && shader.source.find(macro) != std::string::npos)) {
            mentioned.insert(macro);
        }
    }
    std::string definitions;
    for (const std::string& macro : mentioned) definitions += fmt::format("#define {}\n", macro);

    const auto [entry, isNew] = _programs.try_emplace(definitions);
    if (isNew) entry->second = Build(shader, definitions);
    entry->second.lastRound = round;
    // Entries of a std::map stay where they are, so the pointer remains good while others are
    // added.
    return *(program = &entry->second);
}

void GpuShader::DeleteIdle(uint64_t round) {
    // This comes first, as it reads the programs that the next step destroys. The test is the same
    // in both, so no pointer to a destroyed program is left.
    std::erase_if(_byMacros, [&](const auto& entry) { return entry.second->lastRound < round; });
    std::erase_if(_programs, [&](const auto& entry) {
        if (entry.second.lastRound >= round) return false;
        glDeleteProgram(entry.second.name);
        return true;
    });
}

Program GpuShader::Build(const Shader& shader, const std::string& definitions) {
    Program program;
    std::string problems;
    if (!shader.source.empty()) {
        program.name = Link(definitions, shader.source, problems);
        // Reported once for the shader, not for each set of macros. An empty source goes to the
        // placeholder without a report.
        if (!program.name && !std::exchange(_hasReportedFailure, true)) {
            Log::Error("Cannot compile the shader {}:\n{}", shader.AssetPath(), Strings::Trim(problems));
        }
    }
    if (!program.name) program.name = Link(definitions, PLACEHOLDER, problems);

    glUseProgram(program.name);
    ListUniforms(program);
    return program;
}

void GpuShader::Delete() {
    for (const auto& [definitions, program] : _programs) glDeleteProgram(program.name);
}

}  // namespace vantrel
