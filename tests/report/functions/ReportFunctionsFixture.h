#pragma once

// An appraisal of the small test methodology, grown by a yield section "SG_VYNOSY" and a
// section of other structures "SG_OSTATNI", pushed on an engine with every report function
// registered, and templates that a test writes as hidden commands.

#include "MessageSink.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/text/WPRichText.h"
#include "report/engine/reporter/KXReporter.h"
#include "report/functions/ReportFunctionTable.h"
#include "report/functions/ReportState.h"
#include "tests/appraisal/review/TestMethodology.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

inline std::string HiddenCommand(const std::string& command) { return "{\\v " + command + "}"; }

class ReportFunctionsFixture : public testing::Test {
 protected:
  ReportFunctionsFixture() {
    yieldSection = new TKXMSection("VynosyAll", "SG_VYNOSY", "Výnosy"_cp, "Ocenění výnosovou metodou"_cp);
    yieldSection->methodDescs = {methodology.yield};
    otherSection = new TKXMSection("OstatniAll", "SG_OSTATNI", "Ostatní"_cp, "Ostatní stavby"_cp);
    otherSection->methodDescs = {methodology.cost};
    auto& sections = methodology.methodology->sections;
    sections.insert(sections.begin() + 2, otherSection);
    sections.push_back(yieldSection);
    context.SetPointer("Posudek", &review);
    RegisterReportFunctions(&engine);
    engine.Templates().SetVariantSource([this](const char* name) -> std::unique_ptr<TMemoryStream> {
      const auto found = templates.find(name);
      if (found == templates.end()) return nullptr;
      auto stream = std::make_unique<TMemoryStream>();
      stream->Write(found->second.data(), found->second.size());
      stream->SetPosition(0);
      return stream;
    });
    ResetReportState();
  }

  ~ReportFunctionsFixture() override { ResetReportState(); }

  TKXObject* Add(TKXMSection* section, const char* name, bool future = false) {
    return reviewtest::AddObject(review, section, future, cp1250::FromUtf8(name).c_str());
  }

  // The report of the body as plain text (paragraphs joined by "\n"), the appraisal's context
  // and root record pushed; the engine's stack is empty afterwards.
  std::string Report(const std::string& body) {
    templates["T"] = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\plain " + body +
                     HiddenCommand("endtemplate") + "\\par}";
    engine.Clear();
    engine.InsertDataObj(&context);
    engine.InsertDataObj(&review.GetRootData());
    const std::unique_ptr<TMemoryStream> rtf = engine.ProcessTemplates("T");
    EXPECT_EQ(engine.GetDataStack().GetCount(), 0u);
    if (!rtf) return "<none>";
    TWPRichText text;
    text.SetRtfText(rtf->Bytes());
    std::string plain = text.GetPlainText();
    for (std::size_t at = plain.find("\r\n"); at != std::string::npos; at = plain.find("\r\n", at))
      plain.replace(at, 2, "\n");
    while (plain.ends_with('\n')) plain.pop_back();
    return cp1250::ToUtf8(plain);
  }

  reviewtest::TestMethodology methodology;
  TKXMSection* yieldSection = nullptr;
  TKXMSection* otherSection = nullptr;
  TKXReview review{methodology.methodology};
  TKXDataClassObject context{&DC_POSUDEK};
  MessageSink messages;
  TKXReporter engine;
  std::map<std::string, std::string> templates;
};
