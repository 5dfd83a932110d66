#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// The camera through which the game is played.
class GameCamera : public Component {
public:
    static inline Ref<GameCamera> instance;

    /// `intensity` is 0 to 1. It replaces a shake that is running.
    void ShakeOnCollision(float intensity);

private:
    void OnCreate() override;
    Routine Shake(float intensity);

    RoutineHandle _shake;
};

}  // namespace vantrel
