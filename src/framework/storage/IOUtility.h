#pragma once

#include "framework/storage/PlayerPrefs.h"
#include "framework/storage/TableData.h"
#include "platform/Files.h"

namespace Cordial::RoverAvizuv::IOUtility {

/// Tables and bytes among the assets.
namespace Resources {

inline constexpr std::string_view TopResourcesPath = "Assets/Resources/";

/// The path has no ending; the file's is ".txt".
std::optional<TableData> LoadTsv(std::string_view path);
/// An ending on the path is ignored.
std::optional<std::string> LoadBytes(std::string_view resourcesPath);

/// The bytes, read as a stored T.
template <class T>
std::optional<T> LoadBytes(std::string_view resourcesPath) {
    const auto bytes = LoadBytes(resourcesPath);
    return bytes ? Storages::ReadStoredText<T>(resourcesPath, *bytes) : std::nullopt;
}

}  // namespace Resources

namespace File {

/// Lets `update` change the JSON object in a file. Throws, leaving the file as it was, if it cannot be read or written.
void UpdateJsonAt(const Platform::Path& path, const Action<Json&>& update);

}  // namespace File

}  // namespace Cordial::RoverAvizuv::IOUtility
