#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace vantrel {

/// Loads every scene, template and YAML asset of the mounted content, and applies the rules that the game relies on.
class ContentCheck {
public:
    /// Rules register themselves from a static initialiser. What one throws is reported too.
    using Rule = void (*)(ContentCheck& check);
    /// Is shown the top node of each template, and a node above the top-level nodes of each scene.
    using TreeRule = void (*)(ContentCheck& check, const std::string& path, Node& top);

    static bool Register(Rule rule);
    static bool Register(TreeRule rule);

    /// Needs a running engine. Returns the problems.
    const std::vector<std::string>& Run();

    /// "file:line: what is wrong", one problem a line.
    void Report(std::string_view problems);

    /// After `Run`: the component classes that no scene or template holds and no code adds.
    std::vector<std::string> UnusedComponents() const;

private:
    void CheckFile(const std::string& path);
    void CheckTree(const std::string& path, Node& top);
    void Attempt(const std::function<void()>& work);

    std::vector<std::string> _problems;
    std::set<std::string> _heldComponents;
};

}  // namespace vantrel
