/*
 * Splits SPZ bytes into lines, looks values up by key, and fills an appraisal record by record
 * before writing it. A test adds owners or overview rows, calls Write and reads the returned bytes
 * with SpzValue. The export state lies outside the fixture, so it is reset before and after a
 * test.
 */
#pragma once

// An HS appraisal written as SPZ text, read back as its lines and values by key.

#include "BankAppraisalFixture.h"
#include "services/banks/hs/spz/SpzRecords.h"
#include "services/banks/hs/spz/SpzWriter.h"
#include "platform/rtl/files/Stream.h"

#include <string>
#include <vector>

namespace banktest {

// The lines of an SPZ text without their CR LF.
inline std::vector<std::string> SpzLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  // A last line without CR LF still counts; a text ending in CR LF gives no empty line after it.
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

// The value of the first line with the key; "<missing>" when there is none.
inline std::string SpzValue(const std::string& bytes, const std::string& key) {
  // The key field fills bytes 0 to 19, so the value starts at 20. A space or ">" must follow the
  // key, which keeps "k" from matching a "<k2" line.
  for (const std::string& line : SpzLines(bytes))
    if (line.size() >= 20 && line[0] == '<' && line.compare(1, key.size(), key) == 0 &&
        (line[1 + key.size()] == ' ' || line[1 + key.size()] == '>'))
      return line.substr(20);
  return "<missing>";
}

class SpzAppraisalTest : public BankAppraisalTest {
 protected:
  void SetUp() override {
    BankAppraisalTest::SetUp();
    ResetSpzExportState();
  }
  void TearDown() override {
    ResetSpzExportState();
    BankAppraisalTest::TearDown();
  }

  TKXDataObject& Extra() { return *SpzExtra(); }

  std::string Write() {
    TMemoryStream stream;
    // EXPECT, because gtest's ASSERT macros do not compile in a function that returns a value.
    EXPECT_TRUE(WriteSpzFile(stream, Root(), Extra()));
    return stream.Bytes();
  }

  TKXDataObject& Overview() {
    if (!Root().GetDataObject("Prehled jednotek")) Root().CreateDataObject("Prehled jednotek", TKXDataObject::kNoIndex);
    return *Root().GetDataObject("Prehled jednotek");
  }

  TKXDataObject& AddOverviewRow(const char* list, double area, double usualPrice) {
    TKXDataObject& row = AppendRecord(Overview(), list);
    // Garage rows keep their area under another name than the other lists.
    row.SetDouble(std::string(list) == "Garaze" ? "Plocha" : "Upravena plocha", area);
    row.SetDouble("OCB", usualPrice);
    return row;
  }

  TKXDataObject& AddOwner(const char* firstName, const char* surname, std::uint32_t ownership) {
    TKXDataObject& owner = AppendRecord(Root(), "Vlastnici");
    owner.SetString("Vlastnik.Jmeno", firstName);
    owner.SetString("Vlastnik.Prijmeni", surname);
    owner.SetDword("TypVlastnictviCode", ownership);
    owner.SetQword("Podil 1", 1);
    owner.SetQword("Podil 2", 1);
    return owner;
  }
};

}  // namespace banktest
