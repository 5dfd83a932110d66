#pragma once

#include <functional>

#include "engine/render/CommandList.h"
#include "engine/render/frame/Pass.h"

namespace vantrel {

/// Turns a command list into passes.
class CommandRecorder {
public:
    using Sink = std::function<void(Pass)>;

    /// `start` gives the first target, the view and the light. The passes borrow from the list.
    static void Run(const CommandList& list, Pass start, const Sink& sink);

private:
    CommandRecorder(Pass start, const Sink& sink) : _pass(std::move(start)), _sink(sink) {}

    void Record(const CommandList::TargetCommand& command);
    void Record(const CommandList::ClearCommand& command);
    void Record(const CommandList::RendererCommand& command);
    void Record(const CommandList::MeshCommand& command);
    void Record(const CommandList::BlitCommand& command);
    void Flush();

    Pass _pass;
    const Sink& _sink;
};

}  // namespace vantrel
