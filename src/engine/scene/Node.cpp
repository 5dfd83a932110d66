/*
 * Keeps the tree of nodes with their active state, transforms and components. Each node is owned
 * by the list of its parent or, for a root, of its scene, and changes place through `Detach` and
 * `Attach`; a node without a scene is a template, which cannot be moved or destroyed. Changes of
 * activity first set the flags of the whole subtree and only then run callbacks, as those may
 * change anything. World transforms are worked out on demand: setters mark them stale down the
 * tree, and `RefreshWorld` computes them again from the parent's.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <ranges>

#include "engine/math/Lanes.h"
#include "engine/scene/Callbacks.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"

namespace vantrel {
namespace {

// Inside a function, the list exists from the first call on, even if that comes from the
// initializer of another global.
std::vector<const std::type_info*>& AddedTypes() {
    static std::vector<const std::type_info*> types;
    return types;
}

/// A flattened axis stays flat instead of becoming infinite.
Vec3 Reciprocal(Vec3 scale) {
    // A scale of (2, 0, 4) gives (0.5, 0, 0.25).
    return {scale.x == 0 ? 0 : 1 / scale.x, scale.y == 0 ? 0 : 1 / scale.y, scale.z == 0 ? 0 : 1 / scale.z};
}

}  // namespace

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() = default;

Node& Node::Create(std::string name, const Ref<Node>& parent) {
    // The scene given here counts only without a parent, as `Attach` prefers the parent's.
    Node& node = Attach(std::unique_ptr<Node>(new Node(std::move(name))), parent.Get(), &Scenes::Active());
    if (parent) node._layer = parent->_layer;
    node.RefreshActive();
    return node;
}

std::string Node::Path() const {
    if (_parent) return _parent->Path() + "/" + _name;
    return _scene && !_scene->Name().empty() ? _scene->Name() + "/" + _name : _name;
}

void Node::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range(fmt::format("there is no layer {}", layer));
    if (std::exchange(_layer, layer) != layer) Callbacks::NoteChange(*this, Callback::LayerChanged);
}

void Node::SetLayerWithChildren(int layer) {
    SetLayer(layer);
    for (const auto& child : _children) child->SetLayerWithChildren(layer);
}

void Node::SetActive(bool isActive) {
    if (std::exchange(_isActiveSelf, isActive) == isActive) return;
    // Goes out even if an inactive ancestor keeps this node inactive either way, and before any
    // component is enabled or disabled.
    if (_parent) Callbacks::NoteChange(*_parent, Callback::ChildrenChanged);
    RefreshActive();
}

// Two passes, so that the first callback already finds the right `IsActive` on every node of the
// subtree.
void Node::RefreshActive() {
    std::vector<Ref<Component>> affected;
    RefreshActiveFlags(affected);
    Reconcile(std::move(affected));
}

void Node::RefreshActiveFlags(std::vector<Ref<Component>>& affected) {
    // A dying node counts as inactive, which is how `DestroyNow` gets the subtree disabled. A root
    // is active only in a scene, so the components of a template are not created.
    const bool isActive = _isActiveSelf && !_isDying && (_parent ? _parent->_isActive : _scene != nullptr);
    // Children depend on this flag and their own switch alone, so if it stays the same, nothing
    // below changes.
    if (std::exchange(_isActive, isActive) == isActive) return;
    for (const auto& component : _components) affected.emplace_back(*component);
    for (const auto& child : _children) child->RefreshActiveFlags(affected);
}

void Node::Reconcile(std::vector<Ref<Component>> components) {
    Scheduler::SortByOrder(components);
    for (const Ref<Component>& component : components) {
        // An earlier callback may have destroyed this one. If one has switched the node back
        // meanwhile, the component goes by the state of now and not by that of the first pass.
        if (component) component->Reconcile();
    }
}

void Node::KeepAcrossScenes() {
    MoveTo(nullptr, &Scenes::Persistent(), Keep::World);
}

Node& Node::Root() {
    return _parent ? _parent->Root() : *this;
}

void Node::SetParent(const Ref<Node>& parent, Keep keep) {
    MoveTo(parent.Get(), _scene, keep);
}

void Node::MoveTo(Node* parent, Scene* scene, Keep keep) {
    // For a root, the same null parent still means a move if the scene differs.
    if (_isDying || (parent == _parent && (parent || scene == _scene))) return;
    if (!_scene || (parent && !parent->_scene)) throw std::logic_error("a template cannot be rearranged: " + Path());
    // `IsWithin` counts the node itself too, so this also refuses a node as its own parent.
    if (parent && parent->IsWithin(*this)) throw std::logic_error(Path() + " cannot become its own descendant");

    // Has to come before `Detach`, since the world values are read through the old parent. A world
    // scale of 2 under a new parent of scale 4 becomes a local scale of 0.5.
    if (keep == Keep::World) {
        const Vec3 position = Position();
        const Quat rotation = Rotation();
        const Vec3 scale = WorldScale();
        // The fields are set directly, without `MarkMoved`; `Attach` does that once the new parent
        // is in place.
        _localPosition = parent ? parent->PointToLocal(position) : position;
        _localRotation = parent ? Inverse(parent->Rotation()) * rotation : rotation;
        _localScale = parent ? scale * Reciprocal(parent->WorldScale()) : scale;
    }
    // Between the two calls the `unique_ptr` alone owns this node and its subtree.
    Attach(Detach(), parent, scene);
    NotifyParentChanged();
    // Last, as the new parent may be inactive where the old one was active, or the reverse.
    RefreshActive();
}

// The list that owns this node, or null for the root of a template.
Node::List* Node::Siblings() const {
    return _parent ? &_parent->_children : _scene ? &_scene->_roots : nullptr;
}

std::unique_ptr<Node> Node::Detach() {
    // Needs a node that is in a list; `MoveTo` and `DestroyNow` turn templates away beforehand.
    List& siblings = *Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    // Sent after the removal, so the parent's list no longer holds this node.
    if (Node* parent = std::exchange(_parent, nullptr)) Callbacks::NoteChange(*parent, Callback::ChildrenChanged);
    return self;
}

Node& Node::Attach(std::unique_ptr<Node> node, Node* parent, Scene* scene) {
    node->_parent = parent;
    // Before `Siblings`, which picks the list by parent and scene.
    node->JoinScene(parent ? parent->_scene : scene);
    List& siblings = *node->Siblings();
    Node& attached = *siblings.emplace_back(std::move(node));
    attached.MarkMoved();
    if (parent) Callbacks::NoteChange(*parent, Callback::ChildrenChanged);
    return attached;
}

void Node::JoinScene(Scene* scene) {
    // A subtree shares one scene, so if this node is in it already, so are those below.
    if (std::exchange(_scene, scene) == scene) return;
    for (const auto& child : _children) child->JoinScene(scene);
}

void Node::NotifyParentChanged() {
    Callbacks::NoteChange(*this, Callback::ParentChanged);
    for (const auto& child : _children) child->NotifyParentChanged();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Node& Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
    return *_children[index];
}

// Returns a copy, so the caller may add, move or destroy children while going through it.
std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.emplace_back(*child);
    return children;
}

Ref<Node> Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        if (slash == path.npos) return *child;
        // Several children may bear the same name. For "Panel/Label" each "Panel" is tried in turn
        // until one has a "Label".
        if (Ref<Node> found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

int Node::SiblingIndex() const {
    const List* siblings = Siblings();
    if (!siblings) return 0;
    return static_cast<int>(std::ranges::find(*siblings, this, &std::unique_ptr<Node>::get) - siblings->begin());
}

void Node::SetSiblingIndex(int index) {
    List* siblings = Siblings();
    if (!siblings) return;
    const auto from = siblings->begin() + SiblingIndex();
    // An index out of range, negative ones included, means the last place.
    const auto to = index >= 0 && index < std::ssize(*siblings) ? siblings->begin() + index : siblings->end() - 1;
    if (from == to) return;
    if (from < to) {
        // With A B C D, moving A to 2 gives B C A D; the others keep their order.
        std::rotate(from, from + 1, to + 1);
    } else {
        // With A B C D, moving D to 1 gives A D B C.
        std::rotate(to, from, from + 1);
    }
    if (_parent) Callbacks::NoteChange(*_parent, Callback::ChildrenChanged);
}

void Node::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position) MarkMoved();
}

void Node::SetLocalRotation(Quat rotation) {
    if (rotation == _localRotation) return;
    // Rotations that are multiplied up frame after frame drift off unit length.
    _localRotation = std::abs(glm::dot(rotation, rotation) - 1) > 0.00001f ? glm::normalize(rotation) : rotation;
    MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) MarkMoved();
}

Quat Node::Rotation() const {
    // Called for its side effect: refreshing the matrix brings `_worldRotation` up to date as
    // well.
    WorldMatrix();
    return _worldRotation;
}

Vec3 Node::WorldScale() const {
    if (!_parent) return _localScale;
    // Measures each column of the world matrix along the matching axis of the world rotation.
    // Unlike the column's length this keeps the sign, so a mirrored axis gives -1 and not 1. Skew
    // from turned children of unevenly scaled parents is left out.
    const Mat3 axes = glm::mat3_cast(Rotation());
    return {Dot(axes[0], Vec3(_worldMatrix[0])), Dot(axes[1], Vec3(_worldMatrix[1])),
            Dot(axes[2], Vec3(_worldMatrix[2]))};
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->PointToLocal(position) : position);
}

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? Inverse(_parent->Rotation()) * rotation : rotation);
}

void Node::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Node::SetPoseQuietly(Vec3 position, Quat rotation) {
    // The old value is put back afterwards, so that a quiet move within another does not end the
    // outer one.
    const bool wasQuiet = std::exchange(_isMovingQuietly, true);
    SetPose(position, rotation);
    _isMovingQuietly = wasQuiet;
}

void Node::LookAt(Vec3 point, Vec3 up) {
    // A point at the node's own position gives no direction, so the rotation stays as it is.
    if (point != Position()) SetRotation(LookRotation(point - Position(), up));
}

Mat4 Node::InverseWorldMatrix() const {
    // The inverse of move, turn and scale takes them in reverse. The rightmost acts first, so the
    // move is undone first and the scale last.
    const Mat4 undo =
        Compose({}, {}, Reciprocal(_localScale)) * Compose({}, Inverse(_localRotation)) * Compose(-_localPosition);
    return _parent ? undo * _parent->InverseWorldMatrix() : undo;
}

Vec3 Node::PointToLocal(Vec3 point) const {
    // The point first goes into the parent's space, so the recursion works from the root down. For
    // a root at (1, 0, 0) with scale 2 and no rotation, (5, 0, 0) becomes (2, 0, 0).
    const Vec3 inParent = _parent ? _parent->PointToLocal(point) : point;
    // Turned in lanes, to the same bits, as the wheels of every car ask for this each frame.
    return Turn(Inverse(_localRotation), inParent - _localPosition) * Reciprocal(_localScale);
}

std::array<Vec3, 4> Node::PointsToLocal(const std::array<const Node*, 4>& nodes, const std::array<Vec3, 4>& points) {
    // Each goes from the root down, as `PointToLocal` does, with the four points side by side in lanes, one lane each,
    // for as long as they pass through the same nodes.
    constexpr size_t DEEPEST = 16;
    std::array<std::array<const Node*, DEEPEST>, 4> ways;
    std::array<size_t, 4> depths{};
    for (size_t i = 0; i < nodes.size(); ++i) {
        for (const Node* node = nodes[i]; node; node = node->_parent) {
            // The arrays hold 16 nodes per way. If any way is longer, all four points are done one
            // by one.
            if (depths[i] == DEEPEST)
                return {nodes[0]->PointToLocal(points[0]), nodes[1]->PointToLocal(points[1]),
                        nodes[2]->PointToLocal(points[2]), nodes[3]->PointToLocal(points[3])};
            ways[i][depths[i]++] = node;
        }
        // Collected from the node upwards, but needed from the root down.
        std::reverse(ways[i].begin(), ways[i].begin() + depths[i]);
    }
    // The number of leading nodes that all four ways have in common. Four wheels directly below
    // one car that is a root share 1 of their 2 levels; nodes under different roots share 0.
    size_t shared = 0;
    while (std::ranges::all_of(std::views::iota(size_t(0), nodes.size()),
                               [&](size_t i) { return shared < depths[i] && ways[i][shared] == ways[0][shared]; }))
        ++shared;

    Lanes x{points[0].x, points[1].x, points[2].x, points[3].x}, y{points[0].y, points[1].y, points[2].y, points[3].y},
        z{points[0].z, points[1].z, points[2].z, points[3].z};
    for (size_t level = 0; level < shared; ++level) {
        // Within the shared levels all four ways hold the same node, so the first stands for all.
        const Node& node = *ways[0][level];
        // The sums of `Turn` lane by lane, in the same order.
        const Quat undo = Inverse(node._localRotation);
        const Vec3 scale = Reciprocal(node._localScale);
        const Lanes vx = x - node._localPosition.x, vy = y - node._localPosition.y, vz = z - node._localPosition.z;
        const Lanes tx = undo.y * vz - vy * undo.z, ty = undo.z * vx - vz * undo.x, tz = undo.x * vy - vx * undo.y;
        x = (vx + (tx * undo.w + (undo.y * tz - ty * undo.z)) * 2.f) * scale.x;
        y = (vy + (ty * undo.w + (undo.z * tx - tz * undo.x)) * 2.f) * scale.y;
        z = (vz + (tz * undo.w + (undo.x * ty - tx * undo.y)) * 2.f) * scale.z;
    }
    std::array<Vec3, 4> local;
    for (size_t i = 0; i < nodes.size(); ++i) {
        local[i] = {x[i], y[i], z[i]};
        // Past the shared part each point goes on alone through the rest of its own way.
        for (size_t level = shared; level < depths[i]; ++level) {
            const Node& node = *ways[i][level];
            local[i] =
                Turn(Inverse(node._localRotation), local[i] - node._localPosition) * Reciprocal(node._localScale);
        }
    }
    return local;
}

// `MarkMoved` stops at a stale node and reports nothing. `StaleReporting` lets the next move
// through once more without anybody having to compute the transform.
void Node::ReportNextMove() const {
    // Above a node whose world transform is known, or one that reports, every node does too.
    for (const Node* node = this; node && node->_world == World::Stale; node = node->_parent)
        node->_world = World::StaleReporting;
}

void Node::MarkMoved() {
    // Below a stale node everything is stale already, and has reported unless it was asked to report again.
    if (std::exchange(_world, World::Stale) == World::Stale) return;
    // The flag of the node that was moved decides for its whole subtree.
    if (_isMovingQuietly) return MarkStaleBelow();
    // Children come first, so they report before their parent does.
    for (const auto& child : _children) {
        if (child->_world != World::Stale) child->MarkMoved();
    }
    Callbacks::NoteChange(*this, Callback::Moved);
}

void Node::MarkStaleBelow() const {
    // A quiet move reports nothing, so this only has to reach every node below that is not stale yet.
    for (const auto& child : _children) {
        // A child that was stale already is not entered, since everything below it is stale too.
        if (std::exchange(child->_world, World::Stale) != World::Stale && !child->_children.empty())
            child->MarkStaleBelow();
    }
}

void Node::RefreshWorld() const {
    _worldMatrix = Compose(_localPosition, _localRotation, _localScale);
    _worldRotation = _localRotation;
    if (_parent) {
        // This call also refreshes the parent's `_worldRotation`, which the next line reads
        // directly, so the two cannot be swapped.
        _worldMatrix = _parent->WorldMatrix() * _worldMatrix;
        _worldRotation = _parent->_worldRotation * _worldRotation;
    }
    _world = World::Known;
    // Counts recomputations, not moves: several setters before the next read raise it by one.
    ++_transformVersion;
}

Component& Node::AddDormant(Type& type) {
    std::unique_ptr<Object> object = type.Create();
    // Checked while the `unique_ptr` still owns the object, so a wrong type is freed by the throw.
    if (!dynamic_cast<Component*>(object.get())) throw std::logic_error(type.name + " is not a component");
    Component& component = *_components.emplace_back(static_cast<Component*>(object.release()));
    // Set only after construction, so a component's constructor cannot use its node or type yet.
    component._node = this;
    component._type = &type;
    // Gathers what any component here may use. A callback counts as used until its default has run
    // once for the type.
    _usedCallbacks |= ~type.unusedCallbacks;
    return component;
}

Component& Node::Add(Type& type) {
    Component& component = AddDormant(type);
    // On an active node `OnCreate` and `OnEnable` run in here, before the caller can set any
    // fields.
    component.Reconcile();
    return component;
}

bool Node::NoteAddedByCode(const std::type_info& type) {
    AddedTypes().push_back(&type);
    return true;
}

const std::vector<const std::type_info*>& Node::TypesAddedByCode() {
    return AddedTypes();
}

// `_isActive` is false throughout a template, so there the switches are asked instead. The
// template's root counts as active whatever its own switch says; a child that is switched off does
// not.
bool Node::CountsAsActive() const {
    if (_scene) return _isActive;
    return !_parent || (_isActiveSelf && _parent->CountsAsActive());
}

// Without `all` the search ends at the first match and returns it. With `all` every match is
// collected and the result is null, which is what keeps the loops here and below going. `Self`
// pays no heed to `inactive`.
Observable* Node::Search(Scope scope, Inactive inactive, Filter filter, std::vector<Observable*>* all) const {
    if (scope == Scope::Self) return SearchSelf(filter, all);
    if (scope == Scope::Children) {
        // Only the start needs the full check up to the root; further down `SearchDown` looks at
        // each child's own switch.
        return inactive == Inactive::Include || CountsAsActive() ? SearchDown(inactive, filter, all) : nullptr;
    }
    for (const Node* node = this; node; node = node->_parent) {
        // Goes on instead of stopping, as an ancestor can be active while the nodes below it are
        // switched off.
        if (inactive == Inactive::Skip && !node->CountsAsActive()) continue;
        if (Observable* found = node->SearchSelf(filter, all)) return found;
    }
    return nullptr;
}

Observable* Node::SearchSelf(Filter filter, std::vector<Observable*>* all) const {
    for (const auto& component : _components) {
        if (!filter(*component)) continue;
        if (!all) return component.get();
        all->push_back(component.get());
    }
    return nullptr;
}

Observable* Node::SearchDown(Inactive inactive, Filter filter, std::vector<Observable*>* all) const {
    if (Observable* found = SearchSelf(filter, all)) return found;
    for (const auto& child : _children) {
        if (inactive == Inactive::Skip && !child->_isActiveSelf) continue;
        if (Observable* found = child->SearchDown(inactive, filter, all)) return found;
    }
    return nullptr;
}

void Node::DestroyAfter(float seconds) {
    Scheduler::DestroyLater(*this, seconds);
}

void Node::DestroyNow() {
    if (_isDying) return;
    if (!_scene) throw std::logic_error("a template cannot be destroyed: " + Path());
    // Set first: it makes `RefreshActive` disable the whole subtree and turns a nested
    // `DestroyNow` or `MoveTo` on this node into nothing.
    _isDying = true;
    RefreshActive();
    // Comes after disabling and before `Detach`, so `OnDestroy` still finds the node in its place
    // in the tree.
    RunDestroyCallbacks();

    // One of the callbacks may have destroyed an ancestor, and this node with it.
    if (IsDestroyed()) return;
    Scheduler::Bury(Detach());
    // Still works on this node after handing it over, so it relies on `Bury` keeping it alive
    // beyond the call.
    MarkSubtreeDestroyed();
}

void Node::RunDestroyCallbacks() {
    // The callbacks may move nodes into the subtree or rescue them from it.
    bool hasRunAny = true;
    // Each pass takes a fresh list and skips components that are dying already. The loop ends with
    // the first pass that finds nothing left to run, so components added by a callback get their
    // turn too.
    while (hasRunAny) {
        hasRunAny = false;
        for (const Ref<Component>& component : AllInChildren<Component>(Inactive::Include)) {
            // The list may be out of date by now: a callback can have destroyed this component or
            // moved its node out of the subtree.
            if (!component || component->_isDying || !component->_node->IsWithin(*this)) continue;
            component->RunDestroy();
            hasRunAny = true;
        }
    }
}

void Node::MarkSubtreeDestroyed() {
    MarkDestroyed();
    // Children get the flag as well, so a later `DestroyNow` or `SetParent` on one of them returns
    // at once.
    _isDying = true;
    _isActive = false;
    _scene = nullptr;
    for (const auto& component : _components) component->MarkDestroyed();
    for (const auto& child : _children) child->MarkSubtreeDestroyed();
}

}  // namespace vantrel
