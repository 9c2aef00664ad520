/*
 * Builds a template set in memory and saves it as a profile file and a variant file. Each source
 * becomes a template with a single variant, then the profile is added and both parts are
 * serialised. The disk is touched only after that, so an error while building leaves existing
 * files as they were.
 */
#include "TemplateSet.h"

#include "core/TaxaroVersion.h"
#include "core/errors/KXException.h"
#include "platform/rtl/files/SaveFile.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/engine/profiles/SouborProfilu.h"

#include <memory>

namespace {

void AddTemplate(TSouborProfilu& set, const TTemplateSource& source) {
  const std::int32_t id = set.pridejSablonu(TKXString(source.Name));
  if (id < 0) throw EKXException(AnsiString("Šablona \""_cp) + source.Name + "\" je v sadě dvakrát."_cp);
  auto variant = std::make_unique<TVariantaSablony>();
  variant->Nazev = kTemplateSetProfile;
  // The id ties the variant to its template; the variant holds no template name.
  variant->IdSablony = id;
  variant->Text = std::make_unique<TMemoryStream>();
  variant->Text->Write(source.Rtf.data(), source.Rtf.size());
  variant->Delka = std::int32_t(source.Rtf.size());
  set.Varianty.Pridej(std::move(variant));
}

}  // namespace

void WriteTemplateSet(const AnsiString& profileFile, const AnsiString& variantFile,
                      const std::vector<TTemplateSource>& templates) {
  TSouborProfilu set;
  for (const TTemplateSource& source : templates) AddTemplate(set, source);
  // The first profile of an empty set chooses each template's first variant.
  set.pridejProfil(kTemplateSetProfile, false);
  TMemoryStream profiles;
  TMemoryStream variants;
  set.writeDefaultToStream(profiles, variants, RunningVersion());
  // If saving the variants raises an error, the profile file is not touched.
  SaveFileReplacing(variantFile, variants.Bytes());
  SaveFileReplacing(profileFile, profiles.Bytes());
}
