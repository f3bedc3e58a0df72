#pragma once

#include <memory>

#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"
#include "platform/rx/DisposeBag.h"

class MMMessageViewController;
class UIView;

// The model of the message centre: the categories of the last reply, the way into a category's
// messages and the marking of one or all categories read. A mark changes nothing on the device:
// the categories are asked for again once the server has accepted it.
class MMMessageViewModel : public std::enable_shared_from_this<MMMessageViewModel> {
public:
    virtual ~MMMessageViewModel() = default;

    std::weak_ptr<MMMessageViewController> vc;
    // The category rows of the last GetNewMsgTypeNumber reply.
    rx::BehaviorRelay<JSON> categorys { JSON::null() };

    // Wires the table and the "标记已读" button (`vc` and its views must exist).
    virtual void setup();
    // Opens the messages of the category row.
    virtual void openCategory(const JSON& row);
    // Marks the row's category read; a null row (no "msgType") marks every category read.
    virtual void setAllRead(const JSON& row);
    virtual void loadCategories();
    // The category of the card in `section`.
    void markCategoryRead(int section);
    // Asks "确认后清空所有未读" and marks every category read on "确认清除".
    void confirmReadAll();

private:
    std::shared_ptr<UIView> screenView() const;
    rx::DisposeBag bag_;
};
