// The list of all episodes, from which any unlocked level can be replayed: an overlay that slides down over the map.
// One row at a time is open and shows its level buttons.
#pragma once

#include "engine/Engine.h"

class EpisodeRadio;
class MapScene;

inline constexpr int kLevelsPerEpisode = 20;

class Episode : public engine::Layout {
public:
    static Episode* create(MapScene* scene);
    explicit Episode(MapScene* scene);

    void StartShow();
    void EndShow();
    void StartClose();
    void EndClose();
    bool IsBusy() const { return m_bBusy; }

    // Opens that row, or with null closes the open one, and brings it to the top of the list.
    void SelectRadioRatio(EpisodeRadio* radio);

    // Episodes count from 0.
    static int GetClearEpisodeLevelCount(int episode);

private:
    void AddRows();
    void AddComingSoon();
    void SlideTo(engine::Vec2 position, void (Episode::*end)());

    bool m_bBusy = false;
    MapScene* m_pMapScene;
    bool m_bAllClear;
    float m_fListHeight;
    engine::ListView* m_pList;
    EpisodeRadio* m_pSelectRadio = nullptr;  // the open row
    EpisodeRadio* m_pCurRadio = nullptr;     // the row of the next level to play
};
