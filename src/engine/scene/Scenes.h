#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace vantrel {

/// A loaded scene. Do not keep a pointer to one across frames: keep its name.
class Scene {
public:
    const std::string& Name() const { return _name; }
    /// A snapshot of the top-level nodes.
    std::vector<Ref<Node>> Roots() const;

private:
    friend class Node;
    friend class Scenes;

    explicit Scene(std::string name) : _name(std::move(name)) {}

    std::string _name;
    Node::List _roots;
};

/// A load or an unload that happens on a later frame.
class SceneOperation {
public:
    bool IsDone() const { return *_state != State::Pending; }
    /// The reason has been logged, and the loaded scenes are as they were.
    bool HasFailed() const { return *_state == State::Failed; }
    /// `co_await operation.Done()`.
    Wait Done() const;

private:
    friend class Scenes;
    enum class State { Pending, Succeeded, Failed };

    std::shared_ptr<State> _state = std::make_shared<State>(State::Pending);
};

enum class LoadMode {
    Alone,     ///< Replaces every loaded scene and becomes the active one.
    Additive,  ///< Joins them.
};

/// The scene "Name" is the file scenes/Name.yaml. A path, such as that of a `ContentRef`, works in place of a name.
class Scenes {
public:
    /// After the scene's `OnCreate` and `OnEnable`, before its first `OnStart`.
    static inline Event<Scene&, LoadMode> onLoaded;
    /// After its nodes have been destroyed.
    static inline Event<const std::string&> onUnloaded;
    static inline Event<Scene&> onActiveChanged;

    /// At once. False, with the reason logged and nothing changed, when the file cannot be used.
    static bool Load(const std::string& name, LoadMode mode = LoadMode::Alone);
    /// At the start of a later frame, one operation a frame, in the order asked.
    static SceneOperation LoadAsync(const std::string& name, LoadMode mode = LoadMode::Alone);
    static SceneOperation UnloadAsync(const std::string& name);
    /// Those that are still waiting read as failed.
    static void CancelOperations();

    /// In the order of loading.
    static std::vector<Scene*> Loaded();
    static Scene* Named(std::string_view name);
    /// Where new parentless nodes go. Before the first load it is an empty scene without a name.
    static Scene& Active();
    static void SetActive(Scene& scene);

    /// The top-level nodes of every scene in the order of loading, then those kept across scenes.
    static std::vector<Ref<Node>> Roots();

    template <class T>
    static Ref<T> Find(Inactive inactive = Inactive::Skip) {
        for (const Ref<Node>& root : Roots()) {
            if (Ref<T> found = root->InChildren<T>(inactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    static std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
        std::vector<Ref<T>> found;
        for (const Ref<Node>& root : Roots()) {
            for (Ref<T>& component : root->AllInChildren<T>(inactive)) found.push_back(std::move(component));
        }
        return found;
    }
    /// The first node whose path ends in `path`, such as "Panel/Title".
    static Ref<Node> FindNode(std::string_view path, Inactive inactive = Inactive::Skip);

private:
    friend class Engine;
    friend class Node;

    struct State;
    static State& GetState();
    static Scene& Persistent();
    static SceneOperation Enqueue(std::function<bool()> work);
    static void RunNextOperation();
    static void Unload(Scene& scene);
    static void DestroyNodes(Scene& scene);
    static void UnloadEverything();
};

}  // namespace vantrel
