#pragma once

#include "platform/foundation/JSON.h"
#include "platform/rx/Variable.h"
#include "platform/ui/UITableView.h"

#include <memory>
#include <string>
#include <vector>

class MMNoDataView;

// The base of a table of games grouped by initial letter, with a section of popular games on
// top and the letters as a side index. It holds the list's state as observable values for a view
// model to fill and follow, and carries a hidden empty-state view as its background; a subclass
// answers the table's questions from these values and reloads when they change. Made in code only.
class MMBaseTableView : public UITableView {
public:
    static std::shared_ptr<MMBaseTableView> create(const CGRect& frame = CGRectZero,
                                                   UITableViewStyle style = UITableViewStyle::Plain);
    MMBaseTableView(const CGRect& frame, UITableViewStyle style);

    // A second selection slot, kept for subclasses.
    rx::Variable<JSON> selectedModel { JSON::null() };
    // The game the user picked (set by the subclass on a selection).
    rx::Variable<JSON> selectedGame { JSON::null() };
    // The popular games of the first section.
    rx::Variable<JSON> hotDatas { JSON::null() };
    // The games by initial letter: an object from letter to a list of game rows.
    rx::Variable<JSON> datas { JSON::null() };
    // The letters in display order: one section each after the first, and the side index.
    rx::Variable<std::vector<std::string>> indexs;
    // Hidden until the owning view model shows it (and gives it its retry closure).
    std::shared_ptr<MMNoDataView> nodataView;

    void didCreate() override;

private:
    void setupNoDataView();
};
