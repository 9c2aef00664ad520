/*
 * Checks the two name rules for attached spreadsheets: which names count as one, and under which
 * bare file name a copy may be stored.
 */
#include "appraisal/sections/attachments/SpreadsheetAttachment.h"

#include <gtest/gtest.h>

namespace {

// The extension is compared without regard to case and needs its dot in the last part of the path,
// so a bare "xls" or a folder called data.xls does not count.
TEST(SpreadsheetAttachmentTest, OnlyXlsAndXlsxNamesAreSpreadsheets) {
  const std::pair<const char*, bool> kNames[] = {
      {"rozpocet.xlsx", true}, {"ROZPOCET.XLS", true}, {"/home/a/b.Xls", true}, {"c:\\data\\b.xLsX", true},
      {"rozpocet.xlsm", false}, {"rozpocet.csv", false}, {"rozpocet", false},  {"xls", false},
      {"/data.xls/rozpocet", false}, {"", false},
  };
  for (const auto& [name, spreadsheet] : kNames) EXPECT_EQ(IsSpreadsheetName(name), spreadsheet) << name;
}

// Both kinds of slash end a folder and only the last part is kept. Characters such as : * ? and a
// line break become dashes. A name that is then no spreadsheet gives an empty result.
TEST(SpreadsheetAttachmentTest, TheCopyNameNeverLeavesItsFolder) {
  const std::pair<const char*, const char*> kNames[] = {
      {"../../x.xls", "x.xls"},
      {"..\\..\\Windows\\x.XLSX", "x.XLSX"},
      {"/etc/cron.d/x.xls", "x.xls"},
      {"rozpočet 2024.xlsx", "rozpočet 2024.xlsx"},
      {"a:b*c?.xls", "a-b-c-.xls"},
      {"radek\nx.xls", "radek-x.xls"},
      {"..", ""},
      {"../", ""},
      {"x.exe", ""},
      {"", ""},
  };
  for (const auto& [stored, copy] : kNames) EXPECT_EQ(SpreadsheetCopyName(stored), copy) << stored;
}

}  // namespace
