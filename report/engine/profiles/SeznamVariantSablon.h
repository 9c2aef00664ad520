#pragma once

#include "report/engine/profiles/OrderedSet.h"
#include "report/engine/profiles/ProfileEntries.h"

#include <cstdint>
#include <functional>
#include <memory>

class TStream;
class TSeznamSablon;

// Opens the variant file of the part being read; raises when it cannot.
using TOtevriVarianty = std::function<std::unique_ptr<TStream>()>;

// Reads the RTF text of a variant record from its variant file: the offset and the length
// must lie within the file. Raises EKXException or EReadError otherwise.
std::unique_ptr<TMemoryStream> NactiTextVarianty(TStream& variants, std::int32_t offset, std::int32_t length);

// The variants of both parts, by name and then by template. Ids are not stored: they are
// given in the order of reading, the user part's from 1000001 on.
class TSeznamVariantSablon : public TOrderedSet<TVariantaSablony, CompareVarianty> {
 public:
  explicit TSeznamVariantSablon(const TSeznamSablon& sablony) : sablony_(sablony) {}

  TVariantaSablony* operator[](std::int32_t id) const;
  // Exact, case-sensitive name.
  bool existuje(std::int32_t idSablony, const char* name) const;
  std::int32_t getIdForName(const char* name, std::int32_t idSablony) const;
  // True when the order takes the name for that template (letter case aside).
  bool nazevObsazen(const char* name, std::int32_t idSablony) const;
  std::int32_t getFirstVariantId(std::int32_t idSablony) const;
  std::int32_t getFreeId(bool user) const;
  std::int32_t Pocet(bool user) const;

  // Takes the variant with the next id of its part; null when the order takes its name.
  TVariantaSablony* Pridej(std::unique_ptr<TVariantaSablony> varianta);

  // Records to the profile file, texts appended to the variant file. Every text must be in
  // memory; each written variant takes its new offset and length.
  void writeDefaultToStream(TStream& profile, TStream& variants) const;
  void writeUserToStream(TStream& profile, TStream& variants) const;
  void readDefaultFromStream(TStream& profile, std::int32_t mark, std::int32_t count, const TOtevriVarianty& open,
                             bool lazy);
  void readUserFromStream(TStream& profile, std::int32_t mark, std::int32_t count, const TOtevriVarianty& open,
                          bool lazy);

 private:
  void WritePart(TStream& profile, TStream& variants, bool user) const;
  void ReadPart(TStream& profile, std::int32_t mark, std::int32_t count, const TOtevriVarianty& open, bool lazy,
                bool user);

  const TSeznamSablon& sablony_;
};
