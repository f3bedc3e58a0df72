#include "app/Expand/TableHelpers.h"

void useExactHeightsWithoutSeparators(UITableView& table)
{
    table.setSeparatorStyle(UITableViewCellSeparatorStyle::None);
    table.setEstimatedRowHeight(0);
    table.setEstimatedSectionHeaderHeight(0);
    table.setEstimatedSectionFooterHeight(0);
}
