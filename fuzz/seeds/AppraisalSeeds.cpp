// Appraisals under the harness's methodology: an empty one, one with objects of both states in
// every variant, with parts, and one of each older generation; and a new appraisal of the
// general bank methodology with a building and its land.
#include "SeedFolder.h"

#include "../FuzzMethodology.h"
#include "program/AllBankReview.h"
#include "core/data/KXList.h"
#include "platform/rtl/files/Stream.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/PosudekPart.h"

namespace {

std::string Written(TKXReview& review) {
  TMemoryStream stream;
  review.Write(&stream);
  return stream.Bytes();
}

void AddObject(TKXReview& review, TKXMSection* section, bool future, std::size_t variant) {
  auto* object = new TKXObject(&review, section);
  object->GetData().SetString("Name", "objekt");
  TKXMethod* method = object->GetMethod(0);
  method->SetVariant(method->GetDescriptor()->variants.at(variant));
  method->GetData().SetDouble("Cena", 1250.5);
  method->SetTakesPart(true);
  review.Objects(future)->Insert(object);
}

// The same appraisal as an older generation wrote it: without size and checksum (3), and
// without the maker's header as well (1).
std::string OlderGeneration(const std::string& written, char generation) {
  std::string older = written.substr(0, written.size() - 4);
  older.erase(20, 4);
  older[0] = generation;
  if (generation == 1) older.erase(1, 4 + 11 + 4 + 4);
  return older;
}

// Its identification counts as made by this program, so that reading asks nothing.
std::string AllBankAppraisal() {
  TKXMReview* methodology = BuildAllBankReview();
  TKXReview review(methodology);
  review.GetRootData().SetByte("Listy vlastnictvi.Identifikace mode", 2);
  for (const char* code : {"SG_OBJEKTY", "SG_POZEMKY"}) {
    auto* object = new TKXObject(&review, methodology->FindSection(code));
    object->GetData().SetString("Name", code);
    review.Objects(false)->Insert(object);
  }
  return Written(review);
}

}  // namespace

void WriteAppraisalSeeds(const std::filesystem::path& corpus) {
  SeedFolder folder(corpus, "appraisal");
  TKXMReview* methodology = fuzzmethodology::FuzzMethodology();
  TKXReview empty(methodology);
  folder.Add("empty", Written(empty));

  TKXReview full(methodology);
  TKXMSection* buildings = methodology->sections.at(0);
  for (std::size_t variant = 0; variant < 3; ++variant) AddObject(full, buildings, false, variant);
  AddObject(full, methodology->sections.at(1), true, 0);
  auto* part = new TKXPart;
  part->SetDocument(&full);
  part->GetData().SetDword("Id", full.TakeNextPartId());
  full.GetParts().Insert(part);
  const std::string written = Written(full);
  folder.Add("objects", written);
  folder.Add("generation-3", OlderGeneration(written, 3));
  folder.Add("generation-1", OlderGeneration(written, 1));
  folder.Add("all-bank", AllBankAppraisal());
  // The appraisal XML export reads appraisals as this harness does.
  SeedFolder exports(corpus, "appraisal_xml");
  exports.Add("empty", Written(empty));
  exports.Add("objects", written);
  exports.Add("generation-3", OlderGeneration(written, 3));
  exports.Add("generation-1", OlderGeneration(written, 1));
  exports.Add("all-bank", AllBankAppraisal());
}
