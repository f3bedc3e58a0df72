#pragma once

#include <string>
#include <vector>

#include "platform/sdk/desktop/DesktopPrompt.h"

// A prompt without a display, scripted by whoever runs it (tests, the headless host): it records
// each question and gives the scripted answer on the next turn of the main queue. By default it
// refuses everything, as a user who closes every dialog would.
class HeadlessDesktopPrompt final : public DesktopPrompt {
public:
    struct Question {
        enum class Kind { approval, text, choice, imageFile };
        Kind kind;
        std::string title;
        std::string message;
        // What a choice offered.
        std::vector<std::string> options;
    };

    // False plays a machine without a display: canShow() is false and every answer refuses,
    // whatever is scripted.
    bool displayAvailable = true;
    bool approves = false;
    std::optional<std::string> textAnswer;
    // The index chosen; one past the options is a cancelled choice.
    std::optional<std::size_t> choiceAnswer;
    std::optional<std::string> imageFilePath;

    const std::vector<Question>& questions() const { return questions_; }

    bool canShow() const override { return displayAvailable; }
    void askApproval(const std::string& title, const std::string& message, ApprovalReply reply) override;
    void askText(const std::string& title, const std::string& message, TextReply reply) override;
    void chooseOne(const std::string& title, const std::string& message, const std::vector<std::string>& options,
        ChoiceReply reply) override;
    void chooseImageFile(const std::string& title, FileReply reply) override;

private:
    std::vector<Question> questions_;
};
