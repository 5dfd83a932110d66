#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace vantrel {

/// Tells when the code behind a recipe has changed, by following the includes of its source file.
class Generators {
public:
    explicit Generators(std::filesystem::path checkout) : _checkout(std::move(checkout)) {}

    /// Covers every folder of tools/bake that the file leads to, and the headers of src/ that those include themselves
    /// along with their .cpp files.
    const std::string& Fingerprint(const std::string& sourceFile);

private:
    void Reach(const std::string& file, std::set<std::string>& reached);
    void ReachIncludes(const std::string& file, std::set<std::string>& reached);
    const std::string& TextOf(const std::string& file);

    std::filesystem::path _checkout;
    std::map<std::string, std::string> _texts;
    std::map<std::string, std::string> _fingerprints;
};

}  // namespace vantrel
