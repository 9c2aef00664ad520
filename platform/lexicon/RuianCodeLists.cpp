#include "RuianCodeLists.h"

#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "LexikonFields.h"
#include "LexikonFile.h"
#include "RuianDate.h"
#include "platform/rtl/text/AsciiDigit.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

namespace fields = lexikon_fields;

constexpr std::size_t kRuianMaxColumns = 64;
constexpr std::size_t kRuianMaxEchoedBytes = 40;

// A row that cannot be read: the list leaves it out and goes on with the next one.
struct RuianUnreadableRow {
  AnsiString reason;
};

// One list read whole: its columns found by the names in its header, its rows checked one by
// one. The lists are in code page 1250, as published; a list saved again as UTF-8 with a byte
// order mark is read too.
class RuianList {
 public:
  RuianList(const AnsiString& folder, const char* name, RuianConversion& conversion)
      : name_(name), path_(folder + "/" + name), bytes_(ReadLexikonBytes(path_)), conversion_(conversion) {}

  // Looks up the columns by name (others are left alone) and calls read with every row. A row
  // that cannot be read is noted and left out; skipped is then called with the code the row
  // gave by Key, if any, so that what belongs to it is left out too.
  template <typename Read, typename Skipped>
  void Rows(std::initializer_list<const char*> columns, Read read, Skipped skipped);

  // A fault of the whole list, which stops the conversion.
  [[noreturn]] void Damaged(const AnsiString& reason) const {
    throw ELexikonFileError("Číselník \""_cp + path_ + "\" je poškozen na řádku "_cp +
                            std::to_string(line_) + ": " + reason + ".");
  }

  // A fault of the row being read, which leaves the row out.
  [[noreturn]] void Unreadable(const AnsiString& reason) const { throw RuianUnreadableRow{reason}; }
  // A row whose fields cannot be told apart: left out, unless it is the list's last line and
  // has no line end, which stops the conversion.
  [[noreturn]] void RowFault(bool lastLineCutShort, const AnsiString& reason) const {
    if (lastLineCutShort) throw ELexikonFileError(CutShortMessage("Číselník \""_cp + path_ + "\"", line_, reason));
    Unreadable(reason);
  }
  // A row that repeats a code: left out, while the record that gave the code first stays.
  [[noreturn]] void Repeated(const AnsiString& reason) {
    key_.reset();
    Unreadable(reason);
  }

  AnsiString Echo(std::string_view field) const {
    const std::string_view shown = field.substr(0, kRuianMaxEchoedBytes);
    return "\"" + (utf8_ ? cp1250::FromUtf8(shown) : AnsiString(shown)) + "\"";
  }

  std::uint64_t Code(std::string_view field, const char* fault) const {
    const auto code = fields::Number(field, fields::kMaxCode);
    if (!code || *code == 0) Unreadable(fault + (" " + Echo(field)));
    return *code;
  }

  // The row's own code, which what belongs to the row refers to.
  std::uint64_t Key(std::string_view field, const char* fault) {
    key_ = Code(field, fault);
    return *key_;
  }

  // The name as UTF-8, checked as the lexicon's own data file checks it.
  std::string Name(std::string_view field) const {
    std::string utf8 = utf8_ ? std::string(field) : cp1250::ToUtf8(field);
    if (!fields::Name(utf8)) Unreadable("chybný název "_cp + Echo(field));
    return utf8;
  }

  // Whether the record is still in force: its end of validity is empty. A date that is given
  // must be one; a record that ended is counted.
  bool InForce(std::string_view plati_do) const {
    if (plati_do.empty()) return true;
    if (!IsRuianDate(plati_do)) Unreadable("chybné datum konce platnosti "_cp + Echo(plati_do));
    ++conversion_.ended;
    return false;
  }

  // A row left out with a record it belongs to that ended.
  void EndedWithParent() const { ++conversion_.ended; }
  // A row left out with a record it belongs to that could not be read.
  void SkippedWithParent() const { ++conversion_.dependents; }

 private:
  const char* name_;
  AnsiString path_;
  std::string bytes_;
  RuianConversion& conversion_;
  bool utf8_ = false;
  std::size_t line_ = 0;
  std::optional<std::uint64_t> key_;
};

template <typename Read, typename Skipped>
void RuianList::Rows(std::initializer_list<const char*> columns, Read read, Skipped skipped) {
  std::string_view text = bytes_;
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  utf8_ = text.starts_with(kByteOrderMark);
  if (utf8_) text.remove_prefix(kByteOrderMark.size());

  std::vector<std::size_t> at;
  std::size_t width = 0;
  line_ = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++line_;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    const auto row = fields::SplitCsv(line, ';', kRuianMaxColumns);
    if (at.empty()) {
      if (!row) Damaged("chybně oddělená pole"_cp);
      width = row->size();
      for (const char* column : columns) {
        std::size_t found = 0;
        while (found < width && (*row)[found] != column) ++found;
        if (found == width) Damaged(AnsiString("v záhlaví chybí sloupec "_cp) + column);
        at.push_back(found);
      }
      continue;
    }
    key_.reset();
    // A last line cut short, with no line end after it, is a download that did not finish: the
    // list is not the register's whole list, and loading the rest would lose what is cut off.
    const bool cutShort = end == std::string_view::npos;
    try {
      if (!row) RowFault(cutShort, "chybně oddělená pole"_cp);
      if (row->size() != width)
        RowFault(cutShort, "chybný počet polí (má být "_cp + std::to_string(width) + ", je "_cp +
                               std::to_string(row->size()) + ")");
      std::vector<std::string_view> picked;
      for (std::size_t column : at) picked.emplace_back((*row)[column]);
      read(picked);
    } catch (const RuianUnreadableRow& fault) {
      conversion_.unreadable.push_back({name_, line_, fault.reason});
      if (key_) skipped(*key_);
    }
  }
  if (at.empty()) {
    line_ = 1;
    Damaged("chybí záhlaví"_cp);
  }
}

struct RuianKraj {
  BYTE cislo;  // the number the program's title deeds store
  std::string nuts;
  std::string nazev;
  bool hasOkres = false;
};

struct RuianOkres {
  BYTE kraj;
  BYTE cislo;
};

// A list of records that belong to a municipality (its parts, its cadastral areas), each kept
// while it and its municipality are in force, and how its faults and its lines read.
struct RuianMemberList {
  const char* file;
  const char* codeFault;
  const char* name;      // before the code of a record given twice
  const char* repeated;  // after it
  const char* record;    // the kind of line in the lexicon's data file
  const char* tail;      // what follows the municipality's code on that line
};

// Collects the records in force and writes them out in the lexicon's own format, parents
// first, each list in the order of its file.
class RuianConverter {
 public:
  explicit RuianConverter(const AnsiString& folder) : folder_(folder) {}

  RuianConversion Run() {
    ReadKraje();
    ReadOkresy();
    ReadObce();
    ReadCasti();
    ReadKatastralniUzemi();
    conversion_.text = Text();
    return std::move(conversion_);
  }

 private:
  enum class Parent { InForce, Ended, Skipped };

  void ReadKraje();
  void ReadOkresy();
  void ReadObce();
  void ReadCasti();
  void ReadKatastralniUzemi();
  void ReadObecMembers(const RuianMemberList& members, std::string& lines);
  // The municipality a part or an area names: in force, ended or left out (then so is the
  // record); any other code makes the record unreadable.
  Parent KnownObec(RuianList& list, std::string_view field, std::uint64_t& code) const;
  // Leaves out a part or an area whose municipality is not in force; false when it is.
  bool LeftOutWith(const RuianList& list, Parent obec) const;
  // A municipality without a district in force lies in the one region that has no district:
  // the capital. It gets that region's name as its district, numbered 0.
  RuianOkres RegionWithoutOkres(const RuianList& list, std::uint64_t obec);
  std::string Text() const;

  AnsiString folder_;
  RuianConversion conversion_;
  std::map<std::uint64_t, RuianKraj> krajeByCode_;
  std::vector<std::uint64_t> krajeInOrder_;
  std::set<std::uint64_t> skippedKraje_;
  std::map<std::uint64_t, RuianOkres> okresyByCode_;
  std::set<std::uint64_t> endedOkresy_;
  std::set<std::uint64_t> skippedOkresy_;
  std::set<std::uint64_t> obceInForce_;
  std::set<std::uint64_t> endedObce_;
  std::set<std::uint64_t> skippedObce_;
  std::string okresLines_;
  std::string obecLines_;
  std::string castLines_;
  std::string kuLines_;
  std::set<unsigned> okresNumbers_;
  std::optional<RuianOkres> capital_;
};

// The region's number from its NUTS 3 code "CZ0ab": a·10 + b, where b = 0 counts as 1
// (CZ010 Praha 11, CZ020 Středočeský 21, CZ031 Jihočeský 31, CZ080 Moravskoslezský 81).
std::optional<BYTE> RuianKrajNumber(std::string_view nuts) {
  if (nuts.size() != 5 || !nuts.starts_with("CZ0") || !IsDigit(nuts[3]) || !IsDigit(nuts[4]) || nuts[3] == '0')
    return std::nullopt;
  const int tens = nuts[3] - '0';
  const int units = nuts[4] == '0' ? 1 : nuts[4] - '0';
  return BYTE(tens * 10 + units);
}

// The district's number: the last character of its LAU code read as a base-36 digit.
std::optional<BYTE> RuianOkresNumber(std::string_view lau, std::string_view krajNuts) {
  if (lau.size() != 6 || !lau.starts_with(krajNuts)) return std::nullopt;
  const char last = lau.back();
  if (IsDigit(last)) return BYTE(last - '0');
  if (last >= 'A' && last <= 'Z') return BYTE(last - 'A' + 10);
  return std::nullopt;
}

void RuianConverter::ReadKraje() {
  RuianList list(folder_, "UI_VUSC.csv", conversion_);
  std::set<BYTE> numbers;
  list.Rows(
      {"KOD", "NAZEV", "NUTS_LAU", "PLATI_DO"},
      [&](const std::vector<std::string_view>& row) {
        const std::uint64_t kod = list.Key(row[0], "chybný kód kraje"_cp);
        std::string nazev = list.Name(row[1]);
        if (krajeByCode_.count(kod)) list.Repeated("kraj "_cp + std::to_string(kod) + " je uveden podruhé"_cp);
        if (!list.InForce(row[3])) return;
        const auto cislo = RuianKrajNumber(row[2]);
        if (!cislo) list.Unreadable("chybný kód NUTS kraje "_cp + list.Echo(row[2]));
        if (!numbers.insert(*cislo).second)
          list.Repeated("kód NUTS kraje "_cp + list.Echo(row[2]) + " je uveden podruhé"_cp);
        krajeByCode_[kod] = {*cislo, std::string(row[2]), std::move(nazev)};
        krajeInOrder_.push_back(kod);
      },
      [&](std::uint64_t kod) { skippedKraje_.insert(kod); });
}

void RuianConverter::ReadOkresy() {
  RuianList list(folder_, "UI_OKRES.csv", conversion_);
  list.Rows(
      {"KOD", "NAZEV", "VUSC_KOD", "NUTS_LAU", "PLATI_DO"},
      [&](const std::vector<std::string_view>& row) {
        const std::uint64_t kod = list.Key(row[0], "chybný kód okresu"_cp);
        const std::string nazev = list.Name(row[1]);
        const std::uint64_t kodKraje = list.Code(row[2], "chybný kód kraje"_cp);
        if (okresyByCode_.count(kod) || endedOkresy_.count(kod) || skippedOkresy_.count(kod))
          list.Repeated("okres "_cp + std::to_string(kod) + " je uveden podruhé"_cp);
        if (!list.InForce(row[4])) {
          endedOkresy_.insert(kod);
          return;
        }
        if (skippedKraje_.count(kodKraje)) {
          list.SkippedWithParent();
          skippedOkresy_.insert(kod);
          return;
        }
        const auto kraj = krajeByCode_.find(kodKraje);
        if (kraj == krajeByCode_.end())
          list.Unreadable("kraj "_cp + std::to_string(kodKraje) + " není v číselníku krajů"_cp);
        const auto cislo = RuianOkresNumber(row[3], kraj->second.nuts);
        if (!cislo) list.Unreadable("chybný kód LAU okresu "_cp + list.Echo(row[3]));
        if (okresNumbers_.count(unsigned(kraj->second.cislo) << 8 | *cislo))
          list.Unreadable("kód LAU okresu "_cp + list.Echo(row[3]) + " je uveden podruhé"_cp);
        okresNumbers_.insert(unsigned(kraj->second.cislo) << 8 | *cislo);
        kraj->second.hasOkres = true;
        okresyByCode_[kod] = {kraj->second.cislo, *cislo};
        okresLines_ +=
            "OKRES\t" + std::to_string(kraj->second.cislo) + "\t" + std::to_string(*cislo) + "\t" + nazev + "\n";
      },
      [&](std::uint64_t kod) { skippedOkresy_.insert(kod); });
}

RuianOkres RuianConverter::RegionWithoutOkres(const RuianList& list, std::uint64_t obec) {
  if (capital_) return *capital_;
  const RuianKraj* found = nullptr;
  for (const auto& [kod, kraj] : krajeByCode_) {
    if (kraj.hasOkres) continue;
    if (found) list.Unreadable("obec "_cp + std::to_string(obec) + " nemá okres"_cp);
    found = &kraj;
  }
  if (!found) list.Unreadable("obec "_cp + std::to_string(obec) + " nemá okres"_cp);
  capital_ = RuianOkres{found->cislo, 0};
  okresLines_ += "OKRES\t" + std::to_string(found->cislo) + "\t0\t" + found->nazev + "\n";
  return *capital_;
}

void RuianConverter::ReadObce() {
  RuianList list(folder_, "UI_OBEC.csv", conversion_);
  list.Rows(
      {"KOD", "NAZEV", "OKRES_KOD", "PLATI_DO"},
      [&](const std::vector<std::string_view>& row) {
        const std::uint64_t kod = list.Key(row[0], "chybný kód obce"_cp);
        const std::string nazev = list.Name(row[1]);
        std::optional<std::uint64_t> kodOkresu;
        if (!row[2].empty()) kodOkresu = list.Code(row[2], "chybný kód okresu"_cp);
        if (obceInForce_.count(kod) || endedObce_.count(kod) || skippedObce_.count(kod))
          list.Repeated("obec "_cp + std::to_string(kod) + " je uvedena podruhé"_cp);
        if (!list.InForce(row[3])) {
          endedObce_.insert(kod);
          return;
        }
        if (kodOkresu && skippedOkresy_.count(*kodOkresu)) {
          list.SkippedWithParent();
          skippedObce_.insert(kod);
          return;
        }
        RuianOkres okres;
        if (kodOkresu && okresyByCode_.count(*kodOkresu)) {
          okres = okresyByCode_.at(*kodOkresu);
        } else if (!kodOkresu || endedOkresy_.count(*kodOkresu)) {
          okres = RegionWithoutOkres(list, kod);
        } else {
          list.Unreadable("okres "_cp + std::to_string(*kodOkresu) + " není v číselníku okresů"_cp);
        }
        obceInForce_.insert(kod);
        obecLines_ += "OBEC\t" + std::to_string(kod) + "\t" + nazev + "\t\t" + std::to_string(okres.kraj) + "\t" +
                      std::to_string(okres.cislo) + "\n";
      },
      [&](std::uint64_t kod) { skippedObce_.insert(kod); });
}

RuianConverter::Parent RuianConverter::KnownObec(RuianList& list, std::string_view field,
                                                 std::uint64_t& code) const {
  code = list.Code(field, "chybný kód obce"_cp);
  if (obceInForce_.count(code)) return Parent::InForce;
  if (endedObce_.count(code)) return Parent::Ended;
  if (skippedObce_.count(code)) return Parent::Skipped;
  list.Unreadable("obec "_cp + std::to_string(code) + " není v číselníku obcí"_cp);
}

bool RuianConverter::LeftOutWith(const RuianList& list, Parent obec) const {
  if (obec == Parent::Ended) list.EndedWithParent();
  if (obec == Parent::Skipped) list.SkippedWithParent();
  return obec != Parent::InForce;
}

void RuianConverter::ReadObecMembers(const RuianMemberList& members, std::string& lines) {
  RuianList list(folder_, members.file, conversion_);
  std::set<std::uint64_t> seen;
  list.Rows(
      {"KOD", "NAZEV", "OBEC_KOD", "PLATI_DO"},
      [&](const std::vector<std::string_view>& row) {
        const std::uint64_t kod = list.Code(row[0], members.codeFault);
        const std::string nazev = list.Name(row[1]);
        std::uint64_t obec = 0;
        const Parent parent = KnownObec(list, row[2], obec);
        if (!seen.insert(kod).second) list.Unreadable(members.name + std::to_string(kod) + members.repeated);
        if (!list.InForce(row[3]) || LeftOutWith(list, parent)) return;
        lines += std::string(members.record) + "\t" + std::to_string(kod) + "\t" + nazev + "\t" +
                 std::to_string(obec) + members.tail + "\n";
      },
      [](std::uint64_t) {});
}

void RuianConverter::ReadCasti() {
  ReadObecMembers({"UI_CAST_OBCE.csv", "chybný kód části obce"_cp, "část obce "_cp, " je uvedena podruhé"_cp, "CAST", ""},
                  castLines_);
}

void RuianConverter::ReadKatastralniUzemi() {
  ReadObecMembers({"UI_KATASTRALNI_UZEMI.csv", "chybný kód katastrálního území"_cp, "katastrální území "_cp,
                   " je uvedeno podruhé"_cp, "KU", "\t"},
                  kuLines_);
}

std::string RuianConverter::Text() const {
  std::string text = "# Převedeno z číselníků RÚIAN (UI_VUSC, UI_OKRES, UI_OBEC, UI_CAST_OBCE, UI_KATASTRALNI_UZEMI).\n";
  for (std::uint64_t kod : krajeInOrder_) {
    const RuianKraj& kraj = krajeByCode_.at(kod);
    text += "KRAJ\t" + std::to_string(kraj.cislo) + "\t" + kraj.nazev + "\n";
  }
  return text + okresLines_ + obecLines_ + castLines_ + kuLines_;
}

}  // namespace

bool IsRuianCodeListFile(const AnsiString& path) {
  const std::string_view name = std::string_view(path).substr(path.rfind('/') + 1);
  for (const char* list : {"UI_VUSC.csv", "UI_OKRES.csv", "UI_OBEC.csv", "UI_CAST_OBCE.csv", "UI_KATASTRALNI_UZEMI.csv"})
    if (name == list) return true;
  return false;
}

RuianConversion ConvertRuianCodeLists(const AnsiString& folder) { return RuianConverter(folder).Run(); }
