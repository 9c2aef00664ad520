#pragma once

#include "core/text/KXString.h"

#include <cstdint>
#include <map>
#include <memory>

class TMemoryStream;

// What a template and a variant share.
class TPredekSablonyAVarianty {
 public:
  static constexpr std::uint8_t kSablona = 1;
  static constexpr std::uint8_t kVarianta = 0;

  explicit TPredekSablonyAVarianty(std::uint8_t kind) : Druh(kind) {}
  virtual ~TPredekSablonyAVarianty() = default;

  std::uint8_t Druh;
  TKXString Nazev;
  // The profile manager's tree node for the entry; never stored.
  void* Tag = nullptr;
  std::int32_t Id = 0;
};

// A named report section; its texts are its variants.
class TSablona : public TPredekSablonyAVarianty {
 public:
  TSablona() : TPredekSablonyAVarianty(kSablona) {}
};

// One alternative RTF text of a template.
class TVariantaSablony : public TPredekSablonyAVarianty {
 public:
  TVariantaSablony();
  ~TVariantaSablony() override;

  std::int32_t IdSablony = -1;
  std::int32_t Verze = 1;
  std::int32_t Editovatelna = 0;
  // Where the text lies in the variant file of the variant's part.
  std::int32_t Offset = 0;
  std::int32_t Delka = 0;
  // The RTF text; null while the texts are read from the variant file only when asked for.
  std::unique_ptr<TMemoryStream> Text;
  std::uint8_t Uzivatelska = 0;
};

// A choice of one variant for every template; -1 chooses none.
class TProfil {
 public:
  static constexpr std::int32_t kZadnaVarianta = -1;

  std::int32_t Id = 0;
  TKXString Nazev;
  std::uint8_t Uzivatelsky = 0;
  // Template id -> variant id, by ascending template id.
  std::map<std::int32_t, std::int32_t> Volby;
};

// The orders of the lists: names under the Czech collation, variants of one name by template.
int CompareSablony(const TSablona& a, const TSablona& b);
int CompareVarianty(const TVariantaSablony& a, const TVariantaSablony& b);
int CompareProfily(const TProfil& a, const TProfil& b);
