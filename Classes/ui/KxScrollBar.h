#pragma once

#include <string>

#include "engine/Engine.h"

class KxScrollView;

// The bars that follow a KxScrollView, to its right and below it. Add it to the view's parent.
class KxScrollBar : public engine::Node {
public:
    static KxScrollBar* createKxScrollBar(KxScrollView* view, float gap, const std::string& horizontalImage,
                                          const std::string& verticalImage);
    ~KxScrollBar() override;

    void setBarRefresh();
    void setBarRefreshH();
    void setBarRefreshV();

    // A bar is one of this node's children, or null when the view does not scroll that way.
    engine::NineSlice* getBarH() const { return m_pBarH; }
    engine::NineSlice* getBarV() const { return m_pBarV; }
    void setBarH(engine::NineSlice* bar) { m_pBarH = bar; }
    void setBarV(engine::NineSlice* bar) { m_pBarV = bar; }
    KxScrollView* getScrollView() const { return m_pScrollView; }
    void setScrollView(KxScrollView* view);

    bool m_bAutoLength = true;  // Off, a bar keeps the length of its picture.

private:
    void init(KxScrollView* view, float gap, const std::string& horizontalImage, const std::string& verticalImage);

    float m_fGap = 0;
    engine::NineSlice* m_pBarV = nullptr;
    engine::NineSlice* m_pBarH = nullptr;
    KxScrollView* m_pScrollView = nullptr;
};
