/*
 * Keeps the loaded scenes, the active one, a persistent one and a queue of deferred operations in
 * one static `State`. Loading builds the whole node tree before it touches any scene, then
 * attaches the roots and reconciles their components as one batch. Unloading disables, calls back
 * and detaches in separate passes, because callbacks may still reach other nodes or create new
 * ones. The asynchronous calls queue the same work as closures, and `RunNextOperation` runs one of
 * them per call.
 */
#include "engine/scene/Scenes.h"

#include <deque>

#include "engine/scene/NodeBuilder.h"
#include "engine/scene/Scheduler.h"

namespace vantrel {
namespace {

// Searches depth first, a parent before its children. `ending` starts with a slash so that only
// whole names match: "/Panel/Title" fits the path "UI/Panel/Title" but not "UI/SidePanel/Title".
Ref<Node> FindBelow(Node& node, const std::string& ending, Inactive inactive) {
    // Skips the whole subtree, not just this node.
    if (inactive == Inactive::Skip && !node.IsActive()) return nullptr;
    // The name is compared first, which spares building the path of a node that cannot match.
    if (ending.ends_with(node.Name()) && ("/" + node.Path()).ends_with(ending)) return node;
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (Ref<Node> found = FindBelow(node.Child(i), ending, inactive)) return found;
    }
    return nullptr;
}

}  // namespace

std::vector<Ref<Node>> Scene::Roots() const {
    std::vector<Ref<Node>> roots;
    for (const auto& root : _roots) roots.emplace_back(*root);
    return roots;
}

Wait SceneOperation::Done() const {
    // The copy shares `_state`, so the wait stays valid after the caller's operation is gone.
    return Until([operation = *this] { return operation.IsDone(); });
}

struct Scenes::State {
    std::vector<std::shared_ptr<Scene>> loaded;
    Scene* active = nullptr;
    Scene persistent{""};
    std::deque<std::pair<SceneOperation, std::function<bool()>>> operations;
};

Scenes::State& Scenes::GetState() {
    static State state;
    return state;
}

bool Scenes::Load(const std::string& name, LoadMode mode) {
    // "Level1" becomes "scenes/Level1.yaml", and a full path stays as it is. The stem taken below
    // is "Level1" either way.
    const std::string path = name.ends_with(".yaml") ? name : "scenes/" + name + ".yaml";
    std::unique_ptr<Node> top;
    try {
        // Comes before any unloading, so a `DataError` leaves the loaded scenes untouched.
        top = NodeBuilder::BuildScene(path);
    } catch (const DataError& error) {
        Log::Error("Cannot load the scene \"{}\": {}", name, error.what());
        return false;
    }

    State& state = GetState();
    if (mode == LoadMode::Alone) {
        while (!state.loaded.empty()) Unload(*state.loaded.back());
    }
    // This local pointer keeps the scene alive to the end of the function, even if a callback
    // below unloads it.
    const std::shared_ptr<Scene> scene(new Scene(std::filesystem::path(path).stem()));
    state.loaded.push_back(scene);
    // Unloading the last scene cleared `active`, so a scene loaded alone becomes active here. An
    // additive one does so only if there was none.
    if (!state.active) SetActive(*scene);

    std::vector<Ref<Component>> components;
    for (auto& root : top->_children)
        Node::Attach(std::move(root), nullptr, scene.get()).RefreshActiveFlags(components);
    Node::Reconcile(std::move(components));
    onLoaded(*scene, mode);
    return true;
}

SceneOperation Scenes::LoadAsync(const std::string& name, LoadMode mode) {
    return Enqueue([name, mode] { return Load(name, mode); });
}

SceneOperation Scenes::UnloadAsync(const std::string& name) {
    return Enqueue([name] {
        // Looked up when the operation runs, so an unload queued behind the load of the same scene
        // finds it.
        Scene* scene = Named(name);
        if (scene) {
            Unload(*scene);
        } else {
            Log::Error("Cannot unload the scene \"{}\": it is not loaded", name);
        }
        return scene != nullptr;
    });
}

void Scenes::CancelOperations() {
    // The queue is emptied before the loop. An operation that is already running has left it and
    // is not marked.
    for (const auto& [operation, work] : std::exchange(GetState().operations, {})) {
        *operation._state = SceneOperation::State::Failed;
    }
}

SceneOperation Scenes::Enqueue(std::function<bool()> work) {
    return GetState().operations.emplace_back(SceneOperation(), std::move(work)).first;
}

void Scenes::RunNextOperation() {
    auto& operations = GetState().operations;
    if (operations.empty()) return;
    // Taken out before it runs, since the work may itself queue or cancel operations.
    const auto [operation, work] = std::move(operations.front());
    operations.pop_front();
    *operation._state = work() ? SceneOperation::State::Succeeded : SceneOperation::State::Failed;
}

void Scenes::Unload(Scene& scene) {
    // Whatever the dying components create joins this scene and goes with it.
    State& state = GetState();
    DestroyNodes(scene);

    const auto place = std::ranges::find(state.loaded, &scene, &std::shared_ptr<Scene>::get);
    // A callback may have unloaded this scene already. The nested call then did the rest, and the
    // event is not raised twice.
    if (place == state.loaded.end()) return;
    // Without this, `erase` could free the scene whose name is read below.
    Scheduler::Bury(*place);
    state.loaded.erase(place);
    if (state.active == &scene) {
        state.active = nullptr;
        if (!state.loaded.empty()) SetActive(*state.loaded.front());
    }
    if (!scene._name.empty()) onUnloaded(scene._name);
}

void Scenes::DestroyNodes(Scene& scene) {
    // Repeats because callbacks may add new roots to the scene.
    while (!scene._roots.empty()) {
        // Everything stops before anything is gone, so that `OnDisable` and `OnDestroy` can still use their neighbours.
        const std::vector<Ref<Node>> roots = scene.Roots();
        std::vector<Ref<Component>> components;
        for (const Ref<Node>& root : roots) {
            root->_isDying = true;
            root->RefreshActiveFlags(components);
        }
        Node::Reconcile(std::move(components));
        for (const Ref<Node>& root : roots) {
            // A callback of an earlier root may have destroyed this one, hence the test here and
            // in the next loop.
            if (root) root->RunDestroyCallbacks();
        }
        for (const Ref<Node>& root : roots) {
            if (!root) continue;
            Node& node = *root;
            // The graveyard now owns what was detached, so `node` can still be used on the next
            // line.
            Scheduler::Bury(node.Detach());
            node.MarkSubtreeDestroyed();
        }
    }
}

void Scenes::UnloadEverything() {
    State& state = GetState();
    // Callbacks of either group may create nodes or scenes in the other, so both must be empty at
    // the same time.
    while (!state.loaded.empty() || !state.persistent._roots.empty()) {
        while (!state.loaded.empty()) Unload(*state.loaded.back());
        DestroyNodes(state.persistent);
    }
    CancelOperations();
}

std::vector<Scene*> Scenes::Loaded() {
    std::vector<Scene*> scenes;
    for (const auto& scene : GetState().loaded) {
        if (!scene->_name.empty()) scenes.push_back(scene.get());
    }
    return scenes;
}

Scene* Scenes::Named(std::string_view name) {
    const std::string stem = name.ends_with(".yaml") ? std::filesystem::path(name).stem().string() : std::string(name);
    // If two loaded scenes share a name, the one loaded first is returned.
    for (Scene* scene : Loaded()) {
        if (scene->_name == stem) return scene;
    }
    return nullptr;
}

Scene& Scenes::Active() {
    State& state = GetState();
    // Happens before the first load or after the last unload. The nameless scene joins `loaded`
    // but raises no `onActiveChanged`.
    if (!state.active) state.active = state.loaded.emplace_back(new Scene("")).get();
    return *state.active;
}

void Scenes::SetActive(Scene& scene) {
    // The new scene is already in place when the handlers run, and setting the same scene again
    // raises nothing.
    if (std::exchange(GetState().active, &scene) != &scene) onActiveChanged(scene);
}

Scene& Scenes::Persistent() {
    return GetState().persistent;
}

std::vector<Ref<Node>> Scenes::Roots() {
    std::vector<Ref<Node>> roots;
    for (const auto& scene : GetState().loaded) std::ranges::move(scene->Roots(), std::back_inserter(roots));
    std::ranges::move(Persistent().Roots(), std::back_inserter(roots));
    return roots;
}

Ref<Node> Scenes::FindNode(std::string_view path, Inactive inactive) {
    for (const Ref<Node>& root : Roots()) {
        if (Ref<Node> found = FindBelow(*root, "/" + std::string(path), inactive)) return found;
    }
    return nullptr;
}

}  // namespace vantrel
