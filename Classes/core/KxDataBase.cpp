/*
 * Loads a table file, keeps its decoded rows in one block and indexes them by id. The map points
 * into that block, so it has to be rebuilt whenever the block changes, as init does at its end.
 */
#include "Classes/core/KxDataBase.h"

#include <cstring>

#include "Classes/core/CipherBuffers.h"
#include "Classes/core/formats/TableFile.h"
#include "engine/Engine.h"

void KxDataBase::init(const char* name, int rowSize) {
    m_iRowSize = rowSize;
    const std::optional<std::string> file = engine::files().read(name);
    if (!file) {
        const std::string fullPath = engine::files().fullPath(name);
        engine::log("%s File Open Error!", fullPath.empty() ? name : fullPath.c_str());
        return;
    }
    if (file->empty()) return;

    TableContents contents = DecodeTableFile(*file);
    if (!contents.checksumMatches) engine::log("%s File Error!", name);
    // Only logged: the division below drops the incomplete row, so 250 bytes in rows of 100 give
    // two rows.
    if (contents.rows.size() % rowSize != 0) engine::log("%s File Size Error!", name);
    m_Rows = std::move(contents.rows);
    m_iRowCount = static_cast<int>(m_Rows.size() / rowSize);
    SetDataMap();
}

// Of two rows with one id the later wins.
void KxDataBase::SetDataMap() {
    m_mapData.clear();
    for (int i = 0; i < m_iRowCount; ++i) {
        const char* row = m_Rows.data() + static_cast<size_t>(i) * m_iRowSize;
        int32_t id = 0;
        // The id is the first four bytes of a row, so no row type may be smaller or begin with
        // another field.
        std::memcpy(&id, row, sizeof id);
        m_mapData[id] = row;
    }
}

const void* KxDataBase::GetIndex(int id) const {
    const auto found = m_mapData.find(id);
    // Rows with an id below 1 stay in the map and still come out of GetRows, but cannot be looked
    // up.
    return id > 0 && found != m_mapData.end() ? found->second : nullptr;
}

void KxDataBase::Decrypt(const unsigned char* src, unsigned char* dst, unsigned length) {
    DecipherBuffer(kTableCipher, src, dst, length);
}
