#include "core/text/KXString.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <array>
#include <string_view>

namespace {

using CaseMap = std::array<unsigned char, 256>;

// Each letter of the first row is the partner of the letter at the same place in the second.
constexpr const char* kLowerLetters = "abcdefghijklmnopqrstuvwxyzšśťžźłąşľżŕáâăäĺćçčéęëěíîďđńňóôőöřůúűüýţ"_cp;
constexpr const char* kUpperLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZŠŚŤŽŹŁĄŞĽŻŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎĐŃŇÓÔŐÖŘŮÚŰÜÝŢ"_cp;

// Accented letters and the plain letters they fold to; Ą and ą keep their ogonek.
constexpr const char* kAccented = "ŠŚŤŽŹšśťžźŁŞŻłşĽľżŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎĐŃŇÓÔŐÖŘŮÚŰÜÝŢŕáâăäĺćçčéęëěíîďđńňóôőöřůúűüýţ"_cp;
constexpr const char* kPlain = "SSTZZsstzzLSZlsLlzRAAAALCCCEEEEIIDDNNOOOORUUUUYTraaaalccceeeeiiddnnooooruuuuyt"_cp;

static_assert(std::string_view(kLowerLetters).size() == 26 + 40);
static_assert(std::string_view(kUpperLetters).size() == std::string_view(kLowerLetters).size());
static_assert(std::string_view(kAccented).size() == 78);
static_assert(std::string_view(kPlain).size() == std::string_view(kAccented).size());

constexpr CaseMap Map(std::string_view from, std::string_view to) {
  CaseMap table{};
  for (int b = 0; b < 256; ++b) table[b] = static_cast<unsigned char>(b);
  for (std::size_t i = 0; i < from.size(); ++i)
    table[static_cast<unsigned char>(from[i])] = static_cast<unsigned char>(to[i]);
  return table;
}

// The code page leaves these bytes unassigned and the case tables blank them. The euro
// sign 0x80 is kept: upper-casing a price must not erase its currency.
constexpr CaseMap CaseTable(std::string_view from, std::string_view to) {
  CaseMap table = Map(from, to);
  for (unsigned char unassigned : {0x81, 0x83, 0x88, 0x90, 0x98}) table[unassigned] = 0;
  return table;
}

constexpr CaseMap kUpperCase = CaseTable(kLowerLetters, kUpperLetters);
constexpr CaseMap kLowerCase = CaseTable(kUpperLetters, kLowerLetters);
constexpr CaseMap kFolding = Map(kAccented, kPlain);

char Through(const CaseMap& table, char c) { return static_cast<char>(table[static_cast<unsigned char>(c)]); }

void MapAll(const CaseMap& table, char* data, std::uint32_t length) {
  for (std::uint32_t i = 0; i < length; ++i) data[i] = Through(table, data[i]);
}

void MapOne(const CaseMap& table, char* data, std::uint32_t length, std::uint32_t position) {
  if (position < length) data[position] = Through(table, data[position]);
}

}  // namespace

char ToUpper(char c) { return Through(kUpperCase, c); }

char ToLower(char c) { return Through(kLowerCase, c); }

void TKXString::ToUpper() { MapAll(kUpperCase, data_, length_); }

void TKXString::ToLower() { MapAll(kLowerCase, data_, length_); }

void TKXString::ToANSI() { MapAll(kFolding, data_, length_); }

void TKXString::ToUpper(std::uint32_t position) { MapOne(kUpperCase, data_, length_, position); }

void TKXString::ToLower(std::uint32_t position) { MapOne(kLowerCase, data_, length_, position); }

void TKXString::ToANSI(std::uint32_t position) { MapOne(kFolding, data_, length_, position); }
