#pragma once

#include <memory>
#include <vector>

#include "engine/platform/Platform.h"

namespace vantrel {

class System;
enum class Callback;

/// Owns the platform and the systems, and runs the frames. There is one at a time.
class Engine {
public:
    /// Throws, naming the thing, when the data folder or the built-in content cannot be used.
    explicit Engine(Platform platform);
    /// Tells the components that the application quits, then destroys them.
    ~Engine();

    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs frames at the target frame rate until the application quits.
    void Run();

    /// One frame, of whatever time the clock says has passed. In the background it only listens to the window.
    void RunFrame(bool isShown);

private:
    void HandleWindowEvents();
    void SetInBackground(bool isInBackground);
    void StepPhysics();
    void RunSystems(void (System::*hook)());
    void Broadcast(Callback callback, bool flag);
    void ShutDown();

    Platform _platform;
    std::vector<std::shared_ptr<System>> _systems;
    bool _isInBackground = false;
};

}  // namespace vantrel
