/*
 * Forks a child for each job while there is room for one more, and otherwise waits for a child to
 * end and reports how it went.
 */
#include "tools/command/Processes.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <system_error>

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vantrel {
namespace {

pid_t Fork(size_t index, const std::function<int(size_t)>& job) {
    // Output still buffered here would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "cannot start a process");
    if (child > 0) return child;

    int exitCode = 1;
    try {
        exitCode = job(index);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    // The child has to end here, or it would return into the parent's loop and start jobs itself.
    std::exit(exitCode);
}

}  // namespace

void RunInProcesses(size_t count, int width, const std::function<int(size_t)>& job,
                    const std::function<void(size_t, bool)>& onFinished) {
    std::map<pid_t, size_t> running;
    for (size_t next = 0; next < count || !running.empty();) {
        // With a width of 2 and a count of 3, job 2 starts once job 0 or 1 has ended.
        if (next < count && std::ssize(running) < std::max(width, 1)) {
            running.emplace(Fork(next, job), next);
            ++next;
            continue;
        }

        int status = 0;
        const auto ended = running.extract(wait(&status));
        if (!ended) continue;
        if (WIFSIGNALED(status))
            fmt::print(stderr, "A process was ended by a signal: {}\n", strsignal(WTERMSIG(status)));
        // The status is 0 only for a normal exit with code 0, so a signal counts as a failure too.
        onFinished(ended.mapped(), status == 0);
    }
}

}  // namespace vantrel
