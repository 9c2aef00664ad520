/*
 * Links the houses of a development to their valuation methods and carries coefficients over from
 * earlier summary rows. A type's position in "TypyRD" selects the object at the same position
 * within one section, so the two orders must agree. Sections whose method does not depend on the
 * type are searched by section code alone.
 */
#include "appraisal/document/overview/FamilyHouseOverview.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/RecordWalk.h"

namespace {

// The position of the type among the overview's types; the number of types when it is unknown.
std::size_t TypePosition(TKXDataObject& develop, std::uint32_t typeIndex) {
  TKXList& types = *develop.GetList("TypyRD");
  std::uint16_t position = 0;
  while (position < types.GetCount() && RecordAt(types, position).GetDword("Index") != typeIndex) ++position;
  return position;
}

}  // namespace

const TDevelopmentMethodView* FindHouseTypeMethod(TKXDataObject& develop,
                                                  const std::vector<TDevelopmentObjectView>& objects,
                                                  const char* sectionCode, std::uint32_t typeIndex) {
  std::size_t remaining = TypePosition(develop, typeIndex);
  for (const TDevelopmentObjectView& object : objects) {
    if (object.sectionCode != sectionCode) continue;
    // With the type at position 2, the first two objects of the section are skipped and the third
    // is the match. Objects of other sections do not count.
    if (remaining-- > 0) continue;
    // An unused or empty match ends the search, since the next object of the section stands for
    // another type.
    if (!object.data || !object.data->GetBool("Is used") || object.methods.empty()) return nullptr;
    return &object.methods.front();
  }
  return nullptr;
}

const TDevelopmentMethodView* FindSectionMethod(const std::vector<TDevelopmentObjectView>& objects,
                                                const char* sectionCode) {
  for (const TDevelopmentObjectView& object : objects)
    if (object.sectionCode == sectionCode) return object.methods.empty() ? nullptr : &object.methods.front();
  return nullptr;
}

void CopySummaryCoefficients(TKXDataObject& row, TKXList& oldRows, std::uint32_t key, const char* keyItem) {
  for (std::uint16_t i = 0; i < oldRows.GetCount(); ++i) {
    TKXDataObject& old = RecordAt(oldRows, i);
    if (old.GetDword(keyItem) != key) continue;
    for (const char* coefficient : {"Koeficient Stavba", "Koeficient Pozemek", "Koeficient"})
      row.SetDouble(coefficient, old.GetDouble(coefficient));
    // The first row with the key decides. Without a match the new row keeps the coefficients it
    // was created with.
    return;
  }
}
