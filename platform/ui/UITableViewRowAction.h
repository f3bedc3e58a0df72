#pragma once

#include "platform/ui/IndexPath.h"
#include "platform/ui/UIColor.h"

#include <functional>
#include <optional>
#include <string>

enum class UITableViewRowActionStyle { Default, Destructive, Normal };

// A button shown when a row is swiped sideways; its handler runs with the row when it is chosen.
struct UITableViewRowAction {
    using Handler = std::function<void(UITableViewRowAction& action, const IndexPath& indexPath)>;
    UITableViewRowActionStyle style = UITableViewRowActionStyle::Default;
    std::string title;
    std::optional<UIColor> backgroundColor;
    Handler handler;
};
