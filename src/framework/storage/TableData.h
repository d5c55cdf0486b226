#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Cordial::RoverAvizuv {

/// Rows of text cells. Asking for a row or a cell that is not there throws.
class TableData {
public:
    using Row = std::vector<std::string>;

    explicit TableData(std::vector<Row> lines) : lines(std::move(lines)) {}

    /// Keeps empty cells and empty lines; a final line break adds no row.
    static TableData CreateFromTsv(std::string_view text);

    int RowCount() const { return static_cast<int>(lines.size()); }
    int LineCount() const { return RowCount(); }
    /// Of the first row.
    int ColumnCount() const { return lines.empty() ? 0 : static_cast<int>(lines.front().size()); }
    int IndexCount() const { return ColumnCount(); }

    const Row& operator[](int line) const { return lines.at(line); }
    const std::string& At(int line, int index) const { return lines.at(line).at(index); }
    std::string ToString() const;

private:
    std::vector<Row> lines;
};

}  // namespace Cordial::RoverAvizuv
