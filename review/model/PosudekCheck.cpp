#include "review/model/Posudek.h"

#include "core/data/KXConsistList.h"
#include "document/methodology/MethodologyRegistry.h"
#include "review/model/PosudekObject.h"
#include "review/model/PosudekPart.h"

#include <cstring>

namespace {

// Objects left out of a computation, or not taking part at all, are not checked.
bool IsChecked(TKXObject& object) {
  TKXDataClassObject& data = object.GetData();
  return data.GetBool("Is used") && data.GetBool("Is active");
}

// Land of the future state is valued as it is now.
bool IsFutureLand(TKXObject& object) {
  return object.GetSection() && std::strcmp(object.GetSection()->code, "SG_POZEMKY") == 0;
}

}  // namespace

bool TKXReview::IsConsistent(TKXConsistList& list) {
  if (methodology_ && methodology_->check) {
    const int result = methodology_->check(this, list);
    if (list.IsError()) return result != 0;
  }
  for (bool future : {false, true}) {
    TKXList* objects = Objects(future);
    for (std::uint16_t i = 0; objects && i < objects->GetCount(); ++i) {
      auto* object = static_cast<TKXObject*>(objects->GetItem(i));
      if (IsChecked(*object) && !(future && IsFutureLand(*object))) object->IsConsistent(list);
    }
  }
  for (std::uint16_t i = 0; i < parts_.GetCount(); ++i) parts_.GetItem(i)->IsConsistent(list);
  return false;
}
