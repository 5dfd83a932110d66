#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

namespace vantrel {

/// Something that a `Ref` can observe: a node or a component.
class Observable {
public:
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;

    bool IsDestroyed() const { return !_lifeline->target; }

    /// Where it is, for messages: "Scene/Parent/Child".
    virtual std::string Path() const = 0;

protected:
    Observable() : _lifeline(new Lifeline{this, 1}) {}
    virtual ~Observable() {
        MarkDestroyed();
        Lifeline::Drop(_lifeline);
    }

    void MarkDestroyed() { _lifeline->target = nullptr; }

private:
    template <class>
    friend class Ref;

    struct Lifeline {
        Observable* target;
        int holders;

        static void Drop(Lifeline* lifeline);
    };

    Lifeline* _lifeline;
};

class EmptyRefError : public std::logic_error {
public:
    EmptyRefError() : std::logic_error("followed an empty reference") {}
    [[noreturn]] static void Throw();
};

/// The only stored pointer to a node or component. It reads as empty once the target is destroyed, and following an
/// empty one throws. `T` may be incomplete, and may be an interface that a component implements. Main thread only.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const Ref& other) : Ref(other._target, other._lifeline) {}
    Ref(Ref&& other) noexcept : _target(other._target), _lifeline(std::exchange(other._lifeline, nullptr)) {}

    template <std::derived_from<Observable> U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : Ref(target, target ? static_cast<const Observable*>(target)->_lifeline : nullptr) {}

    template <std::derived_from<Observable> U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get(), other._lifeline) {}

    ~Ref() {
        if (_lifeline) Observable::Lifeline::Drop(_lifeline);
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(_target, other._target);
        std::swap(_lifeline, other._lifeline);
        return *this;
    }

    /// Empty when `target` is null or not a `T`.
    static Ref Cast(Observable* target) {
        T* cast = dynamic_cast<T*>(target);
        return cast ? Ref(cast, target->_lifeline) : Ref();
    }

    /// Empty when the target is not a `U`.
    template <class U>
    Ref<U> As() const {
        return Ref<U>::Cast(Untyped());
    }

    T* Get() const { return Untyped() ? _target : nullptr; }
    Observable* Untyped() const { return _lifeline ? _lifeline->target : nullptr; }
    explicit operator bool() const { return Untyped() != nullptr; }

    T* operator->() const {
        if (!Untyped()) EmptyRefError::Throw();
        return _target;
    }
    T& operator*() const { return *operator->(); }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Untyped() == other.Untyped();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Ref;

    Ref(T* target, Observable::Lifeline* lifeline) : _target(target), _lifeline(lifeline) {
        if (_lifeline) ++_lifeline->holders;
    }

    T* _target = nullptr;
    Observable::Lifeline* _lifeline = nullptr;
};

/// Logs the exception being handled as an error of `culprit`, which may be null.
void LogCurrentException(const Observable* culprit);

/// Runs game code on behalf of `owner`. Whatever it throws is logged with the owner's path, and the game goes on.
template <class Function>
void RunGuarded(const Observable* owner, Function&& function) {
    try {
        function();
    } catch (...) {
        LogCurrentException(owner);
    }
}

}  // namespace vantrel
