#pragma once

// A small methodology "REV_FUZZ" under which the appraisal harness reads and its seeds are
// written: two sections ("SG_OBJEKTY" named "FuzzObjekty" with a cost and a yield slot,
// "SG_POZEMKY" named "FuzzPozemky" with a cost slot), two cost variants that may replace one
// another and one that may not. Built once per process in the program's registry.

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/lexicon/FileLexikon.h"
#include "appraisal/review/model/Posudek.h"

#include <memory>

namespace fuzzmethodology {

using kxrows::EndOfTable;
using kxrows::Saved;

inline TKXDataClass DC_FUZZ_REVIEW;
inline TKXDataClass DC_FUZZ_STATIC;
inline TKXDataClass DC_FUZZ_METHOD;
inline TKXDataClass DC_FUZZ_METHOD_B;

inline DataItem reviewItems[] = {
    Saved("Titulni strana", dtDataObject, &DC_TITULNI_STRANA),
    Saved("Listy vlastnictvi", dtDataObject, &DC_LISTY_VLASTNICTVI),
    Saved("Objects", dtBundle, "TKXObject"),
    Saved("ObjectsF", dtBundle, "TKXObject"),
    Saved("Object UID", dtDword),
    // Asked when an appraisal is read: the version that saved it.
    kxrows::RunTime("TXA version", dtString),
    EndOfTable(),
};
inline DataItem staticItems[] = {EndOfTable()};
// The building's dimension entries, which reading an older appraisal brings up to date.
inline DataItem methodItems[] = {Saved("Cena", dtDouble),         Saved("Popis", dtString),
                                 kxrows::RunTime("Jednotka typ", dtByte), kxrows::RunTime("Vymera list", dtList),
                                 kxrows::RunTime("Podlazi", dtList), EndOfTable()};
inline DataItem methodBItems[] = {Saved("Cena", dtDouble),         Saved("Koef", dtDouble),
                                  kxrows::RunTime("Jednotka typ", dtByte), kxrows::RunTime("Vymera list", dtList),
                                  kxrows::RunTime("Podlazi", dtList), EndOfTable()};

inline void InitReview(TKXDataObject* record) {
  record->CreateDataObject("Titulni strana", TKXDataObject::kNoIndex);
  record->CreateDataObject("Listy vlastnictvi", TKXDataObject::kNoIndex);
}

// A lexicon without data: the harness needs none, and loading one per document would be slow.
inline std::shared_ptr<ILexikon> EmptyLexikon() { return std::make_shared<FileLexikon>(); }

inline TKXMethodDesc* Descriptor(const char* code, TKXMMethod* entry, std::initializer_list<TKXMVariant*> variants) {
  auto* descriptor = new TKXMethodDesc(code, code);
  descriptor->method = entry;
  for (TKXMVariant* variant : variants) descriptor->AddVariant(variant, variant->caption, "");
  return descriptor;
}

// The methodology, built at the first call.
inline TKXMReview* FuzzMethodology() {
  static TKXMReview* methodology = nullptr;
  if (methodology) return methodology;
  DC_FUZZ_REVIEW.Declare("DC FUZZ REVIEW", 0, reviewItems, 0, InitReview, nullptr, true);
  DC_FUZZ_STATIC.Declare("DC FUZZ STATIC", 0, staticItems, 0, nullptr, nullptr, true);
  DC_FUZZ_METHOD.Declare("DC FUZZ METHOD", 0, methodItems, 0, nullptr, nullptr, true);
  DC_FUZZ_METHOD_B.Declare("DC FUZZ METHOD B", 0, methodBItems, 0, nullptr, nullptr, true);
  TKXReview::SetLexikonFactory(EmptyLexikon);

  auto* cost = new TKXMMethod("cost", 210, "");
  auto* yield = new TKXMMethod("yield", 300, "");
  auto* costA = new TKXMVariant("Fuzz A", 210, 1, "A", "", "", 0, &DC_FUZZ_METHOD, &DC_FUZZ_METHOD, nullptr, nullptr,
                                nullptr, true);
  auto* costB = new TKXMVariant("Fuzz B", 210, 2, "B", "", "", 1, &DC_FUZZ_METHOD_B, &DC_FUZZ_METHOD, nullptr,
                                nullptr, nullptr, true);
  auto* costC = new TKXMVariant("Fuzz C", 211, 1, "C", "", "", 2, &DC_FUZZ_METHOD, &DC_FUZZ_METHOD, nullptr, nullptr,
                                nullptr, true);
  auto* yieldA = new TKXMVariant("Fuzz V", 300, 1, "V", "", "", 0, &DC_FUZZ_METHOD_B, &DC_FUZZ_METHOD, nullptr,
                                 nullptr, nullptr, true);
  TKXMethodDesc* costSlot = Descriptor("FuzzVecna", cost, {costA, costB, costC});
  TKXMethodDesc* yieldSlot = Descriptor("FuzzVynos", yield, {yieldA});
  auto* buildings = new TKXMSection("FuzzObjekty", "SG_OBJEKTY", "", "");
  buildings->methodDescs = {costSlot, yieldSlot};
  auto* land = new TKXMSection("FuzzPozemky", "SG_POZEMKY", "", "");
  land->methodDescs = {costSlot};
  methodology = new TKXMReview(1, "REV_FUZZ", "fuzz", "", nullptr);
  methodology->SetDataClasses(&DC_FUZZ_REVIEW, &DC_FUZZ_STATIC);
  methodology->sections = {buildings, land};
  return methodology;
}

}  // namespace fuzzmethodology
