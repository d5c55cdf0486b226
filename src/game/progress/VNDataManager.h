#pragma once

#include <span>
#include <string>
#include <vector>

namespace Cordial {

/// The saved progress of the collection and the race: each item is a list of short values in one encrypted string.
class VNDataManager {
public:
    /// An item is saved under its name, so renaming one loses it.
    enum class DataType { FirstLaunchDateSec, RaceStartDateSec, RaceStartLevel, PuzzleFilledPos, PuzzleFilledNotCheck };

    static constexpr char ValueSplitter = '.';  ///< No value may contain it.
    static constexpr char DataSplitter = '_';

    static VNDataManager& Instance();

    std::vector<std::string> LoadDataStr(DataType dataType) const;
    /// Cut or filled up to the length.
    std::vector<std::string> LoadDataStr(DataType dataType, int length, const std::string& defaultValue) const;
    std::string LoadDataStrByIndex(DataType dataType, int idx, const std::string& defaultValue) const;

    // A value that is there but is no integer reads as 0, not as the default.
    std::vector<int> LoadDataInt(DataType dataType) const;
    std::vector<int> LoadDataInt(DataType dataType, int length, int defaultValue) const;
    int LoadDataIntByIndex(DataType dataType, int idx, int defaultValue) const;

    void SaveData(DataType dataType, const std::string& data);
    void SaveData(DataType dataType, std::span<const std::string> datas);
    void SaveData(DataType dataType, int data);
    void SaveData(DataType dataType, std::span<const int> datas);
    /// Positions before `idx` that did not exist get `emptyValue`.
    void SaveDataByIndex(DataType dataType, int idx, const std::string& data, const std::string& emptyValue);
    void SaveDataByIndex(DataType dataType, int idx, int data, int emptyValue);
};

}  // namespace Cordial
