#pragma once

#include <optional>
#include <string>
#include <string_view>

// Short texts kept in the keychain under a key (the account), all in the app's one service.
// Items are readable once the machine has been unlocked after it started.

// The service every item of the app is stored under.
inline constexpr std::string_view kKeychainService = "com.ks.ReveVA";

// Stores `value` under `key` unless an item for `key` exists already: a first value is never
// overwritten. Failures are silent.
void keychainSave(std::string_view key, std::string_view value);

// How a read went: an item was found, there is none, or the keychain could not tell (it failed,
// timed out or is locked, or the stored bytes are not UTF-8). A failed read says nothing about
// the item: callers must not take it for "no item" and remove or replace what is stored.
enum class KeychainLoadOutcome { found, notFound, failed };

// The text stored under `key`; none when there is no item or the read failed (`outcome`, when
// given, says which).
std::optional<std::string> keychainLoad(std::string_view key, KeychainLoadOutcome* outcome = nullptr);

// Stores `value` under `key` in place of what is stored there (the session token, which changes
// with every login). True when the value is stored.
bool keychainReplace(std::string_view key, std::string_view value);

// Deletes the item of `key`; true when none is left.
bool keychainRemove(std::string_view key);
