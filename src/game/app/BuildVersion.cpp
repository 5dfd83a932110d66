/*
 * Reads a version of three numbers from text, and compares, stores and prints it. Comparison goes
 * from the major number down and stops at the first that differs, as numbers and not as text, so
 * 1.10.0 is newer than 1.9.5.
 */
#include "game/app/BuildVersion.h"

#include <limits>
#include <utility>

#include "engine/core/Strings.h"
#include "engine/data/Fields.h"
#include "engine/platform/Application.h"

namespace vantrel {

namespace {

// A number too large for an int also counts as 0 rather than being cut to some other value.
int NumberAt(const std::vector<std::string>& pieces, size_t index) {
    if (index >= pieces.size()) return 0;
    const int64_t number = Strings::ParseInteger(pieces[index]).value_or(0);
    return std::in_range<int>(number) ? static_cast<int>(number) : 0;
}

// Subtracts in 64 bits and clamps, so that an overflow cannot turn the sign around: 2000000000
// minus -2000000000 gives 2147483647.
int Difference(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(Clamp(int64_t{a} - b, Limits::min(), Limits::max()));
}

}  // namespace

BuildVersion::BuildVersion(std::string_view text) {
    const std::vector<std::string> pieces = Strings::Split(text, '.');
    majorVersion = NumberAt(pieces, 0);
    midVersion = NumberAt(pieces, 1);
    minorVersion = NumberAt(pieces, 2);
}

BuildVersion BuildVersion::GetAppVersion() {
    return BuildVersion(Application::Version());
}

void BuildVersion::Describe(Fields& fields) {
    fields("majorVersion", majorVersion);
    fields("midVersion", midVersion);
    fields("minorVersion", minorVersion);
}

int BuildVersion::CompareTo(const BuildVersion& other) const {
    if (majorVersion != other.majorVersion) return Difference(majorVersion, other.majorVersion);
    if (midVersion != other.midVersion) return Difference(midVersion, other.midVersion);
    return Difference(minorVersion, other.minorVersion);
}

std::string BuildVersion::ToString() const {
    return fmt::format("Version {}.{}.{}", majorVersion, midVersion, minorVersion);
}

}  // namespace vantrel
