#include "platform/sdk/desktop/HeadlessDesktopPrompt.h"

#include "platform/dispatch/DispatchQueue.h"

namespace {

template <typename Reply, typename Answer> void answerLater(Reply reply, Answer answer)
{
    DispatchQueue::main().async([reply = std::move(reply), answer = std::move(answer)] {
        if (reply)
            reply(answer);
    });
}

} // namespace

void HeadlessDesktopPrompt::askApproval(const std::string& title, const std::string& message, ApprovalReply reply)
{
    questions_.push_back({ Question::Kind::approval, title, message, {} });
    answerLater(std::move(reply), displayAvailable && approves);
}

void HeadlessDesktopPrompt::askText(const std::string& title, const std::string& message, TextReply reply)
{
    questions_.push_back({ Question::Kind::text, title, message, {} });
    answerLater(std::move(reply), displayAvailable ? textAnswer : std::nullopt);
}

void HeadlessDesktopPrompt::chooseOne(
    const std::string& title, const std::string& message, const std::vector<std::string>& options, ChoiceReply reply)
{
    questions_.push_back({ Question::Kind::choice, title, message, options });
    const bool chosen = displayAvailable && choiceAnswer && *choiceAnswer < options.size();
    answerLater(std::move(reply), chosen ? choiceAnswer : std::nullopt);
}

void HeadlessDesktopPrompt::chooseImageFile(const std::string& title, FileReply reply)
{
    questions_.push_back({ Question::Kind::imageFile, title, {}, {} });
    answerLater(std::move(reply), displayAvailable ? imageFilePath : std::nullopt);
}
