#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
    using ChoiceReply = std::function<void(std::optional<std::size_t> index)>;

    virtual ~DesktopPrompt() = default;

    // Whether dialogs can be shown (there is a display).
    virtual bool canShow() const = 0;
    // Asks with "批准" and "拒绝" buttons.
    virtual void askApproval(const std::string& title, const std::string& message, ApprovalReply reply) = 0;
    // Asks for one line of text; none when the user cancels.
    virtual void askText(const std::string& title, const std::string& message, TextReply reply) = 0;
    // Asks for one of the options (the first is offered); its index, none when the user cancels.
    virtual void chooseOne(const std::string& title, const std::string& message, const std::vector<std::string>& options,
        ChoiceReply reply) = 0;
    // Asks for a PNG or JPEG file; none when the user cancels.
    virtual void chooseImageFile(const std::string& title, FileReply reply) = 0;
};
