/*
 * Reads a shader file into one source text, with the files it includes pasted in, and takes its
 * settings from a YAML header. The header is parsed first and fills the draw state, default values
 * and flags; the whole text, header included, is then expanded. A `DataError` on the way yields a
 * shader with default settings and an empty source.
 */
#include "engine/render/assets/Shader.h"

#include "engine/content/Assets.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/data/Documents.h"

namespace vantrel {
namespace {

constexpr std::string_view HEADER_START = "/*---", HEADER_END = "---*/", INCLUDE = "#include \"";

/// Each file is included once. `#line` gives the compiler's messages the line within the file, and the file's number in
/// the order of inclusion.
std::string WithIncludes(const std::string& text, std::vector<std::string>& included) {
    // Taken before nested files join the list. The file being loaded is 0, and the first one it
    // includes is 1 because its path is added before the call.
    const size_t fileNumber = included.size();
    std::string source = fmt::format("#line 1 {}\n", fileNumber);
    int lineNumber = 0;
    for (const std::string& line : Strings::Split(text, '\n')) {
        ++lineNumber;
        if (!line.starts_with(INCLUDE)) {
            source += line + '\n';
            continue;
        }
        // Takes what stands between the quotes: `#include "Fog.glsl"` leads to shaders/Fog.glsl.
        const std::string path = "shaders/" + line.substr(INCLUDE.size(), line.rfind('"') - INCLUDE.size());
        if (std::ranges::find(included, path) == included.end()) {
            // Added before descending, so that included files naming each other do not recurse
            // forever.
            included.push_back(path);
            source += WithIncludes(ContentFiles::Read(path), included);
        }
        source += fmt::format("#line {} {}\n", lineNumber + 1, fileNumber);
    }
    return source;
}

}  // namespace

void DrawState::Describe(Fields& fields) {
    fields("blend", blend);
    fields("sides", sides);
    fields("testsDepth", testsDepth);
    fields("depthBias", depthBias);
    fields("order", order);
}

std::shared_ptr<Shader> Shader::Load(const std::string& path) {
    try {
        auto shader = std::make_shared<Shader>();
        const std::string text = ContentFiles::Read(path);
        if (text.starts_with(HEADER_START)) {
            // The header sits inside a GLSL comment, so it can stay in the source and the line
            // numbers still match the file.
            const std::string header = text.substr(HEADER_START.size(), text.find(HEADER_END) - HEADER_START.size());
            ReadValue(*shader, ParseYaml(header, path));
        }
        std::vector<std::string> included;
        shader->source = WithIncludes(text, included);
        return shader;
    } catch (const DataError& error) {
        Log::Error("Cannot load the shader {}: {}", path, error.what());
        return std::make_shared<Shader>();
    }
}

std::shared_ptr<Shader> Shader::Named(std::string_view name) {
    return Assets::Load<Shader>(fmt::format("shaders/{}.glsl", name));
}

void Shader::Describe(Fields& fields) {
    // Puts the draw state's fields beside the others, not under a key of their own.
    state.Describe(fields);
    fields("values", values);
    fields("isLit", isLit);
    fields("isJoinable", isJoinable);
}

}  // namespace vantrel
