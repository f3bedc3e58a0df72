#include "platform/foundation/SecretServiceKeychainBackend.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include <gio/gio.h>

#include "platform/foundation/SecretLibrary.h"
#include "platform/foundation/SessionBus.h"

namespace {

constexpr auto callTimeLimit = std::chrono::seconds(5);
constexpr int busCallTimeLimitMilliseconds = 1000;

const SecretSchema& schema()
{
    static const SecretSchema definition = {
        "org.ksmm.Keychain.GenericPassword",
        SECRET_SCHEMA_NONE,
        {
            { "service", SECRET_SCHEMA_ATTRIBUTE_STRING },
            { "account", SECRET_SCHEMA_ATTRIBUTE_STRING },
            { "accessible", SECRET_SCHEMA_ATTRIBUTE_STRING },
            { nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING },
        },
    };
    return definition;
}

const char* accessibilityName(KeychainAccessibility accessible)
{
    return accessible == KeychainAccessibility::always ? "always" : "afterFirstUnlock";
}

// A cancellable that cancels itself when the call it guards takes longer than callTimeLimit. The
// synchronous libsecret and D-Bus calls run their own loop, so a timer on ours would never fire.
class CallDeadline {
public:
    CallDeadline()
        : cancellable_(g_cancellable_new())
        , watcher_([this] {
            std::unique_lock lock(mutex_);
            if (!finished_.wait_for(lock, callTimeLimit, [this] { return done_; }))
                g_cancellable_cancel(cancellable_);
        })
    {
    }
    ~CallDeadline()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        finished_.notify_one();
        watcher_.join();
        g_object_unref(cancellable_);
    }
    CallDeadline(const CallDeadline&) = delete;
    CallDeadline& operator=(const CallDeadline&) = delete;

    GCancellable* cancellable() const { return cancellable_; }

private:
    GCancellable* cancellable_;
    std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
    std::thread watcher_;
};

// Attribute tables as libsecret's "v" calls take them; the strings stay owned by the caller.
class Attributes {
public:
    Attributes(std::string_view service, std::string_view account)
        : service_(service)
        , account_(account)
        , table_(g_hash_table_new(g_str_hash, g_str_equal))
    {
        g_hash_table_insert(table_, const_cast<char*>("service"), service_.data());
        g_hash_table_insert(table_, const_cast<char*>("account"), account_.data());
    }
    ~Attributes() { g_hash_table_unref(table_); }
    Attributes(const Attributes&) = delete;
    Attributes& operator=(const Attributes&) = delete;

    void addAccessibility(KeychainAccessibility accessible)
    {
        g_hash_table_insert(table_, const_cast<char*>("accessible"), const_cast<char*>(accessibilityName(accessible)));
    }
    GHashTable* table() const { return table_; }

private:
    std::string service_;
    std::string account_;
    GHashTable* table_;
};

KeychainStatus readRetrievable(const SecretLibrary& secret, SecretRetrievable* retrievable, KeychainRecord& found,
    GCancellable* cancellable)
{
    if (G_TYPE_CHECK_INSTANCE_TYPE(retrievable, secret.itemType())
        && secret.isItemLocked(reinterpret_cast<SecretItem*>(retrievable)))
        return KeychainStatus::interactionNotAllowed;
    GError* error = nullptr;
    SecretValue* value = secret.retrieveSecret(retrievable, cancellable, &error);
    if (!value) {
        g_clear_error(&error);
        return KeychainStatus::failed;
    }
    gsize length = 0;
    const gchar* bytes = secret.valueBytes(value, &length);
    found.data.assign(bytes, length);
    secret.releaseValue(value);

    GHashTable* attributes = secret.retrievableAttributes(retrievable);
    const char* accessible = static_cast<const char*>(g_hash_table_lookup(attributes, "accessible"));
    found.accessible = accessible && std::string_view(accessible) == "always" ? KeychainAccessibility::always
                                                                              : KeychainAccessibility::afterFirstUnlock;
    g_hash_table_unref(attributes);
    return KeychainStatus::success;
}

} // namespace

bool SecretServiceKeychainBackend::isServiceRunning()
{
    std::string address = sessionBusAddress();
    if (address.empty())
        return false;
    CallDeadline deadline;
    GError* error = nullptr;
    GDBusConnection* connection = g_dbus_connection_new_for_address_sync(address.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT | G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, deadline.cancellable(), &error);
    if (!connection) {
        g_clear_error(&error);
        return false;
    }
    GVariant* reply = g_dbus_connection_call_sync(connection, "org.freedesktop.DBus", "/org/freedesktop/DBus",
        "org.freedesktop.DBus", "NameHasOwner", g_variant_new("(s)", "org.freedesktop.secrets"), G_VARIANT_TYPE("(b)"),
        G_DBUS_CALL_FLAGS_NONE, busCallTimeLimitMilliseconds, deadline.cancellable(), &error);
    gboolean owned = FALSE;
    if (reply) {
        g_variant_get(reply, "(b)", &owned);
        g_variant_unref(reply);
    }
    g_clear_error(&error);
    g_dbus_connection_close_sync(connection, nullptr, nullptr);
    g_object_unref(connection);
    return owned;
}

KeychainStatus SecretServiceKeychainBackend::find(std::string_view service, std::string_view account, KeychainRecord& found)
{
    const SecretLibrary* secret = SecretLibrary::get();
    if (!secret)
        return KeychainStatus::failed;
    CallDeadline deadline;
    Attributes attributes(service, account);
    GError* error = nullptr;
    GList* items = secret->searchPasswords(&schema(), attributes.table(), SECRET_SEARCH_LOAD_SECRETS,
        deadline.cancellable(), &error);
    if (error) {
        g_clear_error(&error);
        return KeychainStatus::failed;
    }
    KeychainStatus status = KeychainStatus::itemNotFound;
    if (items) {
        found.service = service;
        found.account = account;
        status = readRetrievable(*secret, static_cast<SecretRetrievable*>(items->data), found, deadline.cancellable());
    }
    g_list_free_full(items, g_object_unref);
    return status;
}

KeychainStatus SecretServiceKeychainBackend::insert(const KeychainRecord& record)
{
    const SecretLibrary* secret = SecretLibrary::get();
    if (!secret)
        return KeychainStatus::failed;
    CallDeadline deadline;
    Attributes attributes(record.service, record.account);
    attributes.addAccessibility(record.accessible);
    SecretValue* value = secret->newValue(record.data.data(), static_cast<gssize>(record.data.size()), "application/octet-stream");
    std::string label = record.service + " " + record.account;
    GError* error = nullptr;
    gboolean stored = secret->storePassword(&schema(), attributes.table(), SECRET_COLLECTION_DEFAULT,
        label.c_str(), value, deadline.cancellable(), &error);
    secret->releaseValue(value);
    g_clear_error(&error);
    return stored ? KeychainStatus::success : KeychainStatus::failed;
}

KeychainStatus SecretServiceKeychainBackend::erase(std::string_view service, std::string_view account)
{
    const SecretLibrary* secret = SecretLibrary::get();
    if (!secret)
        return KeychainStatus::failed;
    CallDeadline deadline;
    Attributes attributes(service, account);
    GError* error = nullptr;
    gboolean removed = secret->clearPasswords(&schema(), attributes.table(), deadline.cancellable(), &error);
    if (error) {
        g_clear_error(&error);
        return KeychainStatus::failed;
    }
    return removed ? KeychainStatus::success : KeychainStatus::itemNotFound;
}
