/*
 * Turns the tab-separated lines of a lexicon file into a LexikonData and stops at the first fault.
 * ReadLexikonFile fetches the bytes, drops a byte order mark and hands each line with its number,
 * counted from 1, to a LineReader, which picks a reader method by the first field. References are
 * looked up in the data gathered so far, so a region must stand before its districts, and a
 * municipality before the rows that point to it. The faults found here leave as ELexikonFileError.
 */
#include "LexikonFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "LexikonFields.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/system/SystemError.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

namespace fields = lexikon_fields;

// Each limit fits the type its number is cast to after the check, BYTE for regions and districts
// and WORD for the workplace id, so those casts lose nothing.
constexpr std::uint64_t kMaxKraj = 255;
constexpr std::uint64_t kMaxOkres = 35;  // one base-36 digit
constexpr std::uint64_t kMaxKPID = 0xFFFF;

// Closes the descriptor on every way out of the reading function, throws included. Copying is
// deleted because two owners would close the same number twice.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::string ReadLexikonBytes(const AnsiString& path, std::size_t maxSize) {
  const FileDescriptor file(open(NativePath(path).c_str(), O_RDONLY | O_CLOEXEC));
  if (file.Get() < 0)
    throw ELexikonFileError(FileErrorMessage("Soubor obcí \"%s\" nelze otevřít. "_cp, path, errno));
  struct stat info {};
  if (fstat(file.Get(), &info) != 0)
    throw ELexikonFileError(FileErrorMessage("Soubor obcí \"%s\" nelze přečíst. "_cp, path, errno));
  // Tested before the buffer is allocated, since the size decides how much memory is taken. A
  // directory can be opened read-only too, so the kind of file has to be asked for; a file of
  // exactly maxSize bytes passes.
  if (!S_ISREG(info.st_mode) || static_cast<std::uint64_t>(info.st_size) > maxSize)
    throw ELexikonFileError("Soubor obcí \""_cp + path + "\" není soubor s číselníkem obcí."_cp);
  std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
  std::size_t done = 0;
  // One read may give fewer bytes than asked for, so the loop goes on from done; a read
  // interrupted by a signal is simply repeated.
  while (done < bytes.size()) {
    const ssize_t got = read(file.Get(), bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0)
      throw ELexikonFileError(FileErrorMessage("Soubor obcí \"%s\" nelze přečíst. "_cp, path, errno));
    // The file ended before the size fstat gave, having shrunk meanwhile; the resize below then
    // cuts off the zero bytes that were never filled.
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  bytes.resize(done);
  return bytes;
}

AnsiString CutShortMessage(const AnsiString& file, std::size_t line, const AnsiString& reason) {
  return file + " končí uprostřed řádku "_cp + std::to_string(line) + " (" + reason +
         "): nebyl stažen celý. Stáhněte jej znovu."_cp;
}

namespace {

std::string Str(std::uint64_t number) { return std::to_string(number); }

// Reads one line after another into the data, checking each field and every reference to
// an earlier record.
class LineReader {
 public:
  explicit LineReader(const AnsiString& path) : path_(path) {}

  void Read(std::string_view line, std::size_t number);
  LexikonData Take() { return std::move(data_); }

 private:
  using Fields = std::vector<std::string_view>;

  // Being noreturn, it lets callers use a value right after the check that would have called it,
  // as NumberField does with *value.
  [[noreturn]] void Damaged(const AnsiString& reason) const;
  void ExpectCount(const Fields& fields, std::size_t count) const;
  std::uint64_t NumberField(std::string_view field, std::uint64_t min, std::uint64_t max,
                            const char* fault) const;
  AnsiString NameField(std::string_view field) const;
  BYTE KnownKraj(std::string_view field) const;
  DWORD KnownObec(std::string_view field) const;

  void ReadKraj(const Fields& fields);
  void ReadOkres(const Fields& fields);
  void ReadObec(const Fields& fields);
  void ReadCastObce(const Fields& fields);
  void ReadKU(const Fields& fields);
  void ReadObyvatele(const Fields& fields);

  // Held by reference, so the caller's string must outlive the reader.
  const AnsiString& path_;
  std::size_t line_ = 0;
  LexikonData data_;
};

void LineReader::Read(std::string_view line, std::size_t number) {
  line_ = number;
  // The carriage return goes first, so that a blank line with a CR LF ending still counts as empty
  // and the last field of a record does not carry it.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.empty() || line.front() == '#') return;
  // The local variable does not hide the namespace of the same name: before "::" only namespaces
  // and types are looked up, so fields::Echo below still works.
  const Fields fields = fields::SplitTabs(line);
  const std::string_view kind = fields.front();
  if (kind == "KRAJ") return ReadKraj(fields);
  if (kind == "OKRES") return ReadOkres(fields);
  if (kind == "OBEC") return ReadObec(fields);
  if (kind == "CAST") return ReadCastObce(fields);
  if (kind == "KU") return ReadKU(fields);
  if (kind == "OBYVATELE") return ReadObyvatele(fields);
  Damaged("neznámý druh záznamu "_cp + fields::Echo(kind));
}

void LineReader::Damaged(const AnsiString& reason) const {
  throw ELexikonFileError("Soubor obcí \""_cp + path_ + "\" je poškozen na řádku "_cp + Str(line_) + ": " +
                          reason + ".");
}

void LineReader::ExpectCount(const Fields& fields, std::size_t count) const {
  if (fields.size() == count) return;
  // The record kind is left out of both numbers: a KRAJ line split into 4 parts is reported as
  // having 3 fields where 2 are due.
  Damaged("chybný počet polí záznamu "_cp + AnsiString(fields.front()) + " (má být "_cp + Str(count - 1) +
          ", je "_cp + Str(fields.size() - 1) + ")");
}

std::uint64_t LineReader::NumberField(std::string_view field, std::uint64_t min, std::uint64_t max,
                                      const char* fault) const {
  const auto value = fields::Number(field, max);
  // The inner parentheses are needed: fault and " " are both plain character pointers, which
  // cannot be added, so the space is joined to the echoed text first.
  if (!value || *value < min) Damaged(fault + (" " + fields::Echo(field)));
  return *value;
}

AnsiString LineReader::NameField(std::string_view field) const {
  auto name = fields::Name(field);
  if (!name) Damaged("chybný název "_cp + fields::Echo(field));
  return std::move(*name);
}

// Checks the range first and then that an earlier line gave the region, so the code returned can
// be stored as a valid reference. KnownObec does the same for municipalities.
BYTE LineReader::KnownKraj(std::string_view field) const {
  const auto kraj = static_cast<BYTE>(NumberField(field, 1, kMaxKraj, "chybný kód kraje"_cp));
  if (!data_.FindKraj(kraj)) Damaged("kraj "_cp + Str(kraj) + " není uveden na předchozích řádcích"_cp);
  return kraj;
}

DWORD LineReader::KnownObec(std::string_view field) const {
  const auto obec = static_cast<DWORD>(NumberField(field, 1, fields::kMaxCode, "chybný kód obce"_cp));
  if (!data_.FindObec(obec)) Damaged("obec "_cp + Str(obec) + " není uvedena na předchozích řádcích"_cp);
  return obec;
}

// KRAJ  region  name
void LineReader::ReadKraj(const Fields& fields) {
  ExpectCount(fields, 3);
  const auto kraj = static_cast<BYTE>(NumberField(fields[1], 1, kMaxKraj, "chybný kód kraje"_cp));
  AnsiString nazev = NameField(fields[2]);
  if (data_.FindKraj(kraj)) Damaged("kraj "_cp + Str(kraj) + " je uveden podruhé"_cp);
  data_.AddKraj(kraj, std::move(nazev));
}

// OKRES  region  district  name
void LineReader::ReadOkres(const Fields& fields) {
  ExpectCount(fields, 4);
  const BYTE kraj = KnownKraj(fields[1]);
  // Unlike a region, a district may be 0. Its code is unique only within its region: district 3
  // may stand under both region 1 and region 2, which is why lookups take the pair.
  const auto okres = static_cast<BYTE>(NumberField(fields[2], 0, kMaxOkres, "chybný kód okresu"_cp));
  AnsiString nazev = NameField(fields[3]);
  if (data_.FindOkres(kraj, okres))
    Damaged("okres "_cp + Str(okres) + " kraje "_cp + Str(kraj) + " je uveden podruhé"_cp);
  data_.AddOkres(kraj, okres, std::move(nazev));
}

// OBEC  code  name  postcode  region  district
void LineReader::ReadObec(const Fields& fields) {
  ExpectCount(fields, 6);
  LexikonObec obec;
  obec.Kod = static_cast<DWORD>(NumberField(fields[1], 1, fields::kMaxCode, "chybný kód obce"_cp));
  obec.Nazev = NameField(fields[2]);
  // Lists that give no postcode leave it empty, which the lexicon answers as 0.
  if (!fields[3].empty()) {
    // The length is tested apart from the value: "012345" has the value 12345, which lies in the
    // range, yet it is not a five-digit postcode.
    if (fields[3].size() != 5) Damaged("chybné PSČ "_cp + fields::Echo(fields[3]));
    obec.PSC = static_cast<LONG>(NumberField(fields[3], 10000, 99999, "chybné PSČ"_cp));
  }
  obec.Kraj = KnownKraj(fields[4]);
  obec.Okres = static_cast<BYTE>(NumberField(fields[5], 0, kMaxOkres, "chybný kód okresu"_cp));
  // The region alone being known is not enough; the district must have been given under that same
  // region.
  if (!data_.FindOkres(obec.Kraj, obec.Okres))
    Damaged("okres "_cp + Str(obec.Okres) + " kraje "_cp + Str(obec.Kraj) +
            " není uveden na předchozích řádcích"_cp);
  if (data_.FindObec(obec.Kod)) Damaged("obec "_cp + Str(obec.Kod) + " je uvedena podruhé"_cp);
  data_.AddObec(std::move(obec));
}

// CAST  code  name  municipality
void LineReader::ReadCastObce(const Fields& fields) {
  ExpectCount(fields, 4);
  const auto kod = static_cast<DWORD>(NumberField(fields[1], 1, fields::kMaxCode, "chybný kód části obce"_cp));
  AnsiString nazev = NameField(fields[2]);
  const DWORD obec = KnownObec(fields[3]);
  if (data_.HasCastObce(kod)) Damaged("část obce "_cp + Str(kod) + " je uvedena podruhé"_cp);
  data_.AddCastObce(kod, std::move(nazev), obec);
}

// KU  code  name  municipality  average price of agricultural land  [workplace id]
void LineReader::ReadKU(const Fields& fields) {
  // Both 5 and 6 parts are accepted. Other counts are reported against the shorter form, so 7
  // parts read as 4 fields due and 6 found.
  if (fields.size() != 6) ExpectCount(fields, 5);
  LexikonKU ku;
  ku.Kod = static_cast<DWORD>(NumberField(fields[1], 1, fields::kMaxCode, "chybný kód katastrálního území"_cp));
  ku.Nazev = NameField(fields[2]);
  ku.Obec = KnownObec(fields[3]);
  // An area whose price no list gives keeps it empty, which the lexicon answers as 0.
  if (!fields[4].empty()) {
    const auto cena = fields::Price(fields[4]);
    if (!cena) Damaged("chybná průměrná cena zemědělské půdy "_cp + fields::Echo(fields[4]));
    ku.PrumCenaZem = *cena;
  }
  // A workplace id that is written must be at least 1; an area without one uses the shorter form
  // and keeps the default.
  if (fields.size() == 6)
    ku.KPID = static_cast<WORD>(NumberField(fields[5], 1, kMaxKPID, "chybný kód katastrálního pracoviště"_cp));
  if (data_.FindKU(ku.Kod)) Damaged("katastrální území "_cp + Str(ku.Kod) + " je uvedeno podruhé"_cp);
  data_.AddKU(std::move(ku));
}

// OBYVATELE  municipality  date  population
void LineReader::ReadObyvatele(const Fields& fields) {
  ExpectCount(fields, 4);
  const DWORD obec = KnownObec(fields[1]);
  const auto datum = fields::Date(fields[2]);
  if (!datum) Damaged("chybné datum "_cp + fields::Echo(fields[2]));
  const auto pocet = static_cast<DWORD>(NumberField(fields[3], 0, fields::kMaxPocet, "chybný počet obyvatel"_cp));
  // The duplicate test lies in AddPopulation, which returns false, instead of in a lookup
  // beforehand. Municipality and date together make the key, so one municipality may have figures
  // for many dates.
  if (!data_.AddPopulation(obec, {*datum, pocet}))
    Damaged("počet obyvatel obce "_cp + Str(obec) + " k datu "_cp + AnsiString(fields[2]) +
            " je uveden podruhé"_cp);
}

}  // namespace

LexikonData ReadLexikonFile(const AnsiString& path) {
  std::string bytes = ReadLexikonBytes(path);
  // A view into bytes, which therefore has to stay unchanged until the loop ends.
  std::string_view text = bytes;
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // Left in place, the mark would become part of the first line, and neither a "#" nor a record
  // kind would be recognised there.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

  LineReader reader(path);
  std::size_t number = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    reader.Read(text.substr(0, end), ++number);
    // A last line without a line end is taken whole and empties the text; a final line end does
    // not produce an extra empty line.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  LexikonData data = reader.Take();
  if (data.Empty())
    throw ELexikonFileError("Soubor obcí \""_cp + path + "\" neobsahuje žádné katastrální území."_cp);
  return data;
}
