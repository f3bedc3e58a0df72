#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Favourites of a user who has not logged in: commodity numbers kept in user defaults under
// kGuestFavoritesKey, in the order they were added, no number twice, at most kGuestFavoritesLimit.
// Once the user is logged in, syncGuestFavorites hands them to the server's favourites.
// Main thread only.

inline constexpr const char* kGuestFavoritesKey = "kNoLoginLikeList";
inline constexpr std::size_t kGuestFavoritesLimit = 20;

// Adds the number (1) or removes it when stored (0); -1 when the list is full and nothing changes.
int toggleGuestFavorite(const std::string& commodityNo);
bool isGuestFavorite(const std::string& commodityNo);
// The stored numbers joined with ";", or "" when there are none.
std::string guestFavoriteListString();
// The stored numbers; a missing value, or one that is not an array of texts, is an empty list.
std::vector<std::string> guestFavoriteList();
// Takes the numbers out of the stored list, leaving the others in their order (the key goes when
// none is left); a number that is not stored changes nothing.
void removeGuestFavorites(const std::vector<std::string>& numbers);
// Removes the whole list.
void clearGuestFavorites();
// When a user is logged in and guest favourites exist, sends them to the server once. A
// successful upload removes exactly the numbers it sent, so a favourite added while the request
// was on its way stays for the next upload; a failed upload changes nothing and is retried the
// next time. Shows nothing either way.
void syncGuestFavorites();
