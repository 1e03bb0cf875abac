// One rank of the season pass: its table row and its two reward lanes, parsed.
#pragma once

#include <array>
#include <string>

struct stSeason;

struct stSeason_Item {
    static constexpr int kMaxEntries = 5;
    static constexpr int kBoxPictures = 6;

    // Several entries always come in a box, whatever the table says.
    bool IsBox() const { return box != 0 || count > 1; }
    bool HasBoxPicture() const { return box >= 1 && box <= kBoxPictures; }
    // The first box stands in for a number without a picture.
    std::string GetBoxPicture(bool open) const;

    int box = 0;  // picture number, 0 for a single entry
    int count = 0;
    std::array<int, kMaxEntries> kind{};
    std::array<int, kMaxEntries> amount{};
    std::array<int, kMaxEntries> minutes{};
};

class SeasonData {
public:
    explicit SeasonData(const stSeason* row);
    virtual ~SeasonData() = default;

    // Parses both lanes from the row.
    void SetSeasonItem();
    int GetRank() const;
    int GetNeedStar() const;
    const stSeason_Item& GetLane(bool free) const { return free ? m_stFree : m_stPremium; }

    const stSeason* m_pRow;
    stSeason_Item m_stPremium;
    stSeason_Item m_stFree;
};
