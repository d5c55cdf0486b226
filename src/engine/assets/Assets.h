#pragma once

#include "engine/assets/AssetError.h"
#include "engine/scene/Ref.h"
#include "platform/Json.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Cordial {

class Fields;

/// Something loaded by name and shared for the rest of the run. A class of asset is one of three kinds:
/// a DataAsset; a class constructed from a `const Json&`; or, for other formats, a class that lists its file endings in
/// `static constexpr std::array<std::string_view, N> Extensions` and is constructed from an AssetFile.
class Asset : public Object {
public:
    /// Such as "Models/Toaster"; empty for one written inline or made at run time.
    const std::string& Name() const { return assetName; }
    /// The last part of the name.
    std::string ShortName() const { return assetName.substr(assetName.rfind('/') + 1); }
    void SetName(std::string name) { assetName = std::move(name); }

private:
    std::string assetName;
};

/// An asset that is a JSON object of described fields. Its file may name another one that it "extends".
class DataAsset : public Asset {
public:
    virtual void Describe(Fields& /*fields*/) {}
    /// Runs once the fields are read; throws a FieldError for values that do not go together.
    virtual void Check() const {}

    void Read(const Json& json);
};

/// The contents of an asset's file.
struct AssetFile {
    std::string bytes;
    std::string extension;
};

/// A share in an asset. Going through an empty one throws, as with a Ref.
template <class T>
class AssetRef : public std::shared_ptr<T> {
public:
    AssetRef() = default;
    AssetRef(std::nullptr_t) {}
    template <class U>
    AssetRef(std::shared_ptr<U> asset) : std::shared_ptr<T>(std::move(asset)) {}

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!this->get()) {
            throw NullReference();
        }
        return *this->get();
    }
};

/// The named resources. A name is a path below the assets folder without its ending, and never leads out of it.
class Assets {
public:
    /// Null when there is no such file; throws an AssetError when it is malformed.
    template <class T>
    static AssetRef<T> Find(std::string_view name) {
        return std::static_pointer_cast<T>(Fetch(name, typeid(T), ExtensionsOf<T>(), [](AssetFile file) {
            if constexpr (requires { T::Extensions; }) {
                return std::shared_ptr<Asset>(std::make_shared<T>(std::move(file)));
            } else {
                return std::shared_ptr<Asset>(Make<T>(Json::Parse(file.bytes)));
            }
        }));
    }

    /// Throws an AssetError when it is missing or malformed.
    template <class T>
    static AssetRef<T> Load(std::string_view name) {
        AssetRef<T> asset = Find<T>(name);
        if (!asset) {
            ThrowMissing(name, ExtensionsOf<T>().front());
        }
        return asset;
    }

    /// An asset without a name, from JSON that stands in no file of its own.
    template <class T>
    static AssetRef<T> Make(const Json& json) {
        if constexpr (std::derived_from<T, DataAsset>) {
            auto asset = std::make_shared<T>();
            asset->Read(json);
            return asset;
        } else {
            return std::make_shared<T>(json);
        }
    }

    /// The names of all assets in a folder and below it, sorted.
    static std::vector<std::string> List(std::string_view folder);

    /// Serves a file, such as "Settings/AdManager.json", from memory in place of the disk's. Empty contents hide it.
    static void Override(std::string file, std::string contents);

    /// The file whose asset is being constructed right now, for messages.
    static std::string FileBeingLoaded();

private:
    using Endings = std::span<const std::string_view>;
    using Maker = std::shared_ptr<Asset> (*)(AssetFile);

    template <class T>
    static Endings ExtensionsOf() {
        if constexpr (requires { T::Extensions; }) {
            return T::Extensions;
        } else {
            return JsonExtension;
        }
    }

    static constexpr std::string_view JsonExtension[] = {".json"};

    static std::shared_ptr<Asset> Fetch(std::string_view name, const std::type_info& type, Endings endings, Maker make);
    [[noreturn]] static void ThrowMissing(std::string_view name, std::string_view extension);
};

}  // namespace Cordial
