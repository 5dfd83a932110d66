/*
 * Collects what a recipe reads and writes. Reads note their path as an input, and writes are held
 * in memory by path until Outputs is asked for them.
 */
#include "tools/bake/Oven.h"

#include <atomic>
#include <future>
#include <thread>

#include "engine/core/Strings.h"
#include "engine/data/Documents.h"
#include "engine/platform/Files.h"

namespace vantrel {

std::string Oven::Read(const std::string& path) {
    // Noted before reading, so a file that cannot be read still counts as an input.
    _inputs.insert(path);
    return Files::Read(_sourceFolder / path);
}

Value Oven::ReadYaml(const std::string& path) {
    return ParseYaml(Read(path), path);
}

void Oven::Write(const std::string& path, std::string bytes) {
    if (!std::ranges::all_of(Strings::Split(path, '/'), Files::IsPlainName)) {
        throw std::invalid_argument("'" + path + "' is not a path inside the game's data");
    }
    if (!_outputs.emplace(path, std::move(bytes)).second)
        throw std::invalid_argument("'" + path + "' is written twice");
}

void Oven::WriteYaml(const std::string& path, const Value& document) {
    // JSON can be read as YAML, so the document needs no writer of its own.
    Write(path, ToJson(document));
}

GameDriver& Oven::Game() const {
    if (!_game) throw std::logic_error("only a PictureRecipe is baked with the engine running");
    return *_game;
}

void ParallelFor(int count, const std::function<void(int)>& work) {
    std::atomic<int> next = 0;
    const auto takeTurns = [&] {
        // Each worker takes the next free index and stops at `count`, so slow items do not hold up
        // the others.
        for (int index = next++; index < count; index = next++) work(index);
    };
    std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (std::future<void>& worker : workers) worker = std::async(std::launch::async, takeTurns);
    // get waits for the worker and rethrows what its work threw. The workers use `next` by
    // reference, so none may outlive this call.
    for (std::future<void>& worker : workers) worker.get();
}

}  // namespace vantrel
