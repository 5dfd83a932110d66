#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/scene/Routine.h"

namespace vantrel {

/// What a backend will say on a later frame.
template <class Result>
class Answer {
public:
    bool IsDone() const { return _state->isDone; }
    /// Empty unless the call has failed.
    const std::string& Error() const { return _state->error; }
    /// As far as it is known, such as the progress of a download.
    const Result& Get() const { return _state->result; }
    /// `co_await answer.Done()`.
    Wait Done() const {
        return Until([answer = *this] { return answer.IsDone(); });
    }

    /// As an SDK's completion callback: on the frame that it is done, or at once if it is already.
    void Then(std::function<void(const Answer&)> callback) const {
        if (IsDone()) return callback(*this);
        _state->then = std::move(callback);
    }

    void Set(Result result) const { _state->result = std::move(result); }
    void Finish(std::string error = {}) const {
        _state->isDone = true;
        _state->error = std::move(error);
        if (_state->then) std::exchange(_state->then, {})(*this);
    }

private:
    struct State {
        Result result{};
        std::string error;
        bool isDone = false;
        std::function<void(const Answer&)> then;
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace vantrel
