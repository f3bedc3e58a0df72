#pragma once

class Error;
class UIWebView;
class URLRequest;

// How a navigation of a web view came about.
enum class UIWebViewNavigationType { LinkClicked, FormSubmitted, BackForward, Reload, FormResubmitted, Other };

// What a web view tells the object that watches it. Every navigation, the first load of a request
// and the navigations of frames inside the page too, is offered to shouldStartLoadWithRequest
// first, always with its URL (the request says which frame navigates); a load that starts ends in
// exactly one webViewDidFinishLoad or didFailLoadWithError. All calls come on the main thread.
class UIWebViewDelegate {
public:
    virtual ~UIWebViewDelegate() = default;

    // False cancels the navigation: nothing is loaded and no other call follows for it.
    virtual bool shouldStartLoadWithRequest(UIWebView& /*webView*/, const URLRequest& /*request*/,
        UIWebViewNavigationType /*navigationType*/)
    {
        return true;
    }
    virtual void webViewDidStartLoad(UIWebView& /*webView*/) {}
    virtual void webViewDidFinishLoad(UIWebView& /*webView*/) {}
    virtual void didFailLoadWithError(UIWebView& /*webView*/, const Error& /*error*/) {}
};
