#pragma once

#include <deque>
#include <map>
#include <unordered_map>

#include "engine/scene/Component.h"

namespace vantrel {

/// Makes dormant nodes from scene and template files, whose format docs/content.md describes, and from other nodes.
class NodeBuilder : private Reader {
public:
    using Importer = Value (*)(const std::string& path);

    /// These two throw `DataError` with every problem of the file and of what it nests.
    static std::unique_ptr<Node> BuildTemplate(const std::string& path);
    /// The scene's top-level nodes are the children of the result.
    static std::unique_ptr<Node> BuildScene(const std::string& path);

    /// `place` runs before the clone wakes.
    static Node& Instantiate(const Node& original, Node* parent, const std::function<void(Node&)>& place);

    static std::map<std::string, Importer>& Importers();

private:
    class Cloner;

    /// What references may know a node by.
    struct Origin {
        std::vector<std::string> names;  ///< A nested template keeps calling its top node by its own name for it.
        std::vector<const std::string*> files;
        bool hasLayer = false;
        int depth = 0;
    };

    /// Fields are read once every node exists, so that they can refer to later ones.
    struct PendingFields {
        Ref<Component> component;
        const Value* fields;
    };

    NodeBuilder() : Reader(Authored) {}

    const Value& LoadDocument(const std::string& path);
    const Value& FillParameters(const Value& document, const Value* arguments);
    void Nest(Node& node, const Value& path, const Value* arguments);
    void AddChildren(Node& parent, const Value& list);
    void Apply(Node& node, const Value& description);
    void ApplyKey(Node& node, const std::string& key, const Value& value);
    void ApplyComponent(Node& node, const std::string& key, const Value& fields);
    void ApplyOverrides(Node& node, const Value& overrides);
    void Index(Node& node, int depth);
    void Complete(Node& top, bool isPartial);
    void ReadFields(Component& component, const Value& fields);

    Observable* Resolve(const Value& reference, bool (*fits)(Observable&)) override;
    Node& ResolveNode(const Value& reference, std::string_view path);
    /// The node or ancestor that the first of `names` matches, when the rest match on the way down to `node`.
    Node* MatchPath(Node& node, std::span<const std::string> names);
    /// "Class" or "Class#2".
    static Component* FindComponent(Node& node, std::string_view key);

    template <class Function>
    void Attempt(Source source, Function function);

    std::map<std::string, Value> _documents;
    std::deque<Value> _filledDocuments;
    std::vector<std::string> _nesting;
    std::unordered_map<const Node*, Origin> _origins;
    std::unordered_map<std::string, std::vector<Node*>> _nodesByName;
    std::vector<PendingFields> _pending;
    Node* _sceneTop = nullptr;
    Node* _reading = nullptr;
};

}  // namespace vantrel
