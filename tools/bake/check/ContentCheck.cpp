/*
 * Runs the content check behind the "check" command. Run listens to the log and to references and
 * text keys as they are read, loads the mounted files one after another, and then applies the
 * registered rules. Problems from all these sources meet in Report, which keeps one copy of each
 * line. Loading trees also collects the component classes in use, which UnusedComponents needs
 * afterwards.
 */
#include "tools/bake/check/ContentCheck.h"

#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/Strings.h"
#include "engine/scene/NodeBuilder.h"
#include "engine/scene/Template.h"
#include "engine/text/Icons.h"
#include "engine/text/Languages.h"
#include "engine/ui/Sprite.h"
#include "tools/command/Command.h"
#include "tools/playtest/GameDriver.h"

namespace vantrel {
namespace {

template <class Kind>
std::vector<Kind>& Rules() {
    // Created on first use, so rules can register from static initialisers of other files in
    // whatever order those run. Each kind of rule has a list of its own.
    static std::vector<Kind> rules;
    return rules;
}

class CheckCommand : public Command {
public:
    void Declare(CommandLine& options) override {
        options.Flag("--quiet", _isQuiet, "Leave out the list of unused components");
    }

    int Run() override {
        GameDriver game;
        // The packs must be mounted before Run, which lists and loads what they hold.
        game.MountPacks();
        ContentCheck check;
        const std::vector<std::string>& problems = check.Run();

        const std::vector<std::string> unused = check.UnusedComponents();
        if (!_isQuiet && !unused.empty()) fmt::print("Nothing holds or adds: {}\n\n", Strings::Join(unused, " "));
        for (const std::string& problem : problems) fmt::print("{}\n", problem);
        fmt::print("Content check: {} problems\n", problems.size());
        // Unused components are only printed; problems alone make the command fail.
        return problems.empty() ? 0 : 1;
    }

private:
    bool _isQuiet = false;
};

}  // namespace

REGISTER_COMMAND(CheckCommand, "vantrel-bake", "check", "Loads all baked content and reports each mistake");

bool ContentCheck::Register(Rule rule) {
    Rules<Rule>().push_back(rule);
    return true;
}

bool ContentCheck::Register(TreeRule rule) {
    Rules<TreeRule>().push_back(rule);
    return true;
}

const std::vector<std::string>& ContentCheck::Run() {
    // Loaders that go on with a stand-in only log what is wrong.
    const Log::Observer outer = Log::SetObserver([this](Log::Level level, const std::string& line) {
        // Warnings and errors in the log count as problems, even if the load itself goes through.
        if (level != Log::Level::Info) Report(line);
    });
    // Both subscriptions are held in locals, so they last while the files below are read.
    const Subscription references =
        Content::onReferenceRead.Subscribe([this](const ContentRef& reference, Source source) {
            if (!reference.IsAvailable()) Report(source.Describe(fmt::format("no file '{}'", reference.path)));
            // For icons it is not enough that the file is there: it must also load as a sprite.
            if (reference.path.starts_with(Icons::FILE)) Attempt([&] { Assets::Require<Sprite>(reference.path); });
        });
    const Subscription keys = Languages::onKeyRead.Subscribe([this](const LocalizedText& text, Source source) {
        if (!Languages::Has(text.key)) Report(source.Describe(fmt::format("no text '{}' in strings/", text.key)));
    });

    for (const std::string& path : ContentFiles::List("")) {
        // Each file gets its own Attempt, so a broken one is reported and the next is still
        // checked.
        if (path.ends_with(".yaml")) Attempt([&] { CheckFile(path); });
        if (path.ends_with(".glb")) Attempt([&] { CheckTree(path, Assets::Require<Template>(path)->Root()); });
    }
    for (const Rule rule : Rules<Rule>()) Attempt([&] { rule(*this); });

    Log::SetObserver(outer);
    return _problems;
}

void ContentCheck::CheckFile(const std::string& path) {
    if (path.starts_with("scenes/")) return CheckTree(path, *NodeBuilder::BuildScene(path));

    const Value document = ContentFiles::ReadYaml(path);
    // Assets and trees are loaded the way their folder or keys call for. Any other YAML is only
    // parsed.
    if (document.Find("type") || document.Find("class") || path.starts_with("catalogues/")) {
        Assets::Require<Asset>(path);
    } else if (path.starts_with("templates/") || path.starts_with("ui/")) {
        CheckTree(path, Assets::Require<Template>(path)->Root());
    }
}

void ContentCheck::CheckTree(const std::string& path, Node& top) {
    // Inactive nodes count too, or components that are switched on during play would seem unused.
    for (const Ref<Component>& held : top.AllInChildren<Component>(Inactive::Include)) {
        _heldComponents.insert(held->GetType().name);
    }
    for (const TreeRule rule : Rules<TreeRule>()) Attempt([&] { rule(*this, path, top); });
}

void ContentCheck::Attempt(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Report(error.what());
    }
}

void ContentCheck::Report(std::string_view problems) {
    // One message may hold several lines. "a\nb" followed by "b" leaves two problems, so a
    // template that is loaded again does not repeat its mistakes.
    for (std::string& problem : Strings::Split(problems, '\n')) {
        if (std::ranges::find(_problems, problem) == _problems.end()) _problems.push_back(std::move(problem));
    }
}

std::vector<std::string> ContentCheck::UnusedComponents() const {
    std::vector<std::string> unused;
    for (const Type* type : Type::All()) {
        const bool isAdded =
            std::ranges::any_of(Node::TypesAddedByCode(), [type](auto* id) { return *id == *type->id; });
        if (isAdded || _heldComponents.contains(type->name)) continue;
        // Type::All also lists classes that are no components. Creating an instance tells them
        // apart, and is left until last so that types already known to be in use are not created.
        if (dynamic_cast<Component*>(type->Create().get())) unused.push_back(type->name);
    }
    return unused;
}

}  // namespace vantrel
