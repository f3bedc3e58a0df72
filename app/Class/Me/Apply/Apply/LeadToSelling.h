#pragma once

#include <memory>

class UINavigationController;

// Takes the user to selling: when the key window's root is the tab bar, pops `navigation` to its
// root without animation and selects the sell tab; otherwise does nothing.
void leadToSelling(const std::shared_ptr<UINavigationController>& navigation);
