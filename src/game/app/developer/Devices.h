#pragma once

namespace vantrel {

class Devices {
public:
    /// Whether the developers' controls are shown. It is found out once.
    static bool IsTestDevice();
};

}  // namespace vantrel
