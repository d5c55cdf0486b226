/*
 * Loads assets by name and keeps them in a cache held by the Runtime. Fetch looks there first,
 * then tries the file endings in turn, takes the bytes from an override or the disk and passes
 * them to the maker. While that runs, a stack names the files being loaded, for messages and to
 * stop circular loads. A data asset that extends another loads it through the same cache as merged
 * JSON.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Runtime.h"
#include "platform/Host.h"

#include <map>

namespace Cordial {
namespace {

struct AssetCache {
    // The type is part of the key, as one file may be held both as its own class and as
    // MergedJson.
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<Asset>> assets;
    std::map<std::string, std::string> overrides;
    std::vector<std::string> loading;
};

/// Marks a file as being loaded for as long as it lives, which catches assets that lead back to themselves.
class LoadingMark {
public:
    explicit LoadingMark(const std::string& file) {
        if (std::ranges::find(loading, file) != loading.end()) {
            // Thrown before the push, so the stack stays balanced: the destructor does not run for
            // a constructor that throws.
            throw AssetError(file + ": it refers to itself");
        }
        loading.push_back(file);
    }
    ~LoadingMark() { loading.pop_back(); }
    LoadingMark(const LoadingMark&) = delete;
    LoadingMark& operator=(const LoadingMark&) = delete;

private:
    std::vector<std::string>& loading = Runtime::Get<AssetCache>().loading;
};

bool StaysInside(const Platform::Path& path) {
    // Refuses any ".." step, even one that would not leave the folder, and an embedded null
    // character, which would cut the name short for the system.
    return path.is_relative() && std::ranges::find(path, "..") == path.end() &&
           path.native().find('\0') == std::string::npos;
}

std::optional<std::string> ReadFile(const std::string& file) {
    const auto& overrides = Runtime::Get<AssetCache>().overrides;
    if (const auto found = overrides.find(file); found != overrides.end()) {
        return found->second.empty() ? std::nullopt : std::optional(found->second);
    }
    // Not through the host's files: a test that fails the disk means the saves.
    return StaysInside(file) ? Platform::Files().Read(Runtime::Host().assetFolder / file) : std::nullopt;
}

/// The JSON of a data asset laid over everything that it extends.
struct MergedJson : Asset {
    explicit MergedJson(const Json& own) : json(Json::Object()) {
        if (const Json* base = own.Find("extends")) {
            // The base has been merged with its own base by then, so chains work. A base with a =
            // 1 and b = 2 under an own b = 3 gives a = 1 and b = 3.
            json = Assets::Load<MergedJson>(base->AsString())->json;
        }
        Json::Object members = own.AsObject();
        std::erase_if(members, [](const auto& member) { return member.first == "extends"; });
        json.Merge(std::move(members));
    }

    Json json;
};

}  // namespace

void DataAsset::Read(const Json& json) {
    ReadFields([this](Fields& fields) { Describe(fields); }, json.Find("extends") ? MergedJson(json).json : json, {});
    Check();
}

std::shared_ptr<Asset> Assets::Fetch(std::string_view name, const std::type_info& type, Endings endings, Maker make) {
    auto& assets = Runtime::Get<AssetCache>().assets;
    const std::pair key{std::string(name), std::type_index(type)};
    if (const auto found = assets.find(key); found != assets.end()) {
        return found->second;
    }
    for (const std::string_view ending : endings) {
        const std::string file = key.first + std::string(ending);
        try {
            if (auto bytes = ReadFile(file)) {
                const LoadingMark mark(file);
                const std::shared_ptr<Asset> asset = make({std::move(*bytes), std::string(ending)});
                // Set after make, so code that runs inside it must ask FileBeingLoaded rather than
                // Name.
                asset->SetName(key.first);
                // A failure or a missing file leaves no entry, so the next call tries again.
                return assets[key] = asset;
            }
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            // Errors gather file names on the way out: a fault in b.json, loaded from a.json,
            // names both. The test keeps a file from being named twice in a row.
            throw AssetError(message.starts_with(file) ? message : fmt::format("{}: {}", file, message));
        }
    }
    return nullptr;
}

void Assets::ThrowMissing(std::string_view name, std::string_view extension) {
    throw AssetError(
        fmt::format("{}{}: there is no such file in {}", name, extension, Runtime::Host().assetFolder.string()));
}

std::vector<std::string> Assets::List(std::string_view folder) {
    const Platform::Host& host = Runtime::Host();
    std::vector<std::string> names;
    for (const Platform::Path& file : host.files->List(host.assetFolder / folder)) {
        names.push_back(file.lexically_relative(host.assetFolder).replace_extension());
    }
    return names;
}

void Assets::Override(std::string file, std::string contents) {
    // Counts only for what is loaded afterwards; an asset already in the cache stays as it is.
    Runtime::Get<AssetCache>().overrides[std::move(file)] = std::move(contents);
}

std::string Assets::FileBeingLoaded() {
    const auto& loading = Runtime::Get<AssetCache>().loading;
    return loading.empty() ? "inline" : loading.back();
}

}  // namespace Cordial
