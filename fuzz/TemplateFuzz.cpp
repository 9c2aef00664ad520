// Report templates as the user edits them: the RTF text of a template named "T" (and of every
// template it includes, itself among them) is loaded, decoded and walked into a report over a
// record with a list of three elements and a small appraisal of the general methodology (two
// parts, a building, a rented house and a parcel, and a planned building in the future state),
// with the program's report functions registered. A damaged template is refused with
// EKXException; any other template gives a report, and the walk ends with the engine idle and
// its stack empty.
#include "FuzzInput.h"

#include "program/AllBankReview.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "platform/lexicon/FileLexikon.h"
#include "report/functions/ReportFunctionTable.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekObject.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "core/errors/KXException.h"
#include "platform/rtl/files/Stream.h"
#include "report/engine/reporter/KXReporter.h"

#include <cstring>
#include <memory>
#include <set>
#include <string>

namespace templatefuzz {

DataItem Row(const char* name, std::uint8_t type, DataSub sub = {}) { return DataItem{name, type, sub, 0, 0, 1, nullptr}; }

TKXDataClass recordClass;
DataItem rows[] = {Row("Nazev", dtString), Row("Cislo", dtDword), Row("Cena", dtDouble),
                   Row("Polozky", dtList, &recordClass), Row("Sablona", dtString), {}};

TKXDataClassObject& Record() {
  static std::unique_ptr<TKXDataClassObject> record = [] {
    recordClass.Declare("DC_F_TEMPLATE_RECORD", 1, rows, 0, nullptr, nullptr, true);
    auto made = std::make_unique<TKXDataClassObject>(&recordClass);
    made->SetString("Nazev", TKXString("Zprava"));
    made->SetDword("Cislo", 3);
    made->SetDouble("Cena", 1234.5);
    made->SetString("Sablona", TKXString("T"));
    for (int i = 0; i < 3; ++i) made->GetList("Polozky")->Insert(new TKXDataClassObject(&recordClass));
    return made;
  }();
  return *record;
}

void AddPart(TKXDataObject& root, std::uint32_t id, const char* name) {
  auto* part = new TKXDataClassObject(&DC_CASTI);
  part->SetDword("Id casti", id);
  part->SetString("Nazev casti", name);
  root.GetList("Titulni strana.Casti")->Insert(part);
}

void AddObject(TKXReview& review, const char* sectionCode, const char* name, std::uint32_t part, bool future) {
  auto* object = new TKXObject(&review, review.GetMethodology()->FindSection(sectionCode));
  object->GetData().SetString("Name", name);
  object->GetData().SetDword("Part index", part);
  review.Objects(future)->Insert(object);
}

// Both live to the end of the process, never outliving the classes they are made of.
TKXReview* review = nullptr;

// The record through which the report reaches the appraisal, which it makes.
TKXDataClassObject& AppraisalContext() {
  static TKXDataClassObject* context = [] {
    TKXReview::SetLexikonFactory([]() -> std::shared_ptr<ILexikon> { return std::make_shared<FileLexikon>(); });
    review = new TKXReview(BuildAllBankReview());
    TKXDataObject& root = review->GetRootData();
    root.SetByte("Titulni strana.Druh casti", 1);
    root.SetDword("Titulni strana.Typ stavby", 4);
    AddPart(root, 1, "Dum");
    AddPart(root, 2, "Zahrada");
    AddObject(*review, "SG_OBJEKTY", "Dum", 1, false);
    AddObject(*review, "SG_VYNOSY", "Najemni dum", 43981, false);
    AddObject(*review, "SG_POZEMKY", "Zahrada", 2, false);
    AddObject(*review, "SG_OBJEKTY", "Pristavba", 1, true);
    auto* made = new TKXDataClassObject(&DC_POSUDEK);
    made->SetPointer("Posudek", review);
    return made;
  }();
  return *context;
}

// "T" and the templates it may include.
constexpr std::size_t kTemplateFiles = 4;

bool IsTrue(const char* argument, TDataStack&, const char*) { return argument && std::strlen(argument) % 2 == 0; }
TKXDataObject* Self(TDataStack&) { return &Record(); }

TAXARO_FUZZ_ENTRY(template) {
  const std::string_view bytes = BytesOf(data, size);
  TKXReporter engine;
  RegisterReportFunctions(&engine);
  engine.InsertIfFce(IsTrue, "Je");
  engine.InsertFuncFce(Self, "Zaznam");
  // Every name a template includes reads the input again, as a template of its own. A set of
  // files grows with its files; here each new name would bring the whole input once more, and
  // k names that include each other nest k deep with k-fold fan-out, so a run grows with the
  // factorial of the includes. A few names keep the include paths covered.
  std::set<std::string> names;
  engine.Templates().SetVariantSource([bytes, &names](const char* name) -> std::unique_ptr<TMemoryStream> {
    if (!names.count(name) && names.size() >= kTemplateFiles) return nullptr;
    names.insert(name);
    auto stream = std::make_unique<TMemoryStream>();
    Fill(*stream, bytes);
    return stream;
  });
  engine.InsertDataObj(&AppraisalContext());
  engine.InsertDataObj(&review->GetRootData());
  engine.InsertDataObj(&Record());
  try {
    engine.ProcessTemplates("T");
  } catch (const EKXException&) {
  }
  if (engine.IsBusy() || engine.GetDataStack().GetCount() != 0) Broken("a report left the engine busy or its stack full");
  return 0;
}

}  // namespace templatefuzz
