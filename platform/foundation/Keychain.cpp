#include "platform/foundation/Keychain.h"

#include "platform/foundation/FileKeychainBackend.h"
#include "platform/foundation/InMemoryKeychainBackend.h"
#include "platform/foundation/ReplaceableInstance.h"
#include "platform/foundation/SecretServiceKeychainBackend.h"
#include "platform/foundation/UserFolders.h"

namespace {

ReplaceableInstance<Keychain>& sharedKeychain()
{
    static ReplaceableInstance<Keychain> instance([] { return Keychain::forCurrentUser(); });
    return instance;
}

} // namespace

Keychain::Keychain(std::unique_ptr<KeychainBackend> backend)
    : backend_(std::move(backend))
{
}

std::shared_ptr<Keychain> Keychain::inMemory()
{
    return std::make_shared<Keychain>(std::make_unique<InMemoryKeychainBackend>());
}

std::shared_ptr<Keychain> Keychain::withFile(std::filesystem::path file)
{
    return std::make_shared<Keychain>(std::make_unique<FileKeychainBackend>(std::move(file)));
}

std::shared_ptr<Keychain> Keychain::forCurrentUser()
{
    if (SecretServiceKeychainBackend::isServiceRunning())
        return std::make_shared<Keychain>(std::make_unique<SecretServiceKeychainBackend>());
    return withFile(UserFolders::data() / "keychain.json");
}

Keychain& Keychain::shared()
{
    return sharedKeychain().get();
}

void Keychain::setShared(std::shared_ptr<Keychain> keychain)
{
    sharedKeychain().replace(std::move(keychain));
}

bool Keychain::isLocked(KeychainAccessibility accessible) const
{
    return beforeFirstUnlock_ && accessible == KeychainAccessibility::afterFirstUnlock;
}

KeychainStatus Keychain::findMatchingLocked(const KeychainQuery& query, KeychainRecord& found) const
{
    if (isLocked(query.accessible))
        return KeychainStatus::interactionNotAllowed;
    KeychainStatus status = backend_->find(query.service, query.account, found);
    if (status == KeychainStatus::success && found.accessible != query.accessible)
        return KeychainStatus::itemNotFound;
    return status;
}

KeychainStatus Keychain::contains(const KeychainQuery& query) const
{
    std::lock_guard lock(mutex_);
    KeychainRecord found;
    return findMatchingLocked(query, found);
}

std::optional<std::string> Keychain::copyData(const KeychainQuery& query, KeychainStatus* status) const
{
    std::lock_guard lock(mutex_);
    KeychainRecord found;
    KeychainStatus result = findMatchingLocked(query, found);
    if (status)
        *status = result;
    if (result != KeychainStatus::success)
        return std::nullopt;
    return std::move(found.data);
}

KeychainStatus Keychain::add(const KeychainQuery& query, std::string_view data)
{
    std::lock_guard lock(mutex_);
    if (isLocked(query.accessible))
        return KeychainStatus::interactionNotAllowed;
    KeychainRecord existing;
    KeychainStatus status = backend_->find(query.service, query.account, existing);
    if (status == KeychainStatus::success)
        return KeychainStatus::duplicateItem;
    if (status != KeychainStatus::itemNotFound)
        return status;
    return backend_->insert({ query.service, query.account, query.accessible, std::string(data) });
}

KeychainStatus Keychain::remove(const KeychainQuery& query)
{
    std::lock_guard lock(mutex_);
    KeychainRecord found;
    KeychainStatus status = findMatchingLocked(query, found);
    if (status != KeychainStatus::success)
        return status;
    return backend_->erase(query.service, query.account);
}
