#pragma once

namespace vantrel {

/// For a component that must know when a tween or a clip has written one of its fields.
class IAnimated {
public:
    virtual void OnAnimated() = 0;

protected:
    ~IAnimated() = default;
};

}  // namespace vantrel
