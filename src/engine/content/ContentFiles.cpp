/*
 * Shows all that is mounted through PhysicsFS as one tree of files. The library's global state is
 * the only state: the first `Mount` starts it and `UnmountAll` ends it along with its mounts.
 * Queries check that it runs, so before any mount they find nothing instead of failing.
 */
#include "engine/content/ContentFiles.h"

#include <physfs.h>

#include "engine/data/Documents.h"
#include "engine/data/Zip.h"
#include "engine/platform/Files.h"

namespace vantrel::ContentFiles {
namespace {

std::string LastError() {
    return PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode());
}

// "a/b.glb#c" becomes "a/b.glb". Without a '#' the search gives `npos` and the whole path is kept.
std::string FileOf(std::string_view path) {
    return std::string(path.substr(0, path.find('#')));
}

bool IsOfType(const std::string& path, PHYSFS_FileType type) {
    PHYSFS_Stat facts;
    return PHYSFS_isInit() && PHYSFS_stat(path.c_str(), &facts) && facts.filetype == type;
}

void ListInto(const std::string& folder, std::vector<std::string>& files) {
    const std::unique_ptr<char*, void (*)(void*)> names(PHYSFS_enumerateFiles(folder.c_str()), PHYSFS_freeList);
    // The list is null when the library fails to make one, and otherwise ends with a null entry.
    for (char** name = names.get(); name && *name; ++name) {
        const std::string path = folder.empty() ? *name : folder + "/" + *name;
        if (IsOfType(path, PHYSFS_FILETYPE_DIRECTORY)) {
            ListInto(path, files);
        } else {
            files.push_back(path);
        }
    }
}

}  // namespace

void Mount(const std::filesystem::path& location) {
    // The final 0 puts the location at the front of the search path, which is why later mounts
    // hide earlier ones.
    if ((!PHYSFS_isInit() && !PHYSFS_init(nullptr)) || !PHYSFS_mount(location.c_str(), nullptr, 0)) {
        throw DataError(Source::InFile(location.string()), "cannot be opened: " + LastError());
    }
}

void Unmount(const std::filesystem::path& location) {
    if (IsMounted(location)) PHYSFS_unmount(location.c_str());
}

void UnmountAll() {
    if (PHYSFS_isInit()) PHYSFS_deinit();
}

bool IsMounted(const std::filesystem::path& location) {
    return PHYSFS_isInit() && PHYSFS_getMountPoint(location.c_str());
}

void VerifyArchive(const std::filesystem::path& archive) {
    try {
        Zip::Verify(Files::Read(archive), archive.string());
    } catch (const FileError& error) {
        // Callers then have a single kind of error to catch.
        throw DataError(error.what());
    }
}

bool Exists(std::string_view path) {
    return IsOfType(FileOf(path), PHYSFS_FILETYPE_REGULAR);
}

std::string Read(std::string_view path) {
    const std::string name = FileOf(path);
    if (!Exists(name)) throw DataError(Source::InFile(name), "no such file");

    const std::unique_ptr<PHYSFS_File, int (*)(PHYSFS_File*)> file(PHYSFS_openRead(name.c_str()), PHYSFS_close);
    // An unknown length is reported as -1, which would otherwise turn into an enormous size.
    std::string bytes(file ? std::max<PHYSFS_sint64>(PHYSFS_fileLength(file.get()), 0) : 0, 0);
    // A short read counts as a failure, so a truncated text is never returned.
    if (!file || PHYSFS_readBytes(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes)) {
        throw DataError(Source::InFile(name), "cannot be read: " + LastError());
    }
    // Raised only after the whole read has succeeded, and with the '#' part already removed.
    onRead(name);
    return bytes;
}

Value ReadYaml(std::string_view path) {
    return ParseYaml(Read(path), FileOf(path));
}

std::vector<std::string> List(std::string_view folder) {
    if (folder.ends_with('/')) folder.remove_suffix(1);
    std::vector<std::string> files;
    if (PHYSFS_isInit()) ListInto(std::string(folder), files);
    // Walking folder by folder is not path order: "a/b" can be met before "a.txt", yet sorts after
    // it, as '.' comes before '/'.
    std::ranges::sort(files);
    return files;
}

}  // namespace vantrel::ContentFiles
