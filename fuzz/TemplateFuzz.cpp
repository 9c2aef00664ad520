// Report templates as the user edits them: the RTF text of a template named "T" (and of every
// template it includes, itself among them) is loaded, decoded and walked into a report over a
// record with a list of three elements. A damaged template is refused with EKXException; any
// other template gives a report, and the walk ends with the engine idle and its stack empty.
#include "FuzzInput.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "core/errors/KXException.h"
#include "platform/rtl/files/Stream.h"
#include "report/engine/KXReporter.h"

#include <cstring>
#include <memory>

namespace {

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

bool IsTrue(const char* argument, TDataStack&, const char*) { return argument && std::strlen(argument) % 2 == 0; }
TKXDataObject* Self(TDataStack&) { return &Record(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = BytesOf(data, size);
  TKXReporter engine;
  engine.InsertIfFce(IsTrue, "Je");
  engine.InsertFuncFce(Self, "Zaznam");
  engine.SetIndexMask("1 ..1 ..a ).");
  engine.Templates().SetVariantSource([bytes](const char*) {
    auto stream = std::make_unique<TMemoryStream>();
    Fill(*stream, bytes);
    return stream;
  });
  engine.InsertDataObj(&Record());
  try {
    engine.ProcessTemplates("T");
  } catch (const EKXException&) {
  }
  if (engine.IsBusy() || engine.GetDataStack().GetCount() != 0) Broken("a report left the engine busy or its stack full");
  return 0;
}
