#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace vantrel {

/// Method calls that a scene wires to a button, a clip or any other field. In a file it is one call or a list of them:
///
///     onClick: [Garage.OnPlayButtonPressed, "Panel.SetActive(false)", ".Close", "Hud:Label.SetEnabled(true)"]
///
/// The part before the last dot is a reference; nothing there means the node itself. The method is one that a
/// component of that node lists in its `Describe`, or `SetActive`, `SetEnabled` (name the class) or `Destroy`.
class Calls {
public:
    /// Calls whose target is destroyed are skipped. `argument` goes to those that were written without one.
    void operator()(const Value& argument = {}) const;

    bool HasLiveTarget() const;
    bool empty() const { return _calls.empty(); }

private:
    friend struct Codec<Calls>;

    struct Call {
        Ref<Observable> target;
        std::string method;
        Value argument;
    };

    std::vector<Call> _calls;
};

template <>
struct Codec<Calls> {
    static void Read(Calls& field, const Value& value, Reader& reader);
    static Value Write(const Calls& field);
    static void Copy(Calls& to, const Calls& from, Copier& copier);
};

}  // namespace vantrel
