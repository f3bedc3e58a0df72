#pragma once

#include <functional>
#include <optional>
#include <string>

// The small questions the desktop stand-ins put to the user in place of the outside services' own
// screens: approve a payment or login, type a value, choose an image file.
//
// Every reply runs exactly once, later (never inside the asking call), on the main thread. Where
// no dialog can be shown the answer is the refusing one: not approved, no text, no file.
class DesktopPrompt {
public:
    using ApprovalReply = std::function<void(bool approved)>;
    using TextReply = std::function<void(const std::optional<std::string>& text)>;
    using FileReply = std::function<void(const std::optional<std::string>& path)>;

    virtual ~DesktopPrompt() = default;

    // Whether dialogs can be shown (there is a display).
    virtual bool canShow() const = 0;
    // Asks with "批准" and "拒绝" buttons.
    virtual void askApproval(const std::string& title, const std::string& message, ApprovalReply reply) = 0;
    // Asks for one line of text; none when the user cancels.
    virtual void askText(const std::string& title, const std::string& message, TextReply reply) = 0;
    // Asks for a PNG or JPEG file; none when the user cancels.
    virtual void chooseImageFile(const std::string& title, FileReply reply) = 0;
};
