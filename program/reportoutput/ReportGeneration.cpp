/*
 * Fills report templates with appraisal data and loads the result into a rich text. Each report
 * selects the print profile, gives up if the engine is busy, pushes its data sources on the
 * engine's stack, runs the template and loads the stream. The appraisal, object and card reports
 * share one text member, so each new one overwrites what an earlier result points to; a single
 * named template instead yields a text the caller owns. Sources are pushed as plain pointers, so
 * the local records must live until the run is over.
 */
#include "ReportGeneration.h"

#include "ObjectSummary.h"
#include "ReportPageSetup.h"

#include "core/data/KXConsistList.h"
#include "core/data/KXDataClassObject.h"
#include "core/errors/KXException.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/options/ProgramOptions.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/document/records/ObjectPartRecords.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/engine/reporter/KXReporter.h"
#include "report/functions/TemplateFlags.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ValuationPass.h"

namespace {

// Keeps the rich texts from resetting their fonts while the templates are filled, and lets
// them again afterwards, however the run ends.
class TFontResetPause {
 public:
  // Without Globals nothing is changed and the saved value is false.
  TFontResetPause() : saved_(Globals && Globals->ResetRichTextFont) {
    if (Globals) Globals->ResetRichTextFont = false;
  }
  ~TFontResetPause() {
    if (Globals) Globals->ResetRichTextFont = saved_;
  }
  TFontResetPause(const TFontResetPause&) = delete;
  TFontResetPause& operator=(const TFontResetPause&) = delete;

 private:
  bool saved_;
};

// The record through which the templates reach the appraisal.
std::unique_ptr<TKXDataClassObject> ReviewContext(TKXReview& review) {
  auto context = std::make_unique<TKXDataClassObject>(&DC_POSUDEK);
  context->SetPointer("Posudek", &review);
  return context;
}

// Null without a methodology; Run answers that by emptying the stack and giving no stream.
const char* ReviewTemplateName(const TKXReview& review) {
  const TKXMReview* methodology = review.GetMethodology();
  return methodology ? methodology->shortKind : nullptr;
}

// Skips null, so an optional source, such as report data that is not a data object, can be passed
// straight from its cast.
void Push(TKXReporter& engine, TKXDataObject* source) {
  if (source) engine.InsertDataObj(source);
}

}  // namespace

// Findings without an error pass without a question; otherwise only Yes lets the report go on.
bool AcceptIncompleteReview(const TKXConsistList& findings) {
  if (!findings.IsError()) return true;
  const AnsiString question = AnsiString("Posudek není úplný. Chybí vyplněny položky:"_cp) + "\n\r" +
                              AnsiString(findings.AsText()) + "\r\n\r\nPřejete si přesto pokračovat?"_cp;
  return ShowMessageBox(question, "Upozornění"_cp, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

TReportGenerator::TReportGenerator(TKXReporter& engine, TApplyNumberSymbols applyNumberSymbols)
    : engine_(engine), applyNumberSymbols_(applyNumberSymbols) {}

TReportGenerator::~TReportGenerator() = default;

void TReportGenerator::SelectPrintProfile() { engine_.SetIdProfilu(OptionGroup(ogPrint)->GetInt32("Profil")); }

// The callers have already pushed their data when they come here, so a null name must still empty
// the stack, or those sources would be left on it. A filled stream is rewound so that it is read
// from its start.
std::unique_ptr<TMemoryStream> TReportGenerator::Run(const char* name) {
  if (!name) {
    engine_.GetDataStack().ClearDataStack();
    return nullptr;
  }
  std::unique_ptr<TMemoryStream> stream;
  try {
    stream = engine_.ProcessTemplates(name);
  } catch (const EKXException& damaged) {
    ShowMessageBox(damaged.Message(), "Chyba", MB_ICONERROR);
    return nullptr;
  }
  if (stream) stream->SetPosition(0);
  return stream;
}

// The stream must stand at its start, which Run sees to. The decimal tab sign is set after the
// clearing and ahead of the load.
void TReportGenerator::LoadReport(TMemoryStream& stream) {
  report_.Clear();
  report_.Header().DecimalTabChar = ',';
  report_.LoadFromStream(stream);
}

TReportText TReportGenerator::GenerateReviewReport(TKXReview& review) {
  TKXConsistList findings;
  review.IsConsistent(findings);
  // Refusal ends the run before anything is pushed.
  if (!AcceptIncompleteReview(findings)) return {};
  const std::unique_ptr<TKXBasic> reportData(review.PrepareReportData());
  SelectPrintProfile();
  // A run already under way owns the engine's data stack; the records below would outlive
  // their place on it.
  if (engine_.IsBusy()) return {};
  const std::unique_ptr<TKXDataClassObject> context = ReviewContext(review);
  TKXDataObject& root = review.GetRootData();
  Push(engine_, OptionsRoot());
  Push(engine_, ActiveUserOptions(&root));
  Push(engine_, context.get());
  Push(engine_, &root);
  Push(engine_, &review.GetStaticData());
  Push(engine_, dynamic_cast<TKXDataObject*>(reportData.get()));
  // Stays in force until the function returns, so it also covers loading the finished text.
  const TFontResetPause fontReset;
  // Nothing edits the appraisal until its report is made.
  std::unique_ptr<TMemoryStream> stream;
  {
    // Its scope is just the run: the pass ends before the page setup, whether or not a stream came
    // back.
    const TValuationPass pass(review);
    stream = Run(ReviewTemplateName(review));
  }
  if (!stream) return {};

  TKXDataObject& page = *OptionGroup(ogPage);
  LoadReport(*stream);
  // The template's own page yields to the page options.
  SetUpReportPage(report_.Document(), page);
  AssignReportHeaderFooters(headerFooters_, page, root.GetString("Titulni strana.Cislo odhadu"));
  return {&report_, &headerFooters_};
}

TKXConsistList TReportGenerator::CheckObject(TKXMethod& method) {
  TKXConsistList findings;
  const TKXMVariant* variant = method.GetVariant();
  if (variant && variant->check) variant->check(&method, findings);
  return findings;
}

// The figures reach the summary before the busy check and the template run, so the summary can be
// filled even though a null text comes back. A variant without a computation leaves the detail and
// result records as they were made.
TReportText TReportGenerator::ObjectReport(TKXMethod& method, TStatusSummary& summary) {
  TKXMVariant* variant = method.GetVariant();
  TKXObject* object = method.GetObject();
  TKXReview* review = method.GetDocument();
  if (!variant || !object || !review) return {};
  TKXDataClassObject result(variant->resultDataClass);
  // The computation types its detail record as it needs; its figures go to the summary.
  TKXDataClassObject detail;
  if (variant->compute) variant->compute(&method, &detail, &result);
  SummariseMethodDetail(summary, detail);
  SelectPrintProfile();
  ApplyNumberSymbols();
  if (engine_.IsBusy()) return {};

  TKXDataClassObject valued(&DC_OBJ_TMP);
  valued.SetBasic("Object", object);
  valued.SetBasic("Method", &method);
  valued.SetString("StavSB", "Ocenění"_cp);
  const std::unique_ptr<TKXDataClassObject> context = ReviewContext(*review);
  const std::unique_ptr<TKXDataClassObject> flags = SetTemplateFlags(*review);
  Push(engine_, OptionGroup(ogPrint));
  Push(engine_, context.get());
  Push(engine_, &valued);
  Push(engine_, flags.get());
  Push(engine_, &object->GetData());
  Push(engine_, &method.GetData());
  Push(engine_, &result);
  const std::unique_ptr<TMemoryStream> stream = Run(variant->groupCaption);
  if (!stream) return {};
  LoadReport(*stream);
  return {&report_, nullptr};
}

// Pushes the root data but no "Posudek" context record, unlike the other reports of an appraisal.
// The page setup follows the load because loading replaces the text that it changes.
TReportText TReportGenerator::ComparableCard(TKXReview& review, const char* templateName, TKXDataObject& record) {
  SelectPrintProfile();
  ApplyNumberSymbols();
  if (engine_.IsBusy()) return {};
  const std::unique_ptr<TKXBasic> reportData(review.PrepareReportData());
  const std::unique_ptr<TKXDataClassObject> flags = SetTemplateFlags(review);
  Push(engine_, &review.GetRootData());
  Push(engine_, OptionGroup(ogPrint));
  Push(engine_, flags.get());
  Push(engine_, &record);
  Push(engine_, dynamic_cast<TKXDataObject*>(reportData.get()));
  const std::unique_ptr<TMemoryStream> stream = Run(templateName);
  if (!stream) return {};
  LoadReport(*stream);
  SetUpReportPage(report_.Document(), *OptionGroup(ogPage));
  return {&report_, nullptr};
}

// Works with no appraisal at all, so neither template flags nor a context record are pushed.
TReportText TReportGenerator::DatabaseCard(TKXDataObject& card) {
  SelectPrintProfile();
  ApplyNumberSymbols();
  if (engine_.IsBusy()) return {};
  Push(engine_, OptionGroup(ogPrint));
  Push(engine_, &card);
  const std::unique_ptr<TMemoryStream> stream = Run("DPNKarta");
  if (!stream) return {};
  LoadReport(*stream);
  SetUpReportPage(report_.Document(), *OptionGroup(ogPage));
  return {&report_, nullptr};
}

// The result is loaded into a new text, so the shared report and pointers to it are left alone.
// Print options are pushed first, then the context and the root data; template flags are not.
std::unique_ptr<TWPRichText> TReportGenerator::ProcessTemplate(TKXReview& review, const char* name) {
  SelectPrintProfile();
  ApplyNumberSymbols();
  if (engine_.IsBusy()) return nullptr;
  const std::unique_ptr<TKXDataClassObject> context = ReviewContext(review);
  Push(engine_, OptionGroup(ogPrint));
  Push(engine_, context.get());
  Push(engine_, &review.GetRootData());
  const std::unique_ptr<TMemoryStream> stream = Run(name);
  if (!stream) return nullptr;
  auto text = std::make_unique<TWPRichText>();
  text->LoadFromStream(*stream);
  return text;
}
