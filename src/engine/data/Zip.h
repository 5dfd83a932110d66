#pragma once

#include <map>
#include <string>
#include <string_view>

/// The archives that content packs travel in.
namespace vantrel::Zip {

/// From paths and their bytes. The same files always give the same archive.
std::string Pack(const std::map<std::string, std::string>& files);

/// Throws `DataError`, naming `file`, unless every entry is whole and matches its checksum.
void Verify(std::string_view archive, std::string_view file);

}  // namespace vantrel::Zip
