/*
 * Reads tables and raw text from the text assets, and edits JSON files on disk. A missing asset
 * gives an empty optional, but a missing JSON file throws.
 */
#include "framework/storage/IOUtility.h"

#include "engine/assets/TextAsset.h"
#include "engine/scene/Runtime.h"
#include "platform/Host.h"
#include "platform/Log.h"

namespace Cordial::RoverAvizuv::IOUtility {

std::optional<TableData> Resources::LoadTsv(std::string_view path) {
    if (const auto asset = Assets::Find<TextAsset>(path)) {
        return TableData::CreateFromTsv(asset->text);
    }
    Log::Error("IOUtility: TSV file ({}) が見つかりません。\n"
               ".tsv 拡張子はテキストアセットとしてはロードできないので注意してください。",
               path);
    return std::nullopt;
}

std::optional<std::string> Resources::LoadBytes(std::string_view resourcesPath) {
    // Assets are looked up without an ending, so "Data/a.json" is sought as "Data/a".
    const auto asset = Assets::Find<TextAsset>(Platform::Path(resourcesPath).replace_extension().string());
    return asset ? std::optional(asset->text) : std::nullopt;
}

void File::UpdateJsonAt(const Platform::Path& path, const Action<Json&>& update) {
    Platform::Files& files = *Runtime::Host().files;
    const auto text = files.Read(path);
    if (!text) {
        throw Platform::FileError(fmt::format("cannot read {}: there is no such file", path.string()));
    }
    // The update works on a parsed copy. If parsing or the update throws, Replace is not reached
    // and the file keeps its contents.
    Json dictionary = Json::Parse(*text).AsObject();
    update(dictionary);
    files.Replace(path, dictionary.Dump());
}

}  // namespace Cordial::RoverAvizuv::IOUtility
