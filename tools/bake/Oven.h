#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/data/Value.h"

namespace vantrel {

class GameDriver;

/// A recipe's way to its inputs and outputs. What it reads through here is baked again when it changes.
class Oven {
public:
    Oven(std::filesystem::path sourceFolder, std::string name, GameDriver* game)
        : _sourceFolder(std::move(sourceFolder)), _name(std::move(name)), _game(game) {}

    /// The recipe's file name without folder and ending.
    const std::string& Name() const { return _name; }

    /// A file of content/, or of the machine when the path is absolute.
    std::string Read(const std::string& path);
    Value ReadYaml(const std::string& path);

    /// `path` is the one that the game will know the file by.
    void Write(const std::string& path, std::string bytes);
    /// A scene, template or catalogue.
    void WriteYaml(const std::string& path, const Value& document);

    /// The running engine, with all packs mounted. Only a `PictureRecipe` has one.
    GameDriver& Game() const;

    const std::set<std::string>& Inputs() const { return _inputs; }
    const std::map<std::string, std::string>& Outputs() const { return _outputs; }

private:
    std::filesystem::path _sourceFolder;
    std::string _name;
    GameDriver* _game;
    std::set<std::string> _inputs;
    std::map<std::string, std::string> _outputs;
};

/// Runs `work(0)` to `work(count - 1)` on all cores, in any order. They must leave nodes, assets and the oven alone.
void ParallelFor(int count, const std::function<void(int index)>& work);

}  // namespace vantrel
