// The source of a table: a header line of column names, then rows of comma-separated cells. There is no quoting.
#pragma once

#include <map>
#include <span>

#include "tools/pack/tables/Lines.h"

namespace pack {

// Reading a cell takes it, so what is left at the end is a misspelt column. A missing or empty cell is 0 or "".
class CsvRow {
public:
    CsvRow(Place place, std::map<std::string, std::string> cells)
        : place_(std::move(place)), cells_(std::move(cells)) {}

    const Place& place() const { return place_; }

    std::string text(const std::string& column);
    int number(const std::string& column);
    void textInto(const std::string& column, std::span<char> field);
    // Integers joined by "&". The first keeps them as text and returns how many there are; the second needs exactly
    // one for each value.
    int listInto(const std::string& column, std::span<char> field);
    void numbersInto(const std::string& column, std::span<int> values);

    void expectAllTaken() const;

private:
    void store(const std::string& column, const std::string& text, std::span<char> field) const;

    Place place_;
    std::map<std::string, std::string> cells_;
};

std::vector<CsvRow> readCsv(const fs::path& file);

}  // namespace pack
