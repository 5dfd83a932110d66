/*
 * Draws a patch of grass from compact baked offsets instead of a node for each blade. The codec
 * turns the stored text into 16-bit offsets, and MatrixOf expands each into a full transform, with
 * heading and size taken from a hash. HandOver runs before drawing, builds the matrices the first
 * time the camera is near enough, and passes them on in batches. They are kept until the spawner
 * is disabled, so a node that moves while enabled does not take its grass along.
 */
#include "game/world/scenery/MobileGrassSpawner.h"

#include <charconv>

#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/render/assets/Material.h"
#include "engine/render/assets/Mesh.h"

namespace vantrel {
namespace {

using GrassInstance = MobileGrassSpawner::GrassInstance;

constexpr size_t DIGITS = 4;

// Negative offsets wrap to large unsigned values, which is well defined, so a blade gets the same
// hash in each run. Changing a constant here would turn and resize grass that is already baked.
uint32_t HashOf(GrassInstance instance) {
    uint32_t hash = static_cast<uint32_t>(instance.offsetY) * 1013904223u ^
                    static_cast<uint32_t>(instance.offsetX) * 1664525u ^
                    static_cast<uint32_t>(instance.offsetZ) * 22695477u;
    hash = (hash ^ hash >> 16) * 0x045D9F3Bu;
    return hash ^ hash >> 16;
}

Mat4 MatrixOf(GrassInstance instance, Vec3 origin) {
    const uint32_t hash = HashOf(instance);
    // The second byte gives the heading and the lowest byte the size, so the two vary separately.
    // A byte of 51 means 72 degrees as heading, or a scale of 0.88 as size.
    const float yaw = static_cast<float>(hash >> 8 & 255) / 255 * 360;
    const float scale =
        static_cast<float>(hash & 255) / 255 * MobileGrassSpawner::ScaleRange + MobileGrassSpawner::ScaleMin;
    const Vec3 offset = Vec3(instance.offsetX, instance.offsetY, instance.offsetZ) / MobileGrassSpawner::OffsetScale;
    return Compose(origin + offset, AroundAxis(UP, yaw), Vec3(scale));
}

}  // namespace

REGISTER_TYPE(MobileGrassSpawner);

void Codec<MobileGrassSpawner::Blades>::Read(MobileGrassSpawner::Blades& field, const Value& value, Reader&) {
    const std::string& text = value.AsText();
    // An empty text passes and gives no blades.
    if (text.size() % (3 * DIGITS) != 0) value.Fail("expected twelve digits for each blade");
    const auto offsetAt = [&](size_t index) {
        uint16_t bits = 0;
        const char* end = text.data() + index + DIGITS;
        if (std::from_chars(text.data() + index, end, bits, 16).ptr != end) value.Fail("expected hexadecimal digits");
        // The cast brings back the sign: "01f4" is 500, or 1 m, and "fe0c" is -500, or -1 m.
        return static_cast<int16_t>(bits);
    };
    field.instances.clear();
    for (size_t i = 0; i < text.size(); i += 3 * DIGITS) {
        field.instances.push_back({offsetAt(i), offsetAt(i + DIGITS), offsetAt(i + 2 * DIGITS)});
    }
}

Value Codec<MobileGrassSpawner::Blades>::Write(const MobileGrassSpawner::Blades& field) {
    std::string text;
    for (const auto& [x, y, z] : field.instances) {
        for (const int16_t offset : {x, y, z}) text += fmt::format("{:04x}", static_cast<uint16_t>(offset));
    }
    return text;
}

GrassInstance GrassInstance::At(Vec3 offset) {
    // Steps are 2 mm, so 1.5 m becomes 750. An offset must stay within 32767 units, about 65.5 m,
    // to fit.
    const auto packed = [](float metres) { return static_cast<int16_t>(RoundToInt(metres * OffsetScale)); };
    return {packed(offset.x), packed(offset.y), packed(offset.z)};
}

void MobileGrassSpawner::Describe(Fields& fields) {
    fields("grassMesh", grassMesh);
    fields("grassMaterial", grassMaterial);
    fields("maxCameraDistance", maxCameraDistance);
    fields("bakedInstances", _bakedInstances);
}

Mat4 MobileGrassSpawner::InstanceToMatrix(GrassInstance instance) const {
    return MatrixOf(instance, GetNode().Position());
}

GrassInstance MobileGrassSpawner::MatrixToInstance(const Mat4& matrix) const {
    // Only the translation is read. Heading and scale in the matrix are dropped, and come from the
    // hash when the instance is expanded again.
    return GrassInstance::At(Vec3(matrix[3]) - GetNode().Position());
}

void MobileGrassSpawner::OnEnable() {
    _origin = GetNode().Position();
    Listen(Rendering::onBeforeDraw, &MobileGrassSpawner::HandOver);
}

// Dropping the matrices also makes the next draw after enabling build them from the new origin.
void MobileGrassSpawner::OnDisable() {
    // The renderers may still hold the matrices until the end of the frame.
    _matrices = nullptr;
}

void MobileGrassSpawner::HandOver() {
    // The event may come more than once in a frame; only the first call goes on. The frame is
    // marked before the distance is tested, so a camera too far away settles it too.
    if (!grassMesh || !grassMaterial || std::exchange(_handedOverFrame, Time::Frame()) == Time::Frame()) return;
    if (maxCameraDistance > 0) {
        const Ref<Camera> camera = Camera::Main();
        if (!camera || Distance(camera->GetNode().Position(), GetNode().Position()) > maxCameraDistance) return;
    }
    if (!_matrices) {
        auto matrices = std::make_shared<std::vector<Mat4>>();
        matrices->reserve(_bakedInstances.instances.size());
        for (const GrassInstance& instance : _bakedInstances.instances)
            matrices->push_back(MatrixOf(instance, _origin));
        _matrices = std::move(matrices);
    }
    const std::vector<Mat4>& all = *_matrices;
    // With 2500 blades the batches hold 1023, 1023 and 454. A span owns nothing, so the shared
    // pointer goes along with it.
    for (size_t first = 0; first < all.size(); first += BatchSize) {
        const auto batch = std::span(all).subspan(first, std::min(BatchSize, all.size() - first));
        Rendering::DrawInstances(grassMesh, grassMaterial, batch, _matrices, GetNode().Layer());
    }
}

}  // namespace vantrel
