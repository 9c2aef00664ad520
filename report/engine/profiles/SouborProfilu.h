#pragma once

#include "core/TaxaroVersion.h"
#include "core/text/KXString.h"
#include "report/engine/profiles/SeznamProfilu.h"
#include "report/engine/profiles/SeznamSablon.h"
#include "report/engine/profiles/SeznamVariantSablon.h"

#include <cstdint>

class TStream;

// The templates, their variants with the RTF texts and the profiles that choose among them:
// a system part and a user part, each stored as a profile file and a variant file. None of
// the operations shows a message.
class TSouborProfilu {
 public:
  TSouborProfilu();
  TSouborProfilu(const TSouborProfilu&) = delete;
  TSouborProfilu& operator=(const TSouborProfilu&) = delete;

  bool SablonaExistuje(const char* name) const { return Sablony.Existuje(name); }
  // The new template's id, or -1 (nothing added) when the order of the templates already
  // takes the name. Every profile chooses no variant for it.
  std::int32_t pridejSablonu(const TKXString& name);
  // The new variant's id, or -1 (nothing added) when the template does not exist or another
  // of its variants takes the name. Its text is the content of EmptyVariantFileName; a file
  // that cannot be read raises and adds nothing.
  std::int32_t pridejVariantu(const TKXString& name, std::int32_t idSablony, bool user);
  bool odeberSablonu(std::int32_t idSablony);
  bool jeVariantaPouzita(std::int32_t idVarianty) const;
  bool odeberVariantu(std::int32_t idVarianty);
  bool pridejProfil(const TKXString& name, bool user);
  bool kopirujProfil(std::int32_t idProfilu, const TKXString& name, bool user);
  bool smazProfil(std::int32_t idProfilu);
  // False, too, when another profile's name differs from the new one at most in letter case.
  bool prejmenujProfil(std::int32_t idProfilu, const TKXString& name);

  // The parts after their format mark, which the caller has read. Each raises EKXException
  // (a Czech reason) or EReadError on a damaged file; the caller discards the object then.
  void readDefaultFromStream(TStream& profile, std::int32_t mark, const TOtevriVarianty& open, bool lazy);
  void readUserFromStream(TStream& profile, std::int32_t mark, const TOtevriVarianty& open, bool lazy);
  // The whole part: mark, version, part byte, counts and records; the texts are appended to
  // the variant stream. Every text of the part must be in memory (see nactiTexty).
  void writeDefaultToStream(TStream& profile, TStream& variants, const TTaxaroVersion& version) const;
  void writeUserToStream(TStream& profile, TStream& variants, const TTaxaroVersion& version) const;
  // Reads into memory the texts of the part's variants that were left in the variant file.
  void nactiTexty(bool user, const TOtevriVarianty& open);

  // The text of a new variant: "emptyvar.rtf" in the program's folder unless set.
  TKXString EmptyVariantFileName;
  TTaxaroVersion Verze;
  TSeznamSablon Sablony;
  TSeznamVariantSablon Varianty;
  TSeznamProfilu Profily;

 private:
  void ReadVersion(TStream& profile, std::int32_t mark);
  void WriteHeader(TStream& profile, const TTaxaroVersion& version, std::uint8_t part) const;
  std::int32_t ChoiceForNewProfile(const TProfil* model, std::int32_t idSablony) const;
  TProfil* AddProfile(const TKXString& name, bool user);
};
