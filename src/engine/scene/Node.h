#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Counted.h"
#include "engine/core/Ref.h"
#include "engine/data/Object.h"
#include "engine/math/Math.h"

namespace vantrel {

class Component;
class Scene;

/// Whether a search looks at inactive nodes.
enum class Inactive { Skip, Include };

/// What a node keeps when it gets another parent.
enum class Keep { World, Local };

/// An object of a scene: a name, a layer, a transform, children and components.
class Node final : public Observable, public Counted<Node> {
public:
    /// A new, active node under `parent` and on its layer, or in the active scene.
    static Node& Create(std::string name, const Ref<Node>& parent = nullptr);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::string Path() const override;

    int Layer() const { return _layer; }
    void SetLayer(int layer);
    void SetLayerWithChildren(int layer);

    /// The node's own flag.
    bool IsActiveSelf() const { return _isActiveSelf; }
    /// In a scene, with its own flag and those of all its ancestors set.
    bool IsActive() const { return _isActive; }
    void SetActive(bool isActive);

    /// Null in a template.
    Scene* GetScene() const { return _scene; }
    /// Makes this a top-level node that outlives every scene.
    void KeepAcrossScenes();

    Ref<Node> Parent() const { return _parent; }
    Node& Root();
    /// An empty parent makes it a top-level node of the scene that it is in.
    void SetParent(const Ref<Node>& parent, Keep keep = Keep::World);
    /// True for the node itself too.
    bool IsWithin(const Node& ancestor) const;
    /// How many nodes lie above it.
    int Depth() const {
        int depth = 0;
        for (const Node* above = _parent; above; above = above->_parent) ++depth;
        return depth;
    }

    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws when there is no such child.
    Node& Child(int index) const;
    /// A snapshot, so the loop's body may change the hierarchy.
    std::vector<Ref<Node>> Children() const;
    /// The descendant at "Child/Grandchild", active or not.
    Ref<Node> Find(std::string_view path) const;
    int SiblingIndex() const;
    /// An index out of range means the last place.
    void SetSiblingIndex(int index);

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    /// Exact unless a stretched ancestor is turned against the node.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);
    /// For a component that mirrors the node elsewhere and moves it from there: the move runs no `Moved` callbacks, of
    /// this node or any below it, as those mirror it too.
    void SetPoseQuietly(Vec3 position, Quat rotation);
    void LookAt(Vec3 point, Vec3 up = UP);

    Vec3 Right() const { return Rotation() * RIGHT; }
    Vec3 Up() const { return Rotation() * UP; }
    Vec3 Forward() const { return Rotation() * FORWARD; }

    const Mat4& WorldMatrix() const {
        if (_world != World::Known) RefreshWorld();
        return _worldMatrix;
    }
    Mat4 InverseWorldMatrix() const;
    /// Differs whenever the world transform does.
    uint32_t TransformVersion() const {
        WorldMatrix();
        return _transformVersion;
    }
    /// Whether the world transform is still the one that `TransformVersion` gave as `version`; it is not worked out.
    bool IsTransformStill(uint32_t version) const { return _world == World::Known && _transformVersion == version; }

    Vec3 PointToWorld(Vec3 point) const { return TransformPoint(WorldMatrix(), point); }
    Vec3 PointToLocal(Vec3 point) const;
    /// `PointToLocal` of four nodes, each for its own point, to the same bits; quicker for nodes that share their
    /// ancestors, such as the wheels of a car.
    static std::array<Vec3, 4> PointsToLocal(const std::array<const Node*, 4>& nodes,
                                             const std::array<Vec3, 4>& points);
    /// The next move of this node, or of a node above it, runs the `Moved` callbacks again, as it does once the world
    /// transform has been read, without that being worked out now.
    void ReportNextMove() const;
    /// Directions are turned but not scaled.
    Vec3 DirectionToWorld(Vec3 direction) const { return Rotation() * direction; }
    Vec3 DirectionToLocal(Vec3 direction) const { return Inverse(Rotation()) * direction; }

    /// On an active node the component's `OnCreate` and `OnEnable` run before this returns.
    template <class T>
    T& Add() {
        [[maybe_unused]] const bool isNoted = IS_ADDED_BY_CODE<T>;
        return static_cast<T&>(Add(Type::Of(typeid(T))));
    }
    Component& Add(Type& type);
    template <class T>
    T& GetOrAdd() {
        const Ref<T> existing = Get<T>();
        return existing ? *existing : Add<T>();
    }
    /// The classes that some `Add<T>()` in the program names.
    static const std::vector<const std::type_info*>& TypesAddedByCode();

    /// `T` is a component class, a base or an interface. Searches of parents and children start with the node itself,
    /// and children are searched depth-first. The top node of a template counts as active.
    template <class T>
    Ref<T> Get() const {
        return Ref<T>::Cast(Search(Scope::Self, Inactive::Include, Is<T>, nullptr));
    }
    template <class T>
    Ref<T> InParents(Inactive inactive = Inactive::Skip) const {
        return Ref<T>::Cast(Search(Scope::Parents, inactive, Is<T>, nullptr));
    }
    template <class T>
    Ref<T> InChildren(Inactive inactive = Inactive::Skip) const {
        return Ref<T>::Cast(Search(Scope::Children, inactive, Is<T>, nullptr));
    }
    template <class T>
    std::vector<Ref<T>> All() const {
        return Gather<T>(Scope::Self, Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> AllInParents(Inactive inactive = Inactive::Skip) const {
        return Gather<T>(Scope::Parents, inactive);
    }
    template <class T>
    std::vector<Ref<T>> AllInChildren(Inactive inactive = Inactive::Skip) const {
        return Gather<T>(Scope::Children, inactive);
    }

    /// With its children, at the end of the frame. Twice is harmless.
    void Destroy() { DestroyAfter(0); }
    /// Seconds of game time.
    void DestroyAfter(float seconds);
    /// References read as empty at once. The memory stays until the frame ends, so a callback can finish.
    void DestroyNow();

    ~Node() override;

private:
    friend class Callbacks;
    friend class Component;
    friend class NodeBuilder;
    friend class Scene;
    friend class Scenes;

    enum class Scope { Self, Parents, Children };
    using Filter = bool (*)(Observable&);
    using List = std::vector<std::unique_ptr<Node>>;

    explicit Node(std::string name);

    /// The answer depends on the component's class alone, and searches run every frame, so it is worked out once for
    /// each class: a cast through many bases is slow.
    template <class T>
    static bool Is(Observable& component) {
        thread_local std::unordered_map<const std::type_info*, bool> known;
        const std::type_info* type = &typeid(component);
        if (const auto found = known.find(type); found != known.end()) return found->second;
        return known.emplace(type, dynamic_cast<T*>(&component) != nullptr).first->second;
    }
    template <class T>
    std::vector<Ref<T>> Gather(Scope scope, Inactive inactive) const {
        std::vector<Observable*> found;
        Search(scope, inactive, Is<T>, &found);
        std::vector<Ref<T>> references;
        references.reserve(found.size());
        for (Observable* component : found) references.push_back(Ref<T>::Cast(component));
        return references;
    }
    /// Returns the first match, or adds every match to `all`.
    Observable* Search(Scope scope, Inactive inactive, Filter filter, std::vector<Observable*>* all) const;
    Observable* SearchSelf(Filter filter, std::vector<Observable*>* all) const;
    Observable* SearchDown(Inactive inactive, Filter filter, std::vector<Observable*>* all) const;
    bool CountsAsActive() const;

    static bool NoteAddedByCode(const std::type_info& type);
    template <class T>
    static inline const bool IS_ADDED_BY_CODE = NoteAddedByCode(typeid(T));

    Component& AddDormant(Type& type);
    /// The list that owns this node; null for the top node of a template.
    List* Siblings() const;
    std::unique_ptr<Node> Detach();
    /// Puts a detached node under `parent`, or at the top of `scene`, without waking it.
    static Node& Attach(std::unique_ptr<Node> node, Node* parent, Scene* scene);
    void MoveTo(Node* parent, Scene* scene, Keep keep);
    void JoinScene(Scene* scene);
    void NotifyParentChanged();

    /// Brings the subtree's active flags up to date, then runs the callbacks that follow from them.
    void RefreshActive();
    void RefreshActiveFlags(std::vector<Ref<Component>>& affected);
    static void Reconcile(std::vector<Ref<Component>> components);
    void RunDestroyCallbacks();
    void MarkSubtreeDestroyed();

    void MarkMoved();
    void MarkStaleBelow() const;
    void RefreshWorld() const;

    std::string _name;
    Scene* _scene = nullptr;
    Node* _parent = nullptr;
    List _children;
    std::vector<std::unique_ptr<Component>> _components;
    /// A bit for each callback that a component may use. It is kept by `Callbacks`, and may hold a few more.
    mutable uint32_t _usedCallbacks = 0;

    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1};
    mutable Mat4 _worldMatrix;
    mutable Quat _worldRotation;
    mutable uint32_t _transformVersion = 0;
    /// Whether the world transform is known; a stale one has reported the move that made it so, unless it was asked to
    /// report the next one too.
    enum class World : uint8_t { Known, Stale, StaleReporting };
    mutable World _world = World::Stale;
    static inline bool _isMovingQuietly = false;

    int _layer = 0;
    bool _isActiveSelf = true;
    bool _isActive = false;
    bool _isDying = false;
};

}  // namespace vantrel
