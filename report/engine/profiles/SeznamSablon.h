#pragma once

#include "report/engine/profiles/OrderedSet.h"
#include "report/engine/profiles/ProfileEntries.h"

#include <cstdint>

class TStream;

// The templates, by name. Ids are not stored: they are given in the order of reading.
class TSeznamSablon : public TOrderedSet<TSablona, CompareSablony> {
 public:
  TSablona* operator[](std::int32_t id) const;
  // Exact, case-sensitive name.
  bool Existuje(const char* name) const;
  std::int32_t getIdForName(const char* name) const;
  // True when the order takes the name: a template whose name differs at most in letter case.
  bool nazevObsazen(const char* name) const;
  std::int32_t getFreeId() const;

  // A new template with the next id; null when the order takes the name.
  TSablona* Pridej(const TKXString& name);

  void writeToStream(TStream& stream) const;
  // Reads up to count names; reading ends early where the stream ends after a name.
  void readFromStream(TStream& stream, std::int32_t count);
};
