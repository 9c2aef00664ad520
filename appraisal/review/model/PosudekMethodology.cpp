#include "appraisal/review/model/Posudek.h"

#include "core/errors/KXException.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/PosudekObject.h"

#include <vector>

namespace {

// The section of the new methodology for each current-state object, by its present section's
// code; an object without section keeps none. An object whose section the new methodology lacks
// refuses the switch.
std::vector<TKXMSection*> SectionsIn(TKXMReview& methodology, TKXList* objects) {
  std::vector<TKXMSection*> sections;
  for (std::uint16_t i = 0; objects && i < objects->GetCount(); ++i) {
    auto* object = static_cast<TKXObject*>(objects->GetItem(i));
    TKXMSection* present = object->GetSection();
    TKXMSection* section = present ? methodology.FindSection(present->code) : nullptr;
    if (present && !section)
      throw EKXException(TKXString("metodika ["_cp) + methodology.code + TKXString("] nemá sekci ["_cp) + present->code +
                         TKXString("], do které patří objekt \""_cp) + object->GetData().GetString("Name") + "\".");
    sections.push_back(section);
  }
  return sections;
}

}  // namespace

// The valued objects move over to the re-typed record as they are, rather than as copies made
// under the new methodology: the future state keeps its sections, and whoever holds an object
// keeps holding it.
void TKXReview::RetypeRootData(const TKXDataClassObject* prototype) {
  TKXList objects[2];
  for (bool future : {false, true})
    if (TKXList* bundle = Objects(future)) objects[future].ExtractFrom(bundle, false);
  rootData_.SetDataClass(prototype);
  for (bool future : {false, true})
    if (TKXList* bundle = Objects(future)) bundle->ExtractFrom(&objects[future], true);
}

void TKXReview::SetMethodology(TKXMReview* methodology) {
  if (methodology == methodology_) return;
  TKXList* objects = Objects(false);
  const std::vector<TKXMSection*> sections =
      methodology ? SectionsIn(*methodology, objects) : std::vector<TKXMSection*>(objects ? objects->GetCount() : 0);
  methodology_ = methodology;
  RetypeRootData(methodology ? methodology->rootPrototype.get() : nullptr);
  staticData_.SetDataClass(methodology ? methodology->staticPrototype.get() : nullptr);
  if (methodology && methodology->staticPrototype) staticData_.Assign(methodology->staticPrototype.get());
  SetWritten(false);
  objects = Objects(false);
  for (std::uint16_t i = 0; objects && i < objects->GetCount() && i < sections.size(); ++i)
    if (sections[i]) static_cast<TKXObject*>(objects->GetItem(i))->RebuildMethods(sections[i]);
  interfaceItems_.clear();
  if (methodology) CopyInterfaceItems(methodology->interfaceItems);
  disabledVariants_.clear();
}
