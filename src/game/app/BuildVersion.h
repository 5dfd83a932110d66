#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vantrel {

class Fields;

/// The version of the application that wrote a record.
struct BuildVersion {
    int majorVersion = 0;
    int midVersion = 0;
    int minorVersion = 0;

    BuildVersion() = default;
    /// From "1.4.2". A number that is missing or malformed is 0.
    explicit BuildVersion(std::string_view text);

    static BuildVersion GetAppVersion();

    void Describe(Fields& fields);

    /// Negative when this one is older, 0 when they are the same.
    int CompareTo(const BuildVersion& other) const;
    /// "Version 1.4.2".
    std::string ToString() const;
};

}  // namespace vantrel
