#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <libebook/libebook.h>

#include "platform/dispatch/RunLoop.h"
#include "platform/sdk/desktop/DesktopContactsPicker.h"
#include "platform/sdk/desktop/EvolutionAddressBook.h"
#include "platform/sdk/desktop/HeadlessDesktopPrompt.h"
#include "tests/foundation/TemporaryFolder.h"
#include "tests/support/EventWait.h"

namespace {

// The data server's built-in address book with the contacts a test added, which it removes again.
class BuiltInBook {
public:
    BuiltInBook()
    {
        GError* error = nullptr;
        registry_ = e_source_registry_new_sync(nullptr, &error);
        if (registry_) {
            ESource* source = e_source_registry_ref_builtin_address_book(registry_);
            // The local book's backend may never call itself connected on a private bus; the
            // client is usable either way, so this is how long to give it, not an event to wait for.
            client_ = e_book_client_connect_sync(source, 10, nullptr, &error);
            g_object_unref(source);
        }
        if (error)
            failure = error->message;
        g_clear_error(&error);
    }
    ~BuiltInBook()
    {
        for (const std::string& uid : added_)
            e_book_client_remove_contact_by_uid_sync(E_BOOK_CLIENT(client_), uid.c_str(), 0, nullptr, nullptr);
        if (client_)
            g_object_unref(client_);
        if (registry_)
            g_object_unref(registry_);
    }
    BuiltInBook(const BuiltInBook&) = delete;
    BuiltInBook& operator=(const BuiltInBook&) = delete;

    bool isOpen() const { return client_ != nullptr; }

    // Adds a contact with these fields; false (and `failure` says why) when the book refused it.
    bool add(const std::vector<std::pair<EContactField, std::string>>& fields)
    {
        EContact* contact = e_contact_new();
        for (const auto& [field, value] : fields)
            e_contact_set(contact, field, value.c_str());
        gchar* uid = nullptr;
        GError* error = nullptr;
        const bool added = e_book_client_add_contact_sync(E_BOOK_CLIENT(client_), contact, 0, &uid, nullptr, &error);
        if (added)
            added_.push_back(uid);
        else
            failure = error ? error->message : "refused";
        g_free(uid);
        g_clear_error(&error);
        g_object_unref(contact);
        return added;
    }

    std::string failure;

private:
    ESourceRegistry* registry_ = nullptr;
    EClient* client_ = nullptr;
    std::vector<std::string> added_;
};

std::vector<std::pair<std::string, std::string>> entries(const std::vector<AddressBookPhone>& phones)
{
    std::vector<std::pair<std::string, std::string>> result;
    for (const AddressBookPhone& phone : phones)
        result.emplace_back(phone.name, phone.number);
    return result;
}

} // namespace

// Tests that without a session bus there is no address book, and that none is started for it.
TEST(EvolutionAddressBookTests, WithoutSessionBusThereIsNoBook)
{
    TemporaryFolder runtime;
    ScopedEnvironmentVariable address("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
    ScopedEnvironmentVariable runtimeFolder("XDG_RUNTIME_DIR", runtime.path().string());
    EXPECT_EQ(EvolutionAddressBook().phoneNumbers(), std::nullopt);
    EXPECT_FALSE(std::getenv("DBUS_SESSION_BUS_ADDRESS"));
}

// Tests against the desktop's address-book service: the numbers of the contacts that have any,
// ordered by name, and the picker handing over the one chosen. scripts/test runs this on a private
// bus with the service and folders of its own (KSMM_REQUIRE_ADDRESS_BOOK set); elsewhere it is
// skipped, so that no test writes into a user's address book.
TEST(EvolutionAddressBookTests, PickerOffersThePrivateBooksNumbers)
{
    if (!std::getenv("KSMM_REQUIRE_ADDRESS_BOOK"))
        GTEST_SKIP() << "runs on the private bus that scripts/test sets up";
    BuiltInBook book;
    ASSERT_TRUE(book.isOpen()) << book.failure;
    ASSERT_TRUE(book.add({ { E_CONTACT_FULL_NAME, "王五" }, { E_CONTACT_PHONE_MOBILE, "+86 138 1234 5678" } })) << book.failure;
    ASSERT_TRUE(book.add({ { E_CONTACT_FULL_NAME, "赵六" }, { E_CONTACT_EMAIL_1, "zhao@example.com" } })) << book.failure;
    ASSERT_TRUE(book.add({ { E_CONTACT_FULL_NAME, "陈一" }, { E_CONTACT_PHONE_MOBILE, "13900001111" },
        { E_CONTACT_PHONE_HOME, "010 6552 8888" } })) << book.failure;

    auto phones = EvolutionAddressBook().phoneNumbers();
    ASSERT_TRUE(phones);
    ASSERT_EQ(phones->size(), 3u);
    EXPECT_EQ(entries(*phones)[0], std::make_pair(std::string("王五"), std::string("+86 138 1234 5678")));
    auto chen = entries({ phones->begin() + 1, phones->end() });
    std::sort(chen.begin(), chen.end());
    EXPECT_EQ(chen, (std::vector<std::pair<std::string, std::string>> { { "陈一", "010 6552 8888" }, { "陈一", "13900001111" } }));

    auto prompt = std::make_shared<HeadlessDesktopPrompt>();
    prompt->choiceAnswer = 0;
    DesktopContactsPicker picker(prompt, std::make_shared<EvolutionAddressBook>());
    std::optional<std::optional<ContactProperty>> picked;
    picker.pickContactProperty([&](const std::optional<ContactProperty>& property) { picked = property; });
    ASSERT_TRUE(waitForEvent([&] { return picked.has_value(); }));
    ASSERT_TRUE(*picked);
    EXPECT_EQ((*picked)->value, "+86 138 1234 5678");
    RunLoop::resetForTesting();
}
