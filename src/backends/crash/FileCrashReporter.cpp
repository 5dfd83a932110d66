/*
 * Turns a fatal signal into a report file and then lets the signal take its former course.
 * `SetKey` builds the text of the keys ahead of time, `ReportCrashes` installs `OnSignal` and
 * saves the handlers that it replaces, and `OnSignal` finds the reporter through the static
 * `_armed`.
 */
#include "backends/crash/FileCrashReporter.h"

#include <cstring>

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include "backends/Backends.h"
#include "engine/platform/Application.h"

namespace vantrel {

namespace {

constexpr int FATAL_SIGNALS[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int MAX_FRAMES = 64;

void WriteText(int file, std::string_view text) {
    [[maybe_unused]] const ssize_t written = write(file, text.data(), text.size());
}

/// So that an overflowing stack can be reported too. A sanitizer brings its own.
void ProvideSignalStack() {
    // Static, as the system keeps using it after the function has returned.
    static char memory[64 * 1024];
    stack_t current{};
    sigaltstack(nullptr, &current);
    const stack_t spare{.ss_sp = memory, .ss_size = sizeof memory};
    if (current.ss_flags & SS_DISABLE) sigaltstack(&spare, nullptr);
}

}  // namespace

FileCrashReporter::~FileCrashReporter() {
    // Otherwise a later signal would reach a reporter that is gone.
    RestoreHandlers();
}

Answer<bool> FileCrashReporter::CheckDependencies() {
    Answer<bool> answer;
    Backends::Defer(BackendSettings::Call::StartCrashReporter, [answer] {
        answer.Finish(Backends::Settings().Fails(BackendSettings::Call::StartCrashReporter) ? "Unavailable" : "");
        return true;
    });
    return answer;
}

void FileCrashReporter::ReportCrashes() {
    // A second call would save `OnSignal` itself as the outer handler, and restoring it would then
    // change nothing.
    if (std::exchange(_armed, this) == this) return;

    // The first trace loads a library, which must not happen inside the handler.
    void* frame = nullptr;
    backtrace(&frame, 1);
    ProvideSignalStack();
    struct sigaction action{};
    action.sa_handler = OnSignal;
    action.sa_flags = SA_ONSTACK;
    for (const int signal : FATAL_SIGNALS) sigaction(signal, &action, &_outerHandlers[signal]);
}

void FileCrashReporter::SetKey(const std::string& key, const std::string& value) {
    _keys[key] = value;
    std::string lines;
    for (const auto& [name, text] : _keys) lines += name + ": " + text + "\n";
    _keyLines = std::move(lines);
}

void FileCrashReporter::RestoreHandlers() {
    for (const auto& [signal, handler] : _outerHandlers) sigaction(signal, &handler, nullptr);
    if (_armed == this) _armed = nullptr;
}

void FileCrashReporter::OnSignal(int signal) {
    FileCrashReporter& reporter = *_armed;
    // Done first, so that another kind of fault while the report is written goes to the former
    // handlers and not back in here.
    reporter.RestoreHandlers();

    const int file = open(reporter._file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    for (const std::string_view text :
         std::initializer_list<std::string_view>{"Vantrel ", Application::Version(), " crashed: ", sigdescr_np(signal),
                                                 "\n\n", reporter._keyLines, "\nStack:\n"}) {
        WriteText(file, text);
    }
    void* frames[MAX_FRAMES];
    backtrace_symbols_fd(frames, backtrace(frames, MAX_FRAMES), file);
    close(file);
    // The signal is blocked while its handler runs, so this one is delivered on return, to the
    // restored handler; by default that ends the process with the same signal.
    raise(signal);
}

}  // namespace vantrel
