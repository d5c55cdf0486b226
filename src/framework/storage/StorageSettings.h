#pragma once

#include "engine/assets/Fields.h"

namespace Cordial::RoverAvizuv::Storages {

/// What the saves are enciphered with. Changing a value makes every existing save unreadable.
class StorageSettings : public DataAsset {
public:
    static const StorageSettings& Current() { return *Assets::Load<StorageSettings>("Settings/Storage"); }

    void Describe(Fields& fields) override {
        fields.Require("storagePassPhrase", storagePassPhrase)
            .Require("preferencesPassPhrase", preferencesPassPhrase)
            .Require("preferencesSalt", preferencesSalt);
    }

    std::string storagePassPhrase;
    std::string preferencesPassPhrase;
    std::string preferencesSalt;
};

}  // namespace Cordial::RoverAvizuv::Storages
