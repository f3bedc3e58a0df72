#pragma once

#include <string>
#include <string_view>

#include "platform/web/UIWebViewDelegate.h"

class URLRequest;

// Server HTML that carries the user's data (a bought account's name and password) is shown in a
// web view as an inert document: it may style itself and show pictures written into it (data:
// addresses), but it runs no script and fetches nothing. A content-security policy that allows
// no script, frame, object or fetched resource goes before the text (a policy the text adds
// itself can only narrow it), and the web view's delegate lets only the document's own load
// through, never a link, a form, a refresh to another address or a frame.

// The document to hand to the web view's loadHTMLString (without a base URL).
std::string inertHTMLDocument(std::string_view html);

// Whether a web view showing an inert document may start the navigation: only its own load (or
// reload), never one the document starts.
bool allowsInertHTMLNavigation(const URLRequest& request, UIWebViewNavigationType navigationType);
