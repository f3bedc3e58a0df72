#include "app/Expand/KeychainHelpers.h"

#include "platform/foundation/Keychain.h"
#include "platform/foundation/Text.h"

namespace {

KeychainQuery queryFor(std::string_view key)
{
    return { std::string(kKeychainService), std::string(key), KeychainAccessibility::afterFirstUnlock };
}

} // namespace

void keychainSave(std::string_view key, std::string_view value)
{
    const KeychainQuery query = queryFor(key);
    Keychain& keychain = Keychain::shared();
    if (keychain.contains(query) == KeychainStatus::success)
        return;
    keychain.add(query, value);
}

std::optional<std::string> keychainLoad(std::string_view key, KeychainLoadOutcome* outcome)
{
    KeychainStatus status = KeychainStatus::failed;
    std::optional<std::string> data = Keychain::shared().copyData(queryFor(key), &status);
    KeychainLoadOutcome result = KeychainLoadOutcome::found;
    if (!data)
        result = status == KeychainStatus::itemNotFound ? KeychainLoadOutcome::notFound : KeychainLoadOutcome::failed;
    else if (!Text::isValidUTF8(*data))
        result = KeychainLoadOutcome::failed;
    if (outcome)
        *outcome = result;
    if (result != KeychainLoadOutcome::found)
        return std::nullopt;
    return data;
}

bool keychainReplace(std::string_view key, std::string_view value)
{
    const KeychainQuery query = queryFor(key);
    Keychain& keychain = Keychain::shared();
    if (keychain.copyData(query) == value)
        return true;
    if (!keychainRemove(key))
        return false;
    return keychain.add(query, value) == KeychainStatus::success;
}

bool keychainRemove(std::string_view key)
{
    const KeychainStatus status = Keychain::shared().remove(queryFor(key));
    return status == KeychainStatus::success || status == KeychainStatus::itemNotFound;
}
