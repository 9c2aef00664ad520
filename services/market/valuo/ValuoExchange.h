#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

class TKXDataObject;
class TKXList;

// The JSON bodies the Valuo client sends and the answers it reads (docs/market.md). Bodies are
// written by a JSON writer, every text escaped and every number with "." whatever the locale;
// answers are outside input and read within the bounds below.

// Answers of the service larger than this are refused.
inline constexpr std::uint64_t kValuoMaxAnswerBytes = 16ull * 1024 * 1024;
// Objects and arrays nested deeper than this fail an answer.
inline constexpr int kValuoMaxNesting = 16;
// An answer's offers beyond this many are left out, as are an offer's photo addresses beyond
// the second limit.
inline constexpr int kValuoMaxOffers = 1000;
inline constexpr int kValuoMaxPhotos = 50;
// Longer texts are cut to this many characters.
inline constexpr int kValuoMaxText = 64 * 1024;

// {"username", "password"}, the texts taken from code page 1250.
std::string ValuoLoginBody(const AnsiString& user, const AnsiString& password);
// The criteria of a "DC_VALUO" that are given: "type", "kind", "state", "construction" (codes),
// "usableArea" and "landArea" (above 0), and with a known position "lat", "lon" and the radius
// "radius" in km ("Okruh").
std::string ValuoSearchBody(TKXDataObject& criteria);

// The token of a login answer; none when the answer has no text "token".
std::optional<std::string> ReadValuoToken(const std::string& answer);
// The text of an error answer's "message", when it has one; empty otherwise.
AnsiString ReadValuoErrorText(const std::string& answer);

// Appends a "DC_VALUO_DETAIL" to the list for every offer of a search answer that has an "id";
// false (nothing appended) when the answer is no JSON object with an array "offers".
bool ReadValuoOffers(const std::string& answer, TKXList& offers);

// "d.m.yyyy" of a "yyyy-mm-dd" date (anything after the day ignored); empty for anything else.
AnsiString ValuoDateText(const QString& date);
