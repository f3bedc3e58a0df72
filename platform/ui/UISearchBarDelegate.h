#pragma once

#include <string>

class UISearchBar;

// What a search bar asks and tells its delegate. Every method is optional.
class UISearchBarDelegate {
public:
    virtual ~UISearchBarDelegate() = default;

    // Asked before the bar's field takes the focus; no keeps it out.
    virtual bool searchBarShouldBeginEditing(UISearchBar&) { return true; }
    virtual void searchBarTextDidBeginEditing(UISearchBar&) {}
    virtual void searchBarTextDidEndEditing(UISearchBar&) {}
    // After each user edit of the text (not after the text is set from code).
    virtual void searchBarTextDidChange(UISearchBar&, const std::string&) {}
    // The keyboard's search (return) key. The bar keeps the focus; resign it here if wanted.
    virtual void searchBarSearchButtonClicked(UISearchBar&) {}
};
