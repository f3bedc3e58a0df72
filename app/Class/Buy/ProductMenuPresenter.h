#pragma once

#include <functional>

#include "platform/foundation/JSON.h"
#include "platform/ui/IndexPath.h"

class UITableView;

// Opens the product action menu over a long-pressed goods row and waits in a nested run of the
// main run loop until it closes; a chosen action has been handled by `handler` when this returns.
// Nothing happens when the row's cell is off screen or the product allows no action. Timers,
// replies and further windows go on being handled while it waits.
void presentProductMenu(UITableView& table, const IndexPath& indexPath, const JSON& product, bool isAccountList,
    const std::function<void(int action)>& handler);
