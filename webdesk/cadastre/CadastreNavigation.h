#pragma once

#include <cstdint>

// The way through the search pages of the cadastre viewing application to one title deed or
// one parcel, in the main browser control of the cadastre form (made and shown for the run).
// Results: 0 the page is shown; 1 not found (after a message, except a title deed the first
// search does not find); -2 the search page did not load; -10 a page script failed; -20 a field
// did not appear; any other the result of LoginCaptcha, which gets the log-in type, user name
// and password (code page 1250, null is empty) unchanged.

// The title-deed search pages's address below the site's root, and the parcel search page's.
inline constexpr char kKnTitleDeedSearchPath[] = "/VyberLV.aspx";
inline constexpr char kKnParcelSearchPath[] = "/VyberParcelu/Parcela/InformaceO";

std::int32_t KnNavigateLV(std::int32_t kuCode, std::int32_t lvNumber, std::int32_t loginType, const char* user,
                          const char* password);

// The parcel number and its subdivision (null is empty) are code page 1250 texts; they go into
// the page as string literals.
std::int32_t KnNavigateParcel(std::int32_t kuCode, const char* parcelNumber, const char* subdivision,
                              std::int32_t loginType, const char* user, const char* password);
