#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

namespace vantrel {

/// A part of the engine that works once for all of its components: input, physics, animation, drawing, sound. One of
/// each registered class is made with the `Engine` and outlives every node. The hooks are in the order of a frame.
class System {
public:
    virtual ~System() = default;

    /// Throws when no engine is running. Cheap enough for any caller.
    template <class T>
    static T& Get() {
        if (!_instance<T>) ThrowNotRunning(typeid(T));
        return *_instance<T>;
    }

    /// Within one hook, lower orders run first.
    virtual int Order() const { return 0; }

    /// After the window's events have been raised, before the pending `OnStart`s.
    virtual void BeginFrame() {}
    /// After every `OnPhysicsStep`.
    virtual void StepPhysics() {}
    /// After the frame's physics steps, if any, before `OnFrame`.
    virtual void AfterPhysics() {}
    /// After `OnFrame` and the routines.
    virtual void Animate() {}
    /// After `OnLateFrame`.
    virtual void AfterLateFrame() {}
    /// When the frame is not shown, do only what the game's logic depends on, and leave GL alone.
    virtual void Draw([[maybe_unused]] bool isShown) {}

    struct Factory {
        const char* name;
        std::shared_ptr<System> (*create)();
    };

    template <class T>
    static bool Register(const char* name) {
        return Register({name, []() -> std::shared_ptr<System> {
                             return std::shared_ptr<T>(_instance<T> = new T(), [](T* system) {
                                 delete system;
                                 _instance<T> = nullptr;
                             });
                         }});
    }

private:
    static bool Register(Factory factory);
    [[noreturn]] static void ThrowNotRunning(const std::type_info& type);

    friend class Engine;
    /// In order of name, so a constructor must not rely on another system.
    static std::vector<std::shared_ptr<System>> CreateAll();

    template <class T>
    static inline T* _instance = nullptr;
};

}  // namespace vantrel

#define REGISTER_SYSTEM(Class) \
    [[maybe_unused]] static const bool isRegistered##Class = ::vantrel::System::Register<Class>(#Class)
