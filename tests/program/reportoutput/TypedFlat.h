#pragma once

// A flat typed by hand as a new user types it, and its report made from the program's own
// templates with every report function of the program and the banks' modules: read back from the
// report's text or printed to PDF and read by poppler.

#include "program/reportoutput/ReportGeneration.h"
#include "program/reportoutput/ReportOutput.h"
#include "program/reportoutput/WindowlessReportHost.h"

#include "MessageSink.h"
#include "ReportOutputTesting.h"
#include "ShippedTemplateSet.h"
#include "TempDir.h"
#include "program/AllBankReview.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataObject.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/engine/reporter/KXReporter.h"
#include "report/engine/stack/DataStack.h"
#include "report/engine/stack/DataStackItem.h"
#include "tests/appraisal/review/TestMethodology.h"

#include <cstdint>
#include <string>

inline std::string TypedText(const char* utf8) { return cp1250::FromUtf8(utf8); }

// What the appraiser typed for the flat, and how the report gives it back.
inline constexpr const char* kTypedStreet = "Veveří";
inline constexpr const char* kTypedPostalCode = "602 00";
inline constexpr const char* kTypedTown = "Brno";
inline constexpr const char* kPrintedStreetLine = "Veveří 1234 / 25";
// The cadastral area Veveří of Brno.
inline constexpr std::uint32_t kVeveri = 611263;
inline constexpr const char* kPrintedShare = "podíl na společných částech domu a pozemku 6543/125000";
// Texts of a report record that come from the typed address or share, however a function words
// them.
inline const char* const kTypedTexts[] = {kTypedStreet, kTypedPostalCode, "6543", "6 543"};

// A flat in Brno, Veveří 1234/25, unit 12 of the building with its share 6543/125000 on the
// common parts of the house and the land, typed as a new user types it: the address with the
// place on the identification page, the unit in its dialog, the flat valued by comparison.
class TypedFlat {
 public:
  TypedFlat() {
    LoadShippedTemplateSet(engine, dir);
    OptionGroup(ogUser)->SetString("Vypracoval", "Ing. Jan Novák"_cp);
    FillTitlePage();
    FillIdentification();
    FillComparison();
  }
  ~TypedFlat() { FreeOptions(); }

  TKXDataClassObject& Root() { return review.GetRootData(); }

  void SetMethodology(std::uint32_t code) { Root().SetDword("Titulni strana.Metodika", code); }

  TKXDataObject& Identification() { return *Root().GetDataObject("Listy vlastnictvi"); }
  TKXDataObject& Deed() {
    return *static_cast<TKXDataObject*>(Identification().GetList("Listy vlastnictvi")->GetItem(0)->GetInternalData());
  }

  // The report read back from its RTF, with a record under the others that notes what none of
  // them answered.
  std::string ReportText(TKXDataObject* unanswered = nullptr) {
    TReportGenerator generator(engine, Symbols);
    Symbols(engine);
    if (unanswered) engine.GetDataStack().Insert(new TDataStackItem(dsiDataObject, unanswered));
    const TReportText report = generator.GenerateReviewReport(review);
    engine.GetDataStack().ClearDataStack();
    return ReportReadBack(report);
  }

  // The report as the program prints it to PDF, read back by poppler.
  std::string PrintedText() {
    TReportGenerator generator(engine, Symbols);
    TWindowlessReportHost host(generator);
    TReportOutput output(host);
    if (!output.CreatePdf(&review, true, dir.File("byt.pos"), true)) return {};
    // A line the page wraps reads on as one.
    return RunTool("pdftotext", {QString::fromStdString(dir.File("byt.pdf")), "-"}).simplified().toStdString();
  }

  // The record the data function pushes for this appraisal, with the appraisal on the stack as a
  // report has it; null when the function has no record for it.
  TKXDataObject* FunctionRecord(const std::string& name, TDataStack& stack) {
    const TFuncFce function = engine.FindFuncFce(name.c_str());
    if (!function) return nullptr;
    context.SetPointer("Posudek", &review);
    stack.Insert(new TDataStackItem(dsiDataObject, &context));
    stack.Insert(new TDataStackItem(dsiDataObject, &Root()));
    return function(stack);
  }

  TempDir dir;
  MessageSink messages;
  TKXReporter engine;
  TKXMReview* methodology = BuildAllBankReview();
  TKXReview review{methodology};
  TKXDataClassObject context{&DC_POSUDEK};

 private:
  static void Symbols(TKXReporter& reporter) {
    reporter.GetSymbols().decimalSeparator = ',';
    reporter.GetSymbols().thousandsSeparator = ' ';
    reporter.GetSymbols().currency = ",-";
  }

  void FillTitlePage() {
    FillFamilyHouseTitlePage(Root());
    // A flat: its address is typed with its place, the title page keeps none of its own.
    Root().SetWord("Titulni strana.Typ nemovitosti", 21);
    for (const char* item : {"Nazev", "Ulice", "CP", "PSC", "Mesto"})
      Root().SetString((std::string("Titulni strana.Nemovitost.") + item).c_str(), "");
  }

  void FillIdentification() {
    TKXDataObject& identification = *Root().GetDataObject("Listy vlastnictvi");
    TKXDataClassObject& deed = AppendShippedRecord(identification, "Listy vlastnictvi");
    deed.SetString("Nazev", "4321");
    for (TKXDataObject* place : {static_cast<TKXDataObject*>(&identification), static_cast<TKXDataObject*>(&deed)}) {
      place->SetString("Kraj TXT", TypedText("Jihomoravský kraj"));
      place->SetString("Okres TXT", TypedText("Brno-město"));
      place->SetString("KU TXT", TypedText("Veveří"));
      place->SetString("Obec TXT", TypedText(kTypedTown));
      place->SetString("Ulice", TypedText(kTypedStreet));
      place->SetString("Cislo orientacni", "25");
      place->SetString("PSC", kTypedPostalCode);
    }
    TKXDataClassObject& building = AppendShippedRecord(deed, "Stavby");
    building.SetDword("Index", 1);
    building.SetString("TypStavby", TypedText("bytový dům"));
    building.SetString("CP", "1234");
    building.SetString("CPAll", "1234");
    building.SetBool("IsUsed", true);
    building.SetBool("IsManual", true);
    TKXDataClassObject& unit = AppendShippedRecord(deed, "Jednotky");
    unit.SetDword("Index", 2);
    unit.SetDword("StavbaIdx", 1);
    unit.SetString("CisloStavby", "1234");
    unit.SetString("CisloJednotky", "12");
    unit.SetString("ZpusobVyuziti", "Byt");
    unit.SetDword("TypPodiluCode", 1);
    unit.SetBool("SPodil dtto", true);
    unit.SetQword("SPodil 1", 6543);
    unit.SetQword("SPodil 2", 125000);
    unit.SetQword("SPodil P1", 6543);
    unit.SetQword("SPodil P2", 125000);
    unit.SetBool("IsUsed", true);
    unit.SetBool("IsManual", true);
    TKXDataClassObject& owner = AppendShippedRecord(deed, "Vlastnici");
    owner.SetString("Nazev", TypedText("Dvořák Jan"));
    owner.SetQword("Podil 1", 1);
    owner.SetQword("Podil 2", 1);
  }

  void FillComparison() {
    TKXObject* flat = reviewtest::AddObject(review, methodology->FindSection("SG_POROVNANI"), false,
                                            TypedText("Byt č. 1234/12").c_str());
    TKXDataClassObject& data = flat->GetMethod(0)->GetData();
    data.SetDouble("Plocha", 68);
    data.SetBool("Plochy automaticky", false);
    AppendComparableHouse(data, "Byt Brno, Kounicova", 5900000, 70, {{"Poloha", 1.0}});
    AppendComparableHouse(data, "Byt Brno, Úvoz", 6100000, 66, {{"Poloha", 1.05}});
    AppendComparableHouse(data, "Byt Brno, Pekařská", 6000000, 69, {{"Poloha", 0.95}});
    Root().SetDouble("Rekapitulace.Obvykla cena SS", 6000000);
  }
};

