// One row of the episode list: the list item, and the header on it whose tap opens or closes the row's level page.
#pragma once

#include <string>

#include "engine/Engine.h"

class Episode;
class LevelItem;

class EpisodeRadio : public engine::RadioButton {
public:
    // In the item: the header when closed and when open, and the level page.
    static constexpr engine::Vec2 s_PtUnselect{0, 60};
    static constexpr engine::Vec2 s_PtSelect{0, 316};
    static constexpr engine::Vec2 s_PtLevel{0, 257};
    // Where the list is scrolling to.
    static inline engine::Vec2 s_ptGoPos;

    // `cleared` counts the episode's levels; `current` is the index of the episode being played.
    static EpisodeRadio* create(const std::string& background, const std::string& front, Episode* episode, int index,
                                int cleared, int current);
    EpisodeRadio(const std::string& background, const std::string& front, Episode* episode, int index);

    void SetSelectedRadio(bool on);
    int GetIndex() const { return m_iIndex; }

protected:
    void showNormal() override;
    void showPressed() override;
    void onClick() override;

private:
    void InitRadio(int cleared, int current);
    void Tint(engine::Color color);

    bool m_bSelected = false;
    Episode* m_pEpisode;
    int m_iIndex;
    LevelItem* m_pLevelItem = nullptr;  // made when the row is first opened
};

// Its size is the row's, and follows the header's state.
class EpisodeItem : public engine::Widget {
public:
    static EpisodeItem* create();
    EpisodeItem();

    void AddEpisodeRadio(EpisodeRadio* radio);

    EpisodeRadio* m_pRadio = nullptr;
};
