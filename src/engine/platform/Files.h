#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

/// The text names the file and the reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Files of the machine, such as the player's. All of these throw `FileError`.
namespace Files {

/// Files of the player's own are read through here too, so anything but a regular file is refused: a pipe would wait
/// for ever, and a device would never end.
constexpr size_t MAX_READ_BYTES = size_t{1} << 30;

/// Refuses anything that is not a regular file of at most `maxBytes`.
std::string Read(const std::filesystem::path& file, size_t maxBytes = MAX_READ_BYTES);

/// Whenever the process or the machine stops, the file holds its old bytes or all of the new ones. Creates the folder.
void Write(const std::filesystem::path& file, std::string_view bytes);

/// Removes the file, and the name stays gone whenever the machine stops after this. A missing file is not an error.
void Remove(const std::filesystem::path& file);

/// Deletes what a stop in the middle of a `Write` left in the folder and the folders within it, and returns what it
/// deleted.
std::vector<std::filesystem::path> RemoveUnfinishedWrites(const std::filesystem::path& folder);

/// While it is on, every `Write` fails as it would on a full disk. For trying out what the game does then.
void SimulateFullDisk(bool isFull);

/// Renames a file that cannot be read, so that it can still be recovered by hand. Returns its new path.
std::filesystem::path MoveAside(const std::filesystem::path& file);
/// Keeps a copy beside a file that is about to be replaced by what could be saved from it. Returns the copy's path.
std::filesystem::path CopyAside(const std::filesystem::path& file);

/// Creates the folder if need be, and proves that it can be written to.
void PrepareFolder(const std::filesystem::path& folder);

/// Whether a name from outside is safe as one piece of a path: letters, digits, spaces, '_', '-', and '.' but not
/// first.
bool IsPlainName(std::string_view name);

}  // namespace Files
}  // namespace vantrel
