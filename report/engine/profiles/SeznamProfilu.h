#pragma once

#include "report/engine/profiles/OrderedSet.h"
#include "report/engine/profiles/ProfileEntries.h"

#include <cstdint>

class TStream;
class TSeznamSablon;
class TSeznamVariantSablon;

// The profiles of both parts, by name. Ids are stored and kept.
class TSeznamProfilu : public TOrderedSet<TProfil, CompareProfily> {
 public:
  TSeznamProfilu(const TSeznamSablon& sablony, const TSeznamVariantSablon& varianty)
      : sablony_(sablony), varianty_(varianty) {}

  TProfil* operator[](std::int32_t id) const;
  // Exact, case-sensitive name.
  TProfil* getProfilByName(const char* name) const;
  std::int32_t getFreeId(bool user) const;
  std::int32_t Pocet(bool user) const;

  void writeDefaultToStream(TStream& stream) const;
  void writeUserToStream(TStream& stream) const;
  void readDefaultFromStream(TStream& stream, std::int32_t count);
  void readUserFromStream(TStream& stream, std::int32_t count);

  // One record: the id, the name and a pair of names for every choice.
  void writeToStream(TStream& stream, const TProfil& profil) const;
  // Pairs whose template is unknown are dropped, and every template the pairs do not name
  // gets the choice -1, so that the profile chooses once for every template.
  void readFromStream(TStream& stream, TProfil& profil) const;

 private:
  void WritePart(TStream& stream, bool user) const;
  void ReadPart(TStream& stream, std::int32_t count, bool user);

  const TSeznamSablon& sablony_;
  const TSeznamVariantSablon& varianty_;
};
