#include "engine/Engine.h"

#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/Format.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Callbacks.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/System.h"

namespace vantrel {
namespace {

constexpr double BACKGROUND_FRAME_SECONDS = 0.1;

void Gather(Node& node, Callback callback, std::vector<Ref<Node>>& nodes) {
    if (!node.IsActive()) return;
    if (Callbacks::IsWanted(node, callback)) nodes.emplace_back(node);
    for (int i = 0; i < node.ChildCount(); ++i) Gather(node.Child(i), callback, nodes);
}

}  // namespace

Engine::Engine(Platform platform) : _platform(std::move(platform)) {
    if (Application::_platform) throw std::logic_error("an engine is already running");
    Files::PrepareFolder(_platform.dataFolder);
    ContentFiles::Mount(_platform.installFolder / "data");

    Application::_platform = &_platform;
    Application::_isQuitting = false;
    Application::_failureReason.clear();
    Log::SetFile(_platform.dataFolder / "vantrel.log");
    // What a stop in the middle of a write left would otherwise stay for ever, as nothing writes to the same name
    // again unless it saves that very file.
    for (const std::filesystem::path& file : Files::RemoveUnfinishedWrites(_platform.dataFolder))
        Log::Info("Removed {}, left by a write that did not finish", file.string());
    Time::Reset(_platform.clock.get());
    Random::Shared() = Random(_platform.clock->RandomSeed());
    Locale::Select(Locale::ForLanguage(_platform.device.language));
    Preferences::Open(_platform.dataFolder / "preferences.json");
    try {
        // Nearly every scene names layers, so without them the game would stop at its first screen.
        Layers::Name(0);
        _systems = System::CreateAll();
    } catch (...) {
        ShutDown();
        throw;
    }
}

Engine::~Engine() {
    Application::_isQuitting = true;
    Broadcast(Callback::ApplicationQuit, false);
    ShutDown();
}

void Engine::ShutDown() {
    Scenes::UnloadEverything();
    Scheduler::Clear();
    Assets::ReleaseAll();
    while (!_systems.empty()) _systems.pop_back();
    Preferences::Save();

    ContentFiles::UnmountAll();
    Time::Reset(nullptr);
    Log::SetFile({});
    Application::_platform = nullptr;
}

void Engine::Run() {
    Clock& clock = *_platform.clock;
    double frameEnd = clock.Seconds();
    while (!Application::IsQuitting()) {
        RunFrame(true);
        // Under a screen that covers everything nothing is seen to move, so such frames, as a loading screen's, do
        // not wait for the frame rate.
        const int rate = Rendering::IsScreenCovered() ? 0 : Application::targetFrameRate;
        frameEnd += _isInBackground ? BACKGROUND_FRAME_SECONDS : rate > 0 ? 1.0 / rate : 0;
        const double now = clock.Seconds();
        if (frameEnd > now) clock.Sleep(frameEnd - now);
        frameEnd = std::max(frameEnd, now);
    }
}

void Engine::RunFrame(bool isShown) {
    HandleWindowEvents();
    if (_isInBackground) return;

    Time::BeginFrame();
    Content::FinishPendingLoads();
    Scenes::RunNextOperation();
    RunSystems(&System::BeginFrame);
    Scheduler::RunStarts();

    StepPhysics();
    Scheduler::RunPass(Callback::Frame);
    Scheduler::RunRoutines(Scheduler::Queue::Frame);
    RunSystems(&System::Animate);
    Scheduler::RunPass(Callback::LateFrame);
    RunSystems(&System::AfterLateFrame);

    for (const auto& system : _systems) RunGuarded(nullptr, [&] { system->Draw(isShown); });
    Scheduler::RunRoutines(Scheduler::Queue::EndOfFrame);
    if (isShown) _platform.window->Present();
    Scheduler::RunDestruction();
}

void Engine::HandleWindowEvents() {
    using enum WindowEvent::Kind;
    for (const WindowEvent& event : _platform.window->TakeEvents()) {
        Application::onWindowEvent(event);
        if (event.kind == Quit) Application::Quit();
        if (event.kind == FocusGained || event.kind == FocusLost) {
            Broadcast(Callback::ApplicationFocus, event.kind == FocusGained);
        }
        if (event.kind == EnteredBackground || event.kind == EnteredForeground) {
            SetInBackground(event.kind == EnteredBackground);
        }
    }
}

void Engine::SetInBackground(bool isInBackground) {
    if (std::exchange(_isInBackground, isInBackground) == isInBackground) return;
    Broadcast(Callback::ApplicationPause, isInBackground);
    if (isInBackground) {
        Preferences::Save();
    } else {
        Time::SkipToPresent();
    }
}

void Engine::StepPhysics() {
    while (Time::BeginPhysicsStep()) {
        Scheduler::RunPass(Callback::PhysicsStep);
        RunSystems(&System::StepPhysics);
        Scheduler::RunRoutines(Scheduler::Queue::PhysicsStep);
        Time::EndPhysicsStep();
    }
    RunSystems(&System::AfterPhysics);
}

void Engine::RunSystems(void (System::*hook)()) {
    for (const auto& system : _systems) RunGuarded(nullptr, [&] { (*system.*hook)(); });
}

void Engine::Broadcast(Callback callback, bool flag) {
    std::vector<Ref<Node>> nodes;
    for (const Ref<Node>& root : Scenes::Roots()) Gather(*root, callback, nodes);
    for (const Ref<Node>& node : nodes) {
        if (node) Callbacks::Send(*node, callback, flag);
    }
}

}  // namespace vantrel
