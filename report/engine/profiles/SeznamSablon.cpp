/*
 * Holds the templates and numbers them from 1 as they are added. Lookups match a name exactly,
 * while adding refuses names that the sort order treats as equal.
 */
#include "report/engine/profiles/SeznamSablon.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "report/engine/profiles/ProfileFormat.h"

#include <algorithm>
#include <cstring>

using namespace profile_format;

TSablona* TSeznamSablon::operator[](std::int32_t id) const {
  return FindIf([id](const TSablona& sablona) { return sablona.Id == id; });
}

bool TSeznamSablon::Existuje(const char* name) const { return getIdForName(name) != -1; }

std::int32_t TSeznamSablon::getIdForName(const char* name) const {
  const TSablona* found = FindIf([name](const TSablona& sablona) { return sablona.Nazev == name; });
  return found ? found->Id : -1;
}

bool TSeznamSablon::nazevObsazen(const char* name) const {
  // With "Hlava" held, "HLAVA" is taken here although getIdForName does not find it.
  TSablona probe;
  probe.Nazev = name;
  return HoldsEqual(probe);
}

std::int32_t TSeznamSablon::getFreeId() const {
  std::int32_t highest = 0;
  // Gaps are not filled: ids 1, 2 and 5 give 6.
  for (const auto& sablona : *this) highest = std::max(highest, sablona->Id);
  return highest + 1;
}

TSablona* TSeznamSablon::Pridej(const TKXString& name) {
  auto sablona = std::make_unique<TSablona>();
  sablona->Nazev = name;
  sablona->Id = getFreeId();
  return Insert(std::move(sablona));
}

void TSeznamSablon::writeToStream(TStream& stream) const {
  // Names go out in list order, so ids may differ after reloading; profile records name their
  // templates and so survive this.
  for (const auto& sablona : *this) WriteText(stream, sablona->Nazev);
}

void TSeznamSablon::readFromStream(TStream& stream, std::int32_t count) {
  for (std::int32_t i = 0; i < count; ++i) {
    TKXString name;
    ReadText(stream, name);
    if (!Pridej(name)) Damaged("dvě šablony mají stejný název"_cp);
    // Tested after a name, so a count above the names present is accepted.
    if (AtEnd(stream)) break;
  }
}
