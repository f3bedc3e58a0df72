#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/dispatch/DispatchQueue.h"
#include "platform/sdk/desktop/DesktopContactsPicker.h"
#include "tests/sdk/DesktopStandInTest.h"

namespace {

// An address book with fixed contents; none plays a desktop without one.
class FixedAddressBook final : public AddressBook {
public:
    explicit FixedAddressBook(std::optional<std::vector<AddressBookPhone>> phones)
        : phones_(std::move(phones))
    {
    }
    std::optional<std::vector<AddressBookPhone>> phoneNumbers() override { return phones_; }

private:
    std::optional<std::vector<AddressBookPhone>> phones_;
};

using DesktopContactsPickerTest = DesktopStandInTest;
using Kind = HeadlessDesktopPrompt::Question::Kind;

// Tests that the picker offers the address book's numbers (name and number, or the number alone)
// and hands over the chosen one as stored; a cancelled choice picks nothing. Without a book, or
// with one that holds no number, the user types the number instead. Every answer comes on the main
// thread.
TEST_F(DesktopContactsPickerTest, OffersTheBooksNumbersElseAsksForOne)
{
    const std::vector<AddressBookPhone> book { { "张三", "+86 138 1234 5678" }, { "", "13600003333" }, { "李四", "139 0000 1111" } };
    const std::vector<std::string> offered { "张三  +86 138 1234 5678", "13600003333", "李四  139 0000 1111" };
    struct Case {
        const char* what;
        std::optional<std::vector<AddressBookPhone>> book;
        std::optional<std::size_t> choice;
        std::optional<std::string> typed;
        Kind asked;
        std::optional<std::string> picked;
    };
    const std::vector<Case> cases {
        { "a named number chosen", book, 2, std::nullopt, Kind::choice, "139 0000 1111" },
        { "an unnamed number chosen", book, 1, std::nullopt, Kind::choice, "13600003333" },
        { "the choice cancelled", book, std::nullopt, "13700002222", Kind::choice, std::nullopt },
        { "no address book", std::nullopt, 0, " 13700002222 ", Kind::text, "13700002222" },
        { "a book without numbers", std::vector<AddressBookPhone> {}, 0, std::nullopt, Kind::text, std::nullopt },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        prompt->choiceAnswer = test.choice;
        prompt->textAnswer = test.typed;
        const std::size_t questionsBefore = prompt->questions().size();
        DesktopContactsPicker picker(prompt, std::make_shared<FixedAddressBook>(test.book));
        bool answered = false;
        bool onMainThread = false;
        std::optional<ContactProperty> picked;
        picker.pickContactProperty([&](const std::optional<ContactProperty>& property) {
            picked = property;
            onMainThread = DispatchQueue::isMainThread();
            answered = true;
        });
        runUntil([&] { return answered; });
        EXPECT_TRUE(onMainThread);
        ASSERT_EQ(prompt->questions().size(), questionsBefore + 1);
        const auto& question = prompt->questions().back();
        EXPECT_EQ(question.kind, test.asked);
        if (test.asked == Kind::choice) {
            EXPECT_EQ(question.options, offered);
        }
        EXPECT_EQ(picked ? std::optional(picked->value) : std::nullopt, test.picked);
        if (picked) {
            EXPECT_EQ(picked->kind, ContactProperty::Kind::phoneNumber);
        }
    }
}

} // namespace
