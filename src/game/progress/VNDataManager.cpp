/*
 * Stores each item as its values joined by the splitter, under the name of its enum entry. The
 * loads split that text, and the integer versions go through the string ones. The saves all end in
 * the overload that takes one string, which replaces the whole item. Changing a single position
 * therefore means loading the list, editing it and writing it back.
 */
#include "game/progress/VNDataManager.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Runtime.h"
#include "framework/storage/PlayerPrefs.h"
#include "platform/Strings.h"

#include <fmt/ranges.h>

namespace Cordial {

namespace PlayerPrefs = RoverAvizuv::IOUtility::PlayerPrefs;

namespace {

int ToInteger(const std::string& value) {
    return Strings::Parse<int>(value).value_or(0);
}

std::vector<int> ToIntegers(const std::vector<std::string>& values) {
    std::vector<int> integers(values.size());
    std::ranges::transform(values, integers.begin(), ToInteger);
    return integers;
}

template <class T>
std::string Join(std::span<const T> values) {
    // The splitter is a single character with no terminator, so the view is given its length of 1.
    // The values 3, 0 and 7 become "3.0.7".
    return fmt::to_string(fmt::join(values, std::string_view(&VNDataManager::ValueSplitter, 1)));
}

}  // namespace

VNDataManager& VNDataManager::Instance() {
    return Runtime::Get<VNDataManager>();
}

std::vector<std::string> VNDataManager::LoadDataStr(DataType dataType) const {
    const std::string text = PlayerPrefs::LoadEncryptedString(EnumName(dataType));
    // An empty text means no values, not one empty value, so that the overload with a length fills
    // in defaults from position 0.
    return text.empty() ? std::vector<std::string>() : Strings::Split(text, ValueSplitter);
}

std::vector<std::string> VNDataManager::LoadDataStr(DataType dataType, int length,
                                                    const std::string& defaultValue) const {
    std::vector<std::string> values = LoadDataStr(dataType);
    // With a saved "3.0" and a default of 1, a length of 4 gives 3, 0, 1, 1 and a length of 1
    // gives just 3. The length must not be negative.
    values.resize(length, defaultValue);
    return values;
}

std::string VNDataManager::LoadDataStrByIndex(DataType dataType, int idx, const std::string& defaultValue) const {
    // Asking for idx + 1 values guarantees that the position exists for any idx from 0 up.
    return LoadDataStr(dataType, idx + 1, defaultValue).at(idx);
}

std::vector<int> VNDataManager::LoadDataInt(DataType dataType) const {
    return ToIntegers(LoadDataStr(dataType));
}

std::vector<int> VNDataManager::LoadDataInt(DataType dataType, int length, int defaultValue) const {
    return ToIntegers(LoadDataStr(dataType, length, std::to_string(defaultValue)));
}

int VNDataManager::LoadDataIntByIndex(DataType dataType, int idx, int defaultValue) const {
    return ToInteger(LoadDataStrByIndex(dataType, idx, std::to_string(defaultValue)));
}

void VNDataManager::SaveData(DataType dataType, const std::string& data) {
    // The text is written as it stands, so one that holds splitters is read back as several
    // values.
    PlayerPrefs::SaveEncryptedString(EnumName(dataType), data);
}

void VNDataManager::SaveData(DataType dataType, std::span<const std::string> datas) {
    SaveData(dataType, Join(datas));
}

void VNDataManager::SaveData(DataType dataType, int data) {
    SaveData(dataType, std::to_string(data));
}

void VNDataManager::SaveData(DataType dataType, std::span<const int> datas) {
    SaveData(dataType, Join(datas));
}

void VNDataManager::SaveDataByIndex(DataType dataType, int idx, const std::string& data,
                                    const std::string& emptyValue) {
    std::vector<std::string> values = LoadDataStr(dataType);
    if (idx >= std::ssize(values)) {
        values.resize(idx + 1, emptyValue);
    }
    values.at(idx) = data;
    SaveData(dataType, values);
}

void VNDataManager::SaveDataByIndex(DataType dataType, int idx, int data, int emptyValue) {
    SaveDataByIndex(dataType, idx, std::to_string(data), std::to_string(emptyValue));
}

}  // namespace Cordial
