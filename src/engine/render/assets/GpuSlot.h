#pragma once

#include <cstdint>
#include <memory>

namespace vantrel {

class GpuObject;

/// Where the device keeps its copy of a mesh, a texture or a shader, made at the first draw. A copy starts without one.
struct GpuSlot {
    mutable std::shared_ptr<GpuObject> object;
    uint32_t version = 1;  ///< Goes up whenever the device's copy is out of date.

    GpuSlot() = default;
    GpuSlot(const GpuSlot&) {}
    GpuSlot& operator=(const GpuSlot&) {
        ++version;
        return *this;
    }
};

}  // namespace vantrel
