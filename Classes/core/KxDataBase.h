// One shipped data table: fixed-size rows indexed by their leading 32-bit id. Rows are read in place and stay valid
// while the table lives.
#pragma once

#include <map>
#include <string>
#include <vector>

class KxDataBase {
public:
    KxDataBase() = default;
    virtual ~KxDataBase() = default;
    KxDataBase(const KxDataBase&) = delete;
    KxDataBase& operator=(const KxDataBase&) = delete;

    // A missing file leaves the table empty; a damaged one is logged and used as far as it has whole rows.
    void init(const char* name, int rowSize);

    // Null for an id below 1 and for one that no row has.
    const void* GetIndex(int id) const;
    template <typename Row>
    const Row* GetRow(int id) const {
        return static_cast<const Row*>(GetIndex(id));
    }

    // Every row in id order.
    template <typename Row>
    std::vector<const Row*> GetRows() const {
        std::vector<const Row*> rows;
        for (const auto& [id, row] : m_mapData) rows.push_back(static_cast<const Row*>(row));
        return rows;
    }

    static void Decrypt(const unsigned char* src, unsigned char* dst, unsigned length);

private:
    void SetDataMap();

    std::string m_Rows;
    std::map<int, const void*> m_mapData;
    int m_iRowSize = 0;
    int m_iRowCount = 0;
};
