#pragma once

// An engine whose system profile lists the templates a test gives, each with one variant in
// the one profile, and records of every type a template reads.

#include "core/data/KXDataClass.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "platform/rtl/files/Stream.h"
#include "platform/wp/text/WPRichText.h"
#include "report/engine/reporter/KXReporter.h"

#include "MessageSink.h"
#include "ProfileFixture.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The files of a system part with one variant "Zakladni" of every template and the profile
// 1 "Test" choosing it.
struct TemplateFiles {
  std::string profile;
  std::string variants;

  explicit TemplateFiles(const std::map<std::string, std::string>& templates) {
    FileBytes file;
    const auto count = std::int32_t(templates.size());
    file.Int(0x1000002).Text("1.0.0").Byte(0).Int(count).Int(count).Int(1);
    for (const auto& [name, text] : templates) file.Text(name);
    std::int32_t id = 1;
    for (const auto& [name, text] : templates) {
      file.Text("Zakladni").Text(name).Int(id++).Int(0).Int(std::int32_t(variants.size())).Int(std::int32_t(text.size()));
      variants += text;
    }
    file.Int(1).Text("Test");
    for (const auto& [name, text] : templates) file.Text(name).Text("Zakladni");
    profile = file.Bytes();
  }
};

// A template of one paragraph; commands are written as hidden text, "{\v [Cena|2]}".
inline std::string OneParagraph(const std::string& body) {
  return "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\plain " + body +
         "{\\v endtemplate}\\par}";
}

inline std::string Hidden(const std::string& command) { return "{\\v " + command + "}"; }

inline std::string FixtureText(const std::string& name) {
  return ReadFileBytes(std::string(TAXARO_FIXTURES_DIR) + "/report/" + name);
}

class TemplateFixture : public ::testing::Test {
 protected:
  TemplateFixture() {
    TKXReporterProfiles& profiles = engine.Profiles();
    profiles.ProfileFileName = dir.File("sysprof.dat").c_str();
    profiles.VariantFileName = dir.File("sysvar.rtf").c_str();
    profiles.UserProfileFileName = dir.File("userprof.dat").c_str();
    profiles.UserVariantFileName = dir.File("uservar.rtf").c_str();
    engine.SetIndexMask("1 ..1 ..");
    engine.GetSymbols().currency = ",-";
  }

  void Templates(const std::map<std::string, std::string>& templates) {
    const TemplateFiles files(templates);
    dir.Write("sysprof.dat", files.profile);
    dir.Write("sysvar.rtf", files.variants);
    engine.Clear();
    engine.InitProfiles(true, false);
    engine.SetIdProfilu(1);
  }

  // The report of the template filled from the record, as RTF; "<none>" when there is none.
  std::string ReportRtf(const char* name, TKXDataObject* data) {
    if (data) engine.InsertDataObj(data);
    const std::unique_ptr<TMemoryStream> report = engine.ProcessTemplates(name);
    return report ? report->Bytes() : "<none>";
  }

  // The same report as text: paragraphs end with "\n", trailing empty ones left out.
  std::string Report(const char* name, TKXDataObject* data) {
    const std::string rtf = ReportRtf(name, data);
    if (rtf == "<none>") return rtf;
    TWPRichText text;
    text.SetRtfText(rtf);
    std::string plain = text.GetPlainText();
    for (std::size_t at = plain.find("\r\n"); at != std::string::npos; at = plain.find("\r\n", at)) plain.replace(at, 2, "\n");
    while (plain.ends_with('\n')) plain.pop_back();
    return plain;
  }

  // A record named so, with its number.
  TKXDataClassObject* Record(const char* name, std::uint32_t number = 0) {
    auto* record = new TKXDataClassObject(&recordClass);
    record->SetString("Nazev", TKXString(name));
    record->SetDword("Cislo", number);
    return record;
  }

  TKXDataClassObject& Root() {
    if (!root) root.reset(Record("Zprava"));
    return *root;
  }

  static DataItem Row(const char* name, std::uint8_t type, DataSub sub = {}) {
    return DataItem{name, type, sub, 0, 0, 1, nullptr};
  }

  DataItem rows[14] = {Row("Nazev", dtString),     Row("Cislo", dtDword),     Row("Bajt", dtByte),
                       Row("Zaporne", dtInt32),    Row("Cena", dtDouble),     Row("Vyraz", dtExpression),
                       Row("Popis", dtRichText),   Row("Foto", dtFile),       Row("Priznak", dtBool),
                       Row("Polozky", dtList, &recordClass),                  Row("Sablona", dtString),
                       Row("Velke", dtQword),      Row("Slovo", dtWord),      {}};
  TKXDataClass recordClass{"DC_T_TEMPLATE_RECORD", 1, rows, 0, nullptr, nullptr, true};

  TempDir dir;
  MessageSink messages;
  TKXReporter engine;
  std::unique_ptr<TKXDataClassObject> root;
};
