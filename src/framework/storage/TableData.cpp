/*
 * Cuts text into rows at line breaks and into cells at tabs, and joins rows with commas for
 * output.
 */
#include "framework/storage/TableData.h"

#include "platform/Strings.h"

#include <fmt/format.h>

namespace Cordial::RoverAvizuv {

TableData TableData::CreateFromTsv(std::string_view text) {
    std::vector<Row> rows;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
        rows.push_back(Strings::Split(line, '\t'));
        text.remove_prefix(line.size());
        // Takes "\r\n" as one break, so "a\r\nb" gives two rows, not three; after an unbroken last
        // line nothing is left to remove.
        text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<size_t>(text.size(), 1));
    }
    return TableData(std::move(rows));
}

std::string TableData::ToString() const {
    std::string text;
    for (const Row& row : lines) {
        text += fmt::format("{}\n", fmt::join(row, ","));
    }
    return text;
}

}  // namespace Cordial::RoverAvizuv
