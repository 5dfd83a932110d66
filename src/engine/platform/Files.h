#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vantrel {

/// The text names the file and the reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Files of the machine, such as the player's. All of these throw `FileError`.
namespace Files {

std::string Read(const std::filesystem::path& file);

/// Whenever the process or the machine stops, the file holds its old bytes or all of the new ones. Creates the folder.
void Write(const std::filesystem::path& file, std::string_view bytes);

/// Renames a file that cannot be read, so that it can still be recovered by hand. Returns its new path.
std::filesystem::path MoveAside(const std::filesystem::path& file);

/// Creates the folder if need be, and proves that it can be written to.
void PrepareFolder(const std::filesystem::path& folder);

/// Whether a name from outside is safe as one piece of a path: letters, digits, spaces, '_', '-', and '.' but not
/// first.
bool IsPlainName(std::string_view name);

}  // namespace Files
}  // namespace vantrel
