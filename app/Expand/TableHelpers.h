#pragma once

#include <memory>

#include "platform/ui/UITableView.h"

// Turns off the separators and the estimated heights, so that every row and section height comes
// from the delegate.
void useExactHeightsWithoutSeparators(UITableView& table);

// Makes the table its own data source and delegate, laid out as useExactHeightsWithoutSeparators.
template <typename Table>
void serveTableItself(const std::shared_ptr<Table>& table)
{
    table->setDataSource(table);
    table->setDelegate(table);
    useExactHeightsWithoutSeparators(*table);
}
