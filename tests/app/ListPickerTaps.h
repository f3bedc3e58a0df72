/*
 * Test helper that searches the picker panel's data for the first row whose "name" equals the
 * given text, then taps that row's table cell (section 0) through the headless driver; a missing
 * name or a failed tap is recorded as a test failure.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/Class/Alert/MMProductListAlertView.h"
#include "app/Class/Alert/MMProductListAlertWindow.h"
#include "platform/ui/HeadlessDriver.h"
#include "platform/ui/UITableView.h"

// Taps the row whose "name" is `name` in an open list picker, as the user does.
inline void tapListPickerRow(HeadlessDriver& driver, const MMProductListAlertWindow& picker, const std::string& name)
{
    driver.layout();
    const auto& panel = *picker.backView;
    const auto rows = panel.data.arrayValue();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row]["name"].stringValue() != name)
            continue;
        auto cell = panel.tableView.lock()->cellForRowAtIndexPath(IndexPath::forRow(static_cast<int>(row), 0));
        // On failure this assertion returns from this helper only, so the calling test keeps
        // running.
        ASSERT_TRUE(cell && driver.tap(*cell)) << name;
        return;
    }
    // Reached only when no row's name matched.
    ADD_FAILURE() << "no row " << name;
}
