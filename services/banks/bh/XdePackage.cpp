/*
 * Builds the bank's encrypted package in memory and saves it in one step. A writer picks its key
 * row by the clock when it is made and keeps the row's index, while the ZIP archive gets the same
 * row's password. Entries are then added, and saving puts the header before the finished archive.
 * The table is built once and lives as long as the program, so pointers and references to its rows
 * stay valid.
 */
#include "services/banks/bh/XdePackage.h"

#include "platform/rtl/files/SaveFile.h"
#include "platform/rtl/system/Clock.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <chrono>
#include <cstdint>

namespace {

struct XdeKeySeed {
  int index;
  int fromYear, fromMonth;
  int toYear, toMonth, toDay;
  const char* password;
};

// Both sides of the exchange hold the same passwords; each row's differs from every other.
constexpr XdeKeySeed xdeKeySeeds[] = {
    {1, 1990, 1, 2018, 7, 1, "5F6dhmuZ-%?D7M~n"},   {2, 2018, 7, 2018, 10, 1, "QGk.#L;#QQ.aiV2X"},
    {3, 2018, 10, 2019, 1, 1, "7k:@8t1WRX4@lg@b"},  {4, 2019, 1, 2019, 4, 1, "tSu#_+v3M8.VhfW+"},
    {5, 2019, 4, 2019, 7, 1, "bZhaf71S@uXx+DT2"},   {6, 2019, 7, 2019, 10, 1, "_vWQeEN6BpatSi#2"},
    {7, 2019, 10, 2020, 1, 1, "-cDBW@O-7seGDALj"},  {8, 2020, 1, 2020, 4, 1, "_ImwVF+YitJ?6!oJ"},
    {9, 2020, 4, 2020, 7, 1, "f;@9~WuQbmlWpGh5"},   {10, 2020, 7, 2020, 10, 1, "z8+g4g:ct8WfF#gw"},
    {11, 2020, 10, 2021, 1, 1, "HfBUd0pf1+*SSf9J"}, {12, 2021, 1, 2021, 4, 1, "G;DIxmKi#V8M_Yhe"},
    {13, 2021, 4, 2021, 7, 1, "v79VpP2nGtFlk%Z;"},  {14, 2021, 7, 2021, 10, 1, "+mRrKEg5D*hZZ.VN"},
    {15, 2021, 10, 2100, 12, 31, "Z3p5d!HYMxUB2DTx"},
};

QDateTime XdeMidnight(int year, int month, int day) { return QDateTime(QDate(year, month, day), QTime(0, 0)); }

// Shifts give the same byte order on any processor: key index 15 becomes 0F 00 00 00.
void AppendLittleEndian(std::string& bytes, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes += char((value >> shift) & 0xFF);
}

// The key for now, taken once when a package is started.
const XdeKeyRow& XdeKeyForNow() {
  // The clock's time is cut to milliseconds, the unit QDateTime takes, and becomes local time like
  // the bounds in the table.
  const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(rtl_clock::Now().time_since_epoch());
  const XdeKeyRow* row = XdeKeyForDate(QDateTime::fromMSecsSinceEpoch(now.count()));
  if (!row)
    throw EXdePackageError("Balíček XDE nelze vytvořit: pro dnešní datum a čas není platný žádný šifrovací klíč."_cp);
  return *row;
}

}  // namespace

const std::vector<XdeKeyRow>& XdeKeyTable() {
  static const std::vector<XdeKeyRow> table = [] {
    std::vector<XdeKeyRow> rows;
    for (const XdeKeySeed& seed : xdeKeySeeds)
      rows.push_back({seed.index, XdeMidnight(seed.fromYear, seed.fromMonth, 1),
                      XdeMidnight(seed.toYear, seed.toMonth, seed.toDay), seed.password});
    return rows;
  }();
  return table;
}

const XdeKeyRow* XdeKeyForDate(const QDateTime& when) {
  // Neighbouring windows share a midnight: at that instant row 1 is still chosen, a millisecond
  // later row 2. Reordering the rows would change this.
  for (const XdeKeyRow& row : XdeKeyTable())
    if (row.validFrom <= when && when <= row.validTo) return &row;
  return nullptr;
}

// Looks at no date, so a package written in a window now past still finds its password.
AnsiString XdePackagePassword(int index) {
  for (const XdeKeyRow& row : XdeKeyTable())
    if (row.index == index) return row.password;
  return {};
}

std::string XdePackageBytes(int keyIndex, const std::string& archive) {
  // Tested before the cast below, which would turn a length of 4294967296 into 0. The header
  // before the archive takes 22 + 1 + 4 + 4 = 31 bytes.
  if (archive.size() > 0xFFFFFFFFu) throw EXdePackageError("Archiv je pro balíček XDE příliš velký."_cp);
  std::string package("XDEDataExchangePackage\x1A");
  AppendLittleEndian(package, std::uint32_t(keyIndex));
  AppendLittleEndian(package, std::uint32_t(archive.size()));
  return package + archive;
}

// One lookup serves both members, so index and password cannot come from different rows when a
// window ends meanwhile.
TXdePackageWriter::TXdePackageWriter() : TXdePackageWriter(XdeKeyForNow()) {}

TXdePackageWriter::TXdePackageWriter(const XdeKeyRow& key) : keyIndex_(key.index), archive_(key.password) {}

void TXdePackageWriter::Add(const AnsiString& path, std::string bytes) { archive_.Add(path, std::move(bytes)); }

void TXdePackageWriter::SaveTo(const AnsiString& path) const {
  // The bytes are complete before the save is called, so an oversized archive throws while an
  // existing file is still untouched.
  SaveFileReplacing(path, XdePackageBytes(keyIndex_, archive_.Bytes()));
}
