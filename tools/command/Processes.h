#pragma once

#include <cstddef>
#include <functional>

namespace vantrel {

/// Runs `job(0)` to `job(count - 1)`, each in a forked process and `width` at a time. A job returns its exit code; what
/// it throws is printed. `onFinished` runs in this process. Call it before any engine has run.
void RunInProcesses(size_t count, int width, const std::function<int(size_t index)>& job,
                    const std::function<void(size_t index, bool hasSucceeded)>& onFinished);

}  // namespace vantrel
