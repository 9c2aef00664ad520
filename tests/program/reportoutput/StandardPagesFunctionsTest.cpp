#include "ShippedTemplateSet.h"
#include "platform/rtl/text/Cp1250.h"
#include "report/engine/reporter/KXReporter.h"
#include "report/functions/ReportFunctionTable.h"
#include "tests/support/ScopedBankRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// The pages that print one bank's own records: each of their functions comes with a bank's
// description. Their includes are the banks' title pages.
const std::set<std::string> kBankPages = {"Titulní strana banky", "Supervize HB", "Supervize RB"};

// The text of a template's command with its RTF escapes decoded, in UTF-8.
std::string CommandText(const std::string& escaped) {
  static const std::regex hex(R"(\\'([0-9a-f]{2}))");
  std::string decoded;
  std::size_t last = 0;
  for (auto e = std::sregex_iterator(escaped.begin(), escaped.end(), hex); e != std::sregex_iterator(); ++e) {
    decoded += escaped.substr(last, std::size_t(e->position()) - last) + char(std::stoi((*e)[1], nullptr, 16));
    last = std::size_t(e->position() + e->length());
  }
  return cp1250::ToUtf8(decoded + escaped.substr(last));
}

std::vector<std::string> Arguments(const std::string& rtf, const char* command) {
  const std::regex call(std::string(command) + R"(\(([^)]*)\))");
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(rtf.begin(), rtf.end(), call); it != std::sregex_iterator(); ++it) {
    std::string argument = CommandText((*it)[1]);
    if (argument.size() >= 2 && argument.front() == '"' && argument.back() == '"')
      argument = argument.substr(1, argument.size() - 2);
    found.push_back(argument);
  }
  return found;
}

// The report every bank prints ("Odhad" and the standard pages it includes; a "[...]" include
// is a section's page, chosen while printing) calls only the report's own functions: with no
// bank registered each one is found. A bank that registers none of its own, a new one or one
// of a registry without the bank a function is named after, gets its title page and its
// recapitulation all the same.
TEST(StandardPagesFunctions, TheReportEveryBankPrintsCallsOnlyTheReportsOwnFunctions) {
  const ScopedBankRegistry noBank{};
  TKXReporter engine;
  RegisterReportFunctions(&engine);
  std::set<std::string> visited;
  std::vector<std::string> pending = {"Odhad"};
  int calls = 0;
  while (!pending.empty()) {
    const std::string page = pending.back();
    pending.pop_back();
    if (kBankPages.count(page) || page.front() == '[' || !visited.insert(page).second) continue;
    const std::string rtf = ShippedFileText(std::filesystem::path(TAXARO_SHIPPED_TEMPLATES_DIR) / (page + ".rtf"));
    ASSERT_FALSE(rtf.empty()) << page;
    for (const std::string& function : Arguments(rtf, "func")) {
      ++calls;
      EXPECT_NE(engine.FindFuncFce(function.c_str()), nullptr) << page << ": " << function;
    }
    for (const std::string& included : Arguments(rtf, "include")) pending.push_back(included);
  }
  EXPECT_GT(calls, 0);
  for (const char* page : {"Titulní strana", "Rekapitulace", "Ocenění"})
    EXPECT_TRUE(visited.count(page)) << page << " is no longer a page of the report";
}

}  // namespace
