#pragma once

// The large appraisal of the report benchmarks and its engine: valued objects by the hundred
// (buildings by cost, rented houses by yield, parcels, a tenth of the buildings again in the
// future state) and the program's own templates from data/sablony, loaded in the first run.
#include "program/AllBankReview.h"
#include "program/ClassRegistration.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "core/numbers/KXExpression.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "platform/lexicon/FileLexikon.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250.h"
#include "report/engine/reporter/KXReporter.h"
#include "report/data/ReportDataFunctions.h"
#include "report/functions/ReportFunctionTable.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ValuationPass.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

namespace bench {

// How many objects of each kind; the report of the benchmarks' largest has 400 buildings.
struct TAppraisalSize {
  int buildings = 400;
  int rentedHouses = 200;
  int parcels = 200;
  int plannedBuildings = 40;
};

inline std::shared_ptr<ILexikon> EmptyLexikon() { return std::make_shared<FileLexikon>(); }

inline TKXDataClassObject& AppendRecord(TKXDataObject& owner, const char* list) {
  auto element = std::make_unique<TKXDataClassObject>(owner.GetListClass(list));
  TKXDataClassObject& added = *element;
  owner.GetList(list)->Insert(element.release());
  return added;
}

// A building valued by catalogue: its volume and unit price differ from building to building.
inline void ValueBuilding(TKXObject& building, int i) {
  TKXMethod& method = *building.GetMethod(0);
  method.SetVariant(TKXRegReviewHierarchy::FindVariant("Vecna THU"));
  TKXDataClassObject& data = method.GetData();
  data.SetByte("Jednotka typ", 2);
  AppendRecord(data, "OP").SetExpression("OP", TKXExpression(std::to_string(300 + 7 * i).c_str()));
  data.SetDouble("Jednotkova cena", 4800 + 25 * i);
  data.SetDouble("Opotrebeni.Opotrebeni", 10 + i % 30);
}

// A rented house by constant profit for ever, whose costs follow the buildings' price.
inline void ValueRentedHouse(TKXObject& house, int i) {
  TKXMethod& method = *house.GetMethod(0);
  method.SetVariant(TKXRegReviewHierarchy::FindVariant("VYNOSOVA_HODNOTA_VAR0"));
  TKXDataClassObject& data = method.GetData();
  AppendRecord(data, "Vynosy").SetDouble("Hodnota", 4000000 + 10000 * i);
  data.SetDouble("Procento pronajmuti", 100);
  data.SetDouble("Urok", 5.5);
  data.SetDouble("Udrzba P", 1.2);
}

// Objects of a section, each valued by the given way (or left without a value).
inline void AddObjects(TKXReview& review, const char* sectionCode, int count, const char* name, bool future,
                       void (*value)(TKXObject&, int) = nullptr) {
  TKXMSection* section = review.GetMethodology()->FindSection(sectionCode);
  for (int i = 0; i < count; ++i) {
    auto* object = new TKXObject(&review, section);
    object->GetData().SetString("Name", (std::string(name) + " " + std::to_string(i + 1)).c_str());
    review.Objects(future)->Insert(object);
    if (value) value(*object, i);
  }
}

inline std::unique_ptr<TKXReview> LargeAppraisal(const TAppraisalSize& size = {}) {
  auto review = std::make_unique<TKXReview>(BuildAllBankReview());
  TKXDataObject& root = review->GetRootData();
  root.SetString("Titulni strana.Cislo odhadu", "800/2026");
  // A reconstruction, so that the future state has objects of its own.
  root.SetDword("Titulni strana.Typ stavby", 4);
  AddObjects(*review, "SG_OBJEKTY", size.buildings, "Budova", false, ValueBuilding);
  AddObjects(*review, "SG_VYNOSY", size.rentedHouses, "Nájemní dům", false, ValueRentedHouse);
  AddObjects(*review, "SG_POZEMKY", size.parcels, "Pozemek", false);
  AddObjects(*review, "SG_OBJEKTY", size.plannedBuildings, "Přístavba", true, ValueBuilding);
  return review;
}

inline std::map<std::string, std::string> ShippedTemplates() {
  std::map<std::string, std::string> templates;
  for (const auto& entry : std::filesystem::directory_iterator(TAXARO_SHIPPED_TEMPLATES_DIR)) {
    std::ifstream file(entry.path(), std::ios::binary);
    templates[std::string(cp1250::FromUtf8(entry.path().stem().string()))] =
        std::string(std::istreambuf_iterator<char>(file), {});
  }
  return templates;
}

// The program's classes and a quiet start: no lexicon, every question answered by default.
inline void StartQuietly() {
  RegisterClasses();
  TKXReview::SetLexikonFactory(EmptyLexikon);
  SetMessageBoxHandler([](const MessageBoxRequest& request) { return DefaultMessageBoxAnswer(request.flags); });
}

// A report engine with the report functions, reading the templates from memory.
inline void UseTemplates(TKXReporter& engine, const std::map<std::string, std::string>& templates) {
  RegisterReportFunctions(&engine);
  // The functions that fill the tables of the report's data, as the program installs them.
  InstallReportDataFunctions();
  engine.Templates().SetVariantSource([&templates](const char* name) -> std::unique_ptr<TMemoryStream> {
    const auto found = templates.find(name);
    if (found == templates.end()) return nullptr;
    auto stream = std::make_unique<TMemoryStream>();
    stream->Write(found->second.data(), found->second.size());
    stream->SetPosition(0);
    return stream;
  });
}

// The appraisal's report "Odhad" as RTF, in a valuation pass as the program makes it; null
// when the templates give nothing.
inline std::unique_ptr<TMemoryStream> AppraisalReport(TKXReporter& engine, TKXReview& review) {
  const TValuationPass pass(review);
  TKXDataClassObject context(&DC_POSUDEK);
  context.SetPointer("Posudek", &review);
  engine.InsertDataObj(&context);
  engine.InsertDataObj(&review.GetRootData());
  return engine.ProcessTemplates("Odhad");
}

}  // namespace bench
