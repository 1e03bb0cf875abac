// Scroll views whose content is a row or column of widgets. Items that are out of view are not drawn.
#pragma once

#include "engine/widget/ScrollView.h"

namespace engine {

class ListView : public ScrollView {
public:
    // Where an item lies across the list. Free leaves every item where its creator put it.
    enum class Gravity { Start, Center, Free };
    struct Padding {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    using ScrollView::ScrollView;

    void setGravity(Gravity gravity);
    void setPadding(const Padding& padding);
    void setItemMargin(float margin);

    // The list is laid out before the next frame is drawn, or by layoutNow(); after an item's size has changed,
    // ask for that with requestLayout().
    void pushItem(Widget* item) { insertItem(item, static_cast<int>(items_.size())); }
    void insertItem(Widget* item, int index);
    void removeAllItems() { removeAllChildren(); }
    const std::vector<Widget*>& items() const { return items_; }
    // Null outside the list.
    Widget* item(int index) const;
    // The item that a widget lies in, or -1.
    int indexOf(const Node* node) const;

    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;

protected:
    void arrange() override;
    void drawTree(Renderer& renderer, const Transform& toWorld, Color color) override;

private:
    std::vector<Widget*> items_;
    Gravity gravity_ = Gravity::Start;
    Padding padding_;
    float itemMargin_ = 0;
};

// A horizontal list of pages as large as itself, which snaps to a page when the finger lifts.
class PageView : public ListView {
public:
    explicit PageView(Size size = {});

    void insertPage(Widget* page, int index);
    int currentPage() const { return currentPage_; }
    // At once, and without telling the listener.
    void setCurrentPage(int index);
    void scrollToPage(int index);
    // The listener is called when the view comes to rest on another page than the previous one.
    void setPageListener(std::function<void(PageView* sender)> listener) { onPageTurned_ = std::move(listener); }
    void setPreviousPage(int index) { previousPage_ = index; }

protected:
    void onFling(float velocity) override;
    void onScrollEnded() override;

private:
    int clampPage(int index) const;

    std::function<void(PageView*)> onPageTurned_;
    int currentPage_ = 0;
    int previousPage_ = 0;
};

}  // namespace engine
