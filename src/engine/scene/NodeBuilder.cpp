/*
 * Builds dormant node trees from scene and template documents, and clones existing trees. Building
 * goes in phases: `Apply` walks a description to create nodes and components, queueing component
 * fields in `_pending`. `Complete` then indexes nodes by name and depth, reads the queued fields,
 * and checks the required ones. That order lets a field refer to a node described later, since
 * `Resolve` depends on the finished index. Queued fields are pointers into `_documents` and
 * `_filledDocuments`, so both must keep their elements in place while a builder lives. `Attempt`
 * wraps separate pieces of work, so that one bad value is reported and the rest still gets built.
 */
#include "engine/scene/NodeBuilder.h"

#include "engine/content/ContentFiles.h"
#include "engine/core/Strings.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scenes.h"

namespace vantrel {
namespace {

bool Has(const auto& list, const auto& item) {
    return std::ranges::find(list, item) != list.end();
}

// Replaces a whole bare value such as `$speed` by the argument `speed`, at any depth. Map keys are
// left alone, and so is text with a '$' further in. An inserted argument is not searched again,
// because the function returns right after the assignment.
void Substitute(Value& value, const Value& parameters) {
    if (value.GetKind() == Value::Kind::Bare && value.AsText().starts_with('$')) {
        const Value* argument = parameters.Find(value.AsText().substr(1));
        if (!argument) value.Fail(fmt::format("unknown parameter '{}'", value.AsText()));
        value = *argument;
        return;
    }
    for (Value& item : value.Items()) Substitute(item, parameters);
}

/// The class name and its count from 1.
std::pair<std::string_view, int64_t> SplitComponentKey(std::string_view key) {
    // "Wheel" gives 1 and "Wheel#2" gives 2. A number that doesn't parse gives 0, which
    // `FindComponent` can't match because it counts down from there.
    const size_t mark = key.find('#');
    return {key.substr(0, mark), mark == key.npos ? 1 : Strings::ParseInteger(key.substr(mark + 1)).value_or(0)};
}

}  // namespace

// Copies in two passes: first all nodes and components, noting each pair in `_clones`, then the
// fields. A field may refer to any part of the tree, so the map has to be complete before the
// first one is copied.
class NodeBuilder::Cloner : public Copier {
public:
    std::unique_ptr<Node> Clone(const Node& original) {
        std::unique_ptr<Node> clone = CloneStructure(original);
        for (const auto& [from, to] : _components) Fields::Of(*to).CopyFrom(Fields::Of(*from), *this);
        return clone;
    }

private:
    std::unique_ptr<Node> CloneStructure(const Node& original) {
        std::unique_ptr<Node> node(new Node(original._name));
        node->_layer = original._layer;
        node->_isActiveSelf = original._isActiveSelf;
        node->_localPosition = original._localPosition;
        node->_localRotation = original._localRotation;
        node->_localScale = original._localScale;
        _clones[&original] = node.get();

        for (const auto& from : original._components) {
            Component& to = node->AddDormant(*from->_type);
            to._isEnabled = from->_isEnabled;
            _clones[from.get()] = &to;
            _components.emplace_back(from.get(), &to);
        }
        for (const auto& child : original._children) Node::Attach(CloneStructure(*child), node.get(), nullptr);
        return node;
    }

    // A reference into the copied tree is led to the matching clone; one that points outside it
    // keeps its target.
    Observable* Remap(Observable* original) override {
        const auto found = _clones.find(original);
        return found == _clones.end() ? original : found->second;
    }

    std::unordered_map<const Observable*, Observable*> _clones;
    std::vector<std::pair<Component*, Component*>> _components;
};

// The clone has its parent before `place` runs, and `RefreshActive` comes last, so callbacks that
// it triggers find the node already placed.
Node& NodeBuilder::Instantiate(const Node& original, Node* parent, const std::function<void(Node&)>& place) {
    Node& clone = Node::Attach(Cloner().Clone(original), parent, &Scenes::Active());
    if (place) place(clone);
    clone.RefreshActive();
    return clone;
}

// The map is made on the first call, so importers can be registered during static initialisation.
// Keys are file extensions with their dot, as `extension()` returns them.
std::map<std::string, NodeBuilder::Importer>& NodeBuilder::Importers() {
    static std::map<std::string, Importer> importers;
    return importers;
}

std::unique_ptr<Node> NodeBuilder::BuildTemplate(const std::string& path) {
    NodeBuilder builder;
    std::unique_ptr<Node> top(new Node(std::filesystem::path(path).stem()));
    // Read here because `ApplyKey` ignores the key. Thus only the outermost file decides whether
    // required fields may be absent; a partial template nested in a scene is checked in full.
    const Value* partial = builder.LoadDocument(path).Find("partial");
    builder.Nest(*top, path, nullptr);
    builder.Complete(*top, partial && partial->AsBool());
    return top;
}

std::unique_ptr<Node> NodeBuilder::BuildScene(const std::string& path) {
    NodeBuilder builder;
    std::unique_ptr<Node> top(new Node(""));
    const Value& document = builder.LoadDocument(path);
    if (document.Keys().size() != 1) document.Fail("a scene has the one key 'nodes'");
    // Lets `ResolveNode` refuse references to this nameless holder, which is not a node of the
    // scene itself.
    builder._sceneTop = top.get();
    builder.AddChildren(*top, document.At("nodes"));
    builder.Complete(*top, false);
    return top;
}

template <class Function>
void NodeBuilder::Attempt(Source source, Function function) {
    try {
        function();
    } catch (const DataError& error) {
        Report(error.what());
    } catch (const std::exception& error) {
        Report(source.Describe(error.what()));
    }
}

// Parses each path once per builder. References into a `std::map` survive later insertions, which
// `_pending` relies on while nested templates are still being loaded.
const Value& NodeBuilder::LoadDocument(const std::string& path) {
    auto known = _documents.find(path);
    if (known == _documents.end()) {
        const auto importer = Importers().find(std::filesystem::path(path).extension());
        const bool isImported = importer != Importers().end();
        known = _documents.emplace(path, isImported ? importer->second(path) : ContentFiles::ReadYaml(path)).first;
    }
    return known->second;
}

const Value& NodeBuilder::FillParameters(const Value& document, const Value* arguments) {
    const Value* declared = document.Find("parameters");
    // The declared values serve as defaults: with `speed: 5, size: 2` declared and `speed: 9`
    // passed, the template sees 9 and 2. Without a declaration the map is empty, so any argument
    // is refused.
    Value parameters = declared ? *declared : Value::Map();
    if (arguments) {
        for (const std::string& name : arguments->Keys()) {
            if (!parameters.Find(name))
                arguments->At(name).Fail(fmt::format("the template has no parameter '{}'", name));
            parameters.Set(name, arguments->At(name));
        }
    }
    if (!declared) return document;

    // A copy, because the same template may be nested again with other arguments. The deque keeps
    // earlier copies in place as it grows.
    Value& filled = _filledDocuments.emplace_back(document);
    // `ApplyKey` would reject this key as unknown.
    filled.Remove("parameters");
    Substitute(filled, parameters);
    return filled;
}

void NodeBuilder::Nest(Node& node, const Value& pathValue, const Value* arguments) {
    const std::string& path = pathValue.AsText();
    // The path is still being applied further up the stack, so going on would recurse without end.
    if (Has(_nesting, path)) pathValue.Fail(fmt::format("'{}' nests itself", path));
    if (!_documents.contains(path) && !ContentFiles::Exists(path)) pathValue.Fail(fmt::format("no file '{}'", path));
    // The file's stem is a fallback; a `name` key in the template or in the node that nests it
    // replaces it.
    if (node._name.empty()) node._name = std::filesystem::path(path).stem();

    const Value& description = FillParameters(LoadDocument(path), arguments);
    _nesting.push_back(path);
    // The exception ends inside `Attempt`, so `pop_back` still runs and the path can be nested
    // again elsewhere.
    Attempt(description.source, [&] { Apply(node, description); });
    _nesting.pop_back();
}

void NodeBuilder::AddChildren(Node& parent, const Value& list) {
    if (list.IsNull()) return;
    for (const Value& description : list.AsList()) {
        Node& child = Node::Attach(std::unique_ptr<Node>(new Node("")), &parent, nullptr);
        Attempt(description.source, [&] { Apply(child, description); });
    }
}

void NodeBuilder::Apply(Node& node, const Value& description) {
    const std::vector<std::string>& keys = description.Keys();
    _origins[&node].files.push_back(description.source.file);

    // Applied before the node's own keys, wherever it stands among them, so that those keys
    // override what the template set.
    if (const Value* path = description.Find("template")) {
        Nest(node, *path, description.Find("with"));
    } else if (const Value* arguments = description.Find("with")) {
        arguments->Fail("'with' needs a 'template'");
    }
    for (size_t i = 0; i < keys.size(); ++i) {
        const Value& value = description.Items()[i];
        Attempt(value.source, [&] { ApplyKey(node, keys[i], value); });
    }
}

void NodeBuilder::ApplyKey(Node& node, const std::string& key, const Value& value) {
    if (key == "name") {
        // Earlier names stay in the list: a template's "Car" that is renamed "Taxi" can still be
        // referred to as "Car" inside the template.
        node._name = _origins[&node].names.emplace_back(value.AsText());
    } else if (key == "layer") {
        node._layer = Layers::Index(value.AsText());
        // Marks a chosen layer, even layer 0, so that `Index` doesn't replace it with the
        // parent's.
        _origins[&node].hasLayer = true;
    } else if (key == "active") {
        node._isActiveSelf = value.AsBool();
    } else if (key == "position") {
        Read(node._localPosition, value);
    } else if (key == "rotation") {
        Read(node._localRotation, value);
    } else if (key == "scale") {
        Read(node._localScale, value);
    } else if (key == "children") {
        AddChildren(node, value);
    } else if (key == "overrides") {
        ApplyOverrides(node, value);
    } else if (key[0] >= 'A' && key[0] <= 'Z') {
        ApplyComponent(node, key, value);
    } else if (key != "template" && key != "with" && key != "partial") {
        // An empty key ends here too, as its first character reads as '\0'. The three keys
        // excepted above are handled by `Apply` and `BuildTemplate`.
        value.Fail(fmt::format("a node has no '{}'", key));
    }
}

Component* NodeBuilder::FindComponent(Node& node, std::string_view key) {
    auto [name, count] = SplitComponentKey(key);
    for (const auto& component : node._components) {
        // The count drops only at components of this very class: "Wheel#2" passes the first Wheel
        // (2 to 1) and returns the second (1 to 0).
        if (component->_type->name == name && --count == 0) return component.get();
    }
    return nullptr;
}

void NodeBuilder::ApplyComponent(Node& node, const std::string& key, const Value& fields) {
    const auto [name, count] = SplitComponentKey(key);
    Type* type = Type::Named(name);
    if (!type) fields.Fail(fmt::format("unknown component '{}'", name));

    Component* component = FindComponent(node, key);
    if (fields.IsText() && fields.AsText() == "remove") {
        if (!component) fields.Fail(fmt::format("there is no {} to remove", key));
        // Later components of the class move down a number. Fields queued for the removed one stay
        // in `_pending`, where `Complete` skips them.
        std::erase_if(node._components, [component](const auto& other) { return other.get() == component; });
        return;
    }
    // Numbers must follow on: with a single Wheel, "Wheel#2" adds another, but "Wheel#3" fails
    // because there is no "Wheel#2".
    if (!component && count != 1 && !FindComponent(node, fmt::format("{}#{}", name, count - 1))) {
        fields.Fail(fmt::format("{} skips a number", key));
    }
    _pending.push_back({component ? *component : node.AddDormant(*type), &fields});
}

void NodeBuilder::ApplyOverrides(Node& node, const Value& overrides) {
    for (const std::string& path : overrides.Keys()) {
        const Value& description = overrides.At(path);
        const std::vector<std::string> names = Strings::Split(path, '/');

        // Level by level, so that the match nearest to the top wins.
        std::vector<Node*> matches;
        for (std::vector<Node*> level{&node}; matches.empty() && !level.empty();) {
            for (Node* parent : std::exchange(level, {})) {
                for (const auto& child : parent->_children) {
                    level.push_back(child.get());
                    const Node* first = MatchPath(*child, names);
                    // The whole path must match below `node`. `IsWithin` accepts the node itself,
                    // hence the extra test.
                    if (first && first != &node && first->IsWithin(node)) matches.push_back(child.get());
                }
            }
        }
        Attempt(description.source, [&] {
            if (matches.empty()) description.Fail(fmt::format("no node '{}' to override", path));
            if (matches.size() > 1) description.Fail(fmt::format("several nodes are named '{}'", path));
            Apply(*matches[0], description);
        });
    }
}

// Goes from parent to child, so a layer is inherited through several levels that set none.
void NodeBuilder::Index(Node& node, int depth) {
    Origin& origin = _origins[&node];
    origin.depth = depth;
    if (!origin.hasLayer && node._parent) node._layer = node._parent->_layer;

    origin.names.push_back(node._name);
    for (const std::string& name : origin.names) {
        std::vector<Node*>& named = _nodesByName[name];
        // A node's names are entered in one go, so a repeat can only be at the back. Listed twice,
        // a node would tie with itself in `ResolveNode`.
        if (named.empty() || named.back() != &node) named.push_back(&node);
    }
    for (const auto& child : node._children) Index(*child, depth + 1);
}

void NodeBuilder::Complete(Node& top, bool isPartial) {
    Index(top, 0);
    std::unordered_map<const Component*, const Value*> outermost;
    // Inner templates were queued before the descriptions around them, so outer values are read
    // later and win.
    for (const auto& [component, fields] : _pending) {
        if (!component) continue;
        Attempt(fields->source, [&] { ReadFields(*component, *fields); });
        outermost[component.Get()] = fields;
    }
    for (const auto& [component, fields] : _pending) {
        // Checks each component once, after all its descriptions are read, and against the last of
        // them.
        if (isPartial || !component || outermost[component.Get()] != fields) continue;
        Fields::Of(*component).CheckRequired(fields->source, *this);
    }
    Finish();
}

void NodeBuilder::ReadFields(Component& component, const Value& fields) {
    _reading = component._node;
    Fields list = Fields::Of(component);
    list("enabled", component._isEnabled);
    list.Read(fields, *this);
}

// "Door" accepts the node itself, or else its first component that fits. "Door:Motor#2" insists on
// that component, and ":Motor" looks on the node whose fields are being read.
Observable* NodeBuilder::Resolve(const Value& reference, bool (*fits)(Observable&)) {
    const std::string_view text = reference.AsText();
    const size_t colon = text.find(':');
    Node& node = ResolveNode(reference, text.substr(0, colon));

    if (colon != text.npos) {
        Component* named = FindComponent(node, text.substr(colon + 1));
        if (named && fits(*named)) return named;
    } else if (fits(node)) {
        return &node;
    } else if (Observable* first = node.SearchSelf(fits, nullptr)) {
        return first;
    }
    reference.Fail(fmt::format("'{}' has no component of the kind that is needed here", text));
}

Node* NodeBuilder::MatchPath(Node& node, std::span<const std::string> names) {
    if (node._name != names.back() && !Has(_origins[&node].names, names.back())) return nullptr;
    if (names.size() == 1) return &node;
    // Names needn't be direct parents: "Car/Wheel" matches a Wheel under an Axle under a Car, and
    // returns the Car.
    for (Node* ancestor = node._parent; ancestor; ancestor = ancestor->_parent) {
        if (Node* first = MatchPath(*ancestor, names.first(names.size() - 1))) return first;
    }
    return nullptr;
}

Node& NodeBuilder::ResolveNode(const Value& reference, std::string_view path) {
    const std::vector<std::string> steps = Strings::Split(path.empty() ? "." : path, '/');
    std::span<const std::string> names = steps;
    Node* base = _reading;
    for (; !names.empty() && (names[0] == "." || names[0] == ".."); names = names.subspan(1)) {
        if (names[0] == "..") base = base->_parent;
        // From a top-level node of a scene, ".." alone fails, but "../Door" may pass through the
        // holder to search the other nodes.
        if (!base || (base == _sceneTop && names.size() == 1)) reference.Fail(fmt::format("'{}' leads outside", path));
    }
    if (names.empty()) return *base;
    // After a leading "." or "..", the match must lie below `base`; a plain name is sought in the
    // whole tree.
    const bool isConfined = names.size() < steps.size();

    using Rank = std::tuple<bool, int, int>;
    Node* best = nullptr;
    Rank bestRank;
    bool isTied = false;
    for (Node* candidate : _nodesByName[names.back()]) {
        const Node* first = MatchPath(*candidate, names);
        if (!first || (isConfined && (first == base || !first->IsWithin(*base)))) continue;

        const Node* shared = base;
        while (!candidate->IsWithin(*shared)) shared = shared->_parent;
        // Compared in order: a match whose first node is described in the reference's own file,
        // then the deepest ancestor shared with `base`, then the candidate nearest the top. With
        // the first two equal, depth 2 beats depth 3, as -2 is greater than -3.
        const Rank rank{Has(_origins[first].files, reference.source.file), _origins[shared].depth,
                        -_origins[candidate].depth};
        if (best && rank < bestRank) continue;
        // A better candidate clears an earlier tie, so only a tie for the best rank is an error.
        isTied = best && rank == bestRank;
        best = candidate;
        bestRank = rank;
    }
    if (!best) reference.Fail(fmt::format("no node is named '{}'", path));
    if (isTied) reference.Fail(fmt::format("several nodes named '{}' are equally near", path));
    return *best;
}

}  // namespace vantrel
