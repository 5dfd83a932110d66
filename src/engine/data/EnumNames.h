#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace vantrel {

struct EnumRange {
    int lowest, highest;
};

/// The values that are searched for names. Specialise it beside an enum that has values outside.
template <class Enum>
inline constexpr EnumRange ENUM_RANGE{-1, 63};

/// The enumerators of one enum, taken from the compiler so that nobody lists them twice.
class EnumNames {
public:
    struct Entry {
        std::string name;
        int value;
    };

    template <class Enum>
    static const EnumNames& Of() {
        constexpr EnumRange range = ENUM_RANGE<Enum>;
        static const EnumNames names(Spell<Enum>(std::make_integer_sequence<int, range.highest - range.lowest + 1>()),
                                     range.lowest);
        return names;
    }

    /// In order of value.
    const std::vector<Entry>& Entries() const { return _entries; }
    /// Empty for a value without a name.
    std::string_view NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    EnumNames(std::string_view signature, int lowest);

    template <auto... Values>
    static const char* Signature() {
        return __PRETTY_FUNCTION__;
    }
    template <class Enum, int... Offsets>
    static const char* Spell(std::integer_sequence<int, Offsets...>) {
        static_assert(std::is_same_v<std::underlying_type_t<Enum>, int>, "declare it as `enum class`");
        return Signature<static_cast<Enum>(ENUM_RANGE<Enum>.lowest + Offsets)...>();
    }

    std::vector<Entry> _entries;
};

template <class Enum>
std::string_view EnumName(Enum value) {
    return EnumNames::Of<Enum>().NameOf(static_cast<int>(value));
}

}  // namespace vantrel
