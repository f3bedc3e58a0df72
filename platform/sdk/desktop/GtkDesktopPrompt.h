#pragma once

#include "platform/sdk/desktop/DesktopPrompt.h"

// The desktop prompt as small GTK dialogs in front of the program's window. The dialogs do not run a
// loop of their own: they answer from the program's main loop when the user presses a button or
// closes them. Without a display (GTK not started by the host) every question is refused.
class GtkDesktopPrompt final : public DesktopPrompt {
public:
    bool canShow() const override;
    void askApproval(const std::string& title, const std::string& message, ApprovalReply reply) override;
    void askText(const std::string& title, const std::string& message, TextReply reply) override;
    void chooseOne(const std::string& title, const std::string& message, const std::vector<std::string>& options,
        ChoiceReply reply) override;
    void chooseImageFile(const std::string& title, FileReply reply) override;
};
