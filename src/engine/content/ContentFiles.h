#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/data/Value.h"

/// The game's read-only files: the built-in data folder and the mounted packs, seen as one tree. Paths are relative,
/// with forward slashes, and cannot leave it.
namespace vantrel::ContentFiles {

/// Raised with the path of each file that is read, so that the baker knows what a picture depends on.
inline Event<const std::string&> onRead;

/// A folder or a zip archive. Its files hide those of earlier mounts. Throws `DataError`.
void Mount(const std::filesystem::path& location);
void Unmount(const std::filesystem::path& location);
void UnmountAll();
bool IsMounted(const std::filesystem::path& location);
/// Throws `DataError` unless every file of the archive can be read whole and matches its checksum.
void VerifyArchive(const std::filesystem::path& archive);

/// What follows a '#' names a part of the file and is ignored by these three.
bool Exists(std::string_view path);
/// Throws `DataError`.
std::string Read(std::string_view path);
Value ReadYaml(std::string_view path);

/// Every file below the folder, in order of path.
std::vector<std::string> List(std::string_view folder);

}  // namespace vantrel::ContentFiles
