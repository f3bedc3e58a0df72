#pragma once

#include <memory>
#include <string>

class MMPageControlStackTitleButton;
class UIView;

// What a paged container asks of its owner: the pages, their titles and views, and, for a tapped
// title, whether it may be selected and that it was. Every method has a default, as each is
// optional: no pages, empty titles, no views, every tap allowed.
//
// In the two tap methods `last` is the button at `index`, that is the tapped button itself.
class MMPageControlViewDelegate {
public:
    virtual ~MMPageControlViewDelegate() = default;

    virtual int numberForPageControlView() { return 0; }
    virtual std::string titleForTitleViewIndexWithIndex(int /*index*/) { return {}; }
    virtual std::shared_ptr<UIView> viewForCollectionViewIndexWithIndex(int /*index*/) { return nullptr; }
    virtual void titleSelectedAt(MMPageControlStackTitleButton& /*button*/, MMPageControlStackTitleButton& /*last*/,
        int /*index*/)
    {
    }
    virtual bool titleShouldWillSelectedAt(MMPageControlStackTitleButton& /*button*/,
        MMPageControlStackTitleButton& /*last*/, int /*index*/)
    {
        return true;
    }
};
