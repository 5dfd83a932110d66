#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Rendering.h"
#include "engine/render/frame/Pass.h"
#include "engine/render/gl/GpuShader.h"

namespace vantrel {

class StockAssets;

/// Carries passes out with OpenGL ES 3.0. The context must be current for every call but the destructor.
class Gpu {
public:
    Rendering::Statistics statistics;

    explicit Gpu(StockAssets& stock);

    void Execute(const Pass& pass, const ShaderValues& globals);
    /// As they are stored, premultiplied.
    Image ReadPixels(const RenderTarget& target);
    void CopyToWindow(const RenderTarget& target);
    /// Deletes the device's copies of what is gone, and the programs that have not drawn for a while. It ends a round
    /// of drawing, of which there is about one for each frame that is shown.
    void FreeUnused();

    /// Rounds after which a program that has not drawn is deleted, and how often that is looked for.
    static constexpr uint64_t PROGRAM_PATIENCE_ROUNDS = 600, PROGRAM_CHECK_ROUNDS = 60;

private:
    /// What holds for all the draws into one target.
    struct Job {
        const Pass& pass;
        const ShaderValues& globals;
        const Shader* replacementShader;
        bool isShadowMap = false;
    };

    /// What a program is chosen by and fed from.
    struct Source {
        const Shader* shader = nullptr;
        const Material* material = nullptr;
        const ShaderValues* overrides = nullptr;
        bool receivesShadows = false;
        bool isInstanced = false;

        bool operator==(const Source&) const = default;
    };
    /// What the device is set to draw with, beside the program.
    struct DeviceState {
        Blend blend;
        bool culls, cullsFronts, isMirrored, testsDepth;
        float bias;

        bool operator==(const DeviceState&) const = default;
    };
    /// The copies of a mesh that one draw makes: one, or a stretch of the job's buffer of instances.
    struct Run {
        const DrawItem* item;
        uint32_t first, count;
    };
    /// What the last draw of a job left set.
    struct LastDraw {
        Source source;
        Program* program = nullptr;
        std::optional<DeviceState> state;
    };

    void DrawShadowMap(const Pass& pass, const ShaderValues& globals);
    void RefreshReflections(const SceneLight& light);

    Int2 BindTarget(const RenderTarget* target);
    void ResolveLastTarget();
    void Clear(std::optional<Color> color);
    void SendFrame(const Pass& pass, Int2 targetSize);

    void DrawItems(const Job& job, std::span<const DrawItem> items);
    void DrawInstances(const Job& job, const Run& run);
    const std::string& MacrosFor(const Job& job, const DrawItem& item, bool isInstanced);
    void SendValues(Program& program, std::initializer_list<const ShaderValues*> sources);
    void SetState(const Job& job, const DrawItem& item);
    void Count(const Job& job, int triangles);
    GpuTexture& Refreshed(const Texture& texture);
    void BindTexture(int unit, const Texture& texture);

    StockAssets& _stock;
    GpuStore _store;
    uint64_t _round = 0;
    GLuint _frameUniforms = 0, _instanceBuffer = 0;
    const Texture _white{Image({1, 1}, Color::WHITE), Texture::Filter::Nearest};
    const Shader _missingShader;

    std::shared_ptr<RenderTarget> _shadowMap, _reflections;
    std::optional<SceneLight> _reflectedLight;
    const GpuTexture* _unresolved = nullptr;

    LastDraw _last;
    std::vector<Run> _runs;
    std::vector<InstanceData> _instances;  ///< Of the job's draws of more than one copy.
    std::string _macros;
    const bool _isSoftware = IsSoftwareRasteriser();
    int _trianglesSinceFlush = 0;
};

}  // namespace vantrel
