/*
 * Reads a CSV file into rows of cells keyed by column name, and hands the cells out as text,
 * numbers or lists. A cell leaves its row when it is read, so columns may be read in any order but
 * each only once; expectAllTaken then finds what nobody asked for. Fixed-size fields are written
 * through store, which throws for a text that does not fit.
 */
#include "tools/pack/tables/Csv.h"

#include "Classes/core/formats/RowText.h"

namespace pack {
namespace {

constexpr char kListSeparator = '&';

}  // namespace

std::string CsvRow::text(const std::string& column) {
    const auto cell = cells_.extract(column);
    return cell ? cell.mapped() : "";
}

int CsvRow::number(const std::string& column) {
    const std::string cell = text(column);
    return cell.empty() ? 0 : parseInteger(cell, place_);
}

void CsvRow::textInto(const std::string& column, std::span<char> field) {
    store(column, text(column), field);
}

int CsvRow::listInto(const std::string& column, std::span<char> field) {
    const std::vector<std::string> entries = splitAt(text(column), kListSeparator);
    std::string list;
    for (const std::string& entry : entries) {
        if (!list.empty()) list += kListSeparator;
        // Writing the parsed number back gives one spelling: `01& 2` is stored as `1&2`. An empty
        // entry, as in `1&&2`, is no integer and throws.
        list += std::to_string(parseInteger(entry, place_));
    }
    store(column, list, field);
    return static_cast<int>(entries.size());
}

void CsvRow::numbersInto(const std::string& column, std::span<int> values) {
    const std::vector<std::string> entries = splitAt(text(column), kListSeparator);
    if (entries.size() != values.size()) {
        throw Error(place_, column + " needs " + std::to_string(values.size()) + " numbers");
    }
    for (size_t i = 0; i < values.size(); ++i) values[i] = parseInteger(entries[i], place_);
}

void CsvRow::expectAllTaken() const {
    // A row keeps empty cells too, so a misspelt column is found even where its cell is blank.
    if (!cells_.empty()) throw Error(place_, "this table has no column \"" + cells_.begin()->first + '"');
}

void CsvRow::store(const std::string& column, const std::string& text, std::span<char> field) const {
    if (!WriteTextField(field, text)) {
        throw Error(place_, column + " is longer than " + std::to_string(field.size() - 1) + " bytes");
    }
}

std::vector<CsvRow> readCsv(const fs::path& file) {
    const std::vector<Line> lines = readLines(file);
    if (lines.empty()) throw Error({file.string()}, "has no header line");
    const std::vector<std::string> columns = splitAt(lines.front().text, ',');

    std::vector<CsvRow> rows;
    for (const Line& line : std::span(lines).subspan(1)) {
        const std::vector<std::string> cells = splitAt(line.text, ',');
        // A row may stop short, leaving its last columns missing; a longer one would index past
        // the end of `columns` below.
        if (cells.size() > columns.size()) throw Error(line.place, "has more cells than the header has columns");
        std::map<std::string, std::string> named;
        for (size_t i = 0; i < cells.size(); ++i) named[columns[i]] = cells[i];
        rows.emplace_back(line.place, std::move(named));
    }
    return rows;
}

}  // namespace pack
