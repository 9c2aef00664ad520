/*
 * Connects the price catalogues with the folder options and with the defaults of a new cost
 * method. Availability is judged by file existence alone, without opening a catalogue, while the
 * starting position comes from a registered query that loads the RTS catalogue when it runs. Both
 * the checks and the notes take their file and option names from CatalogueFileOf, so they speak of
 * the same file.
 */
#include "appraisal/methods/cost/catalogues/PriceCatalogueServices.h"

#include "core/data/KXDataObject.h"
#include "core/errors/KXException.h"
#include "core/system/KXFiles.h"
#include "core/system/KXPath.h"
#include "appraisal/document/cost/CostCatalogueServices.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/methods/cost/catalogues/RtsCatalogue.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

// A damaged catalogue leaves a new cost method without a starting position; the catalogue
// window reports the damage when the user opens it.
std::optional<RtsStartingPosition> RtsStartingPositionOfCatalogue() {
  // GetRtsCatalogue may load the files here and raise. Only EKXException is turned into "no
  // position"; other exceptions pass on to the caller.
  try {
    const TRTS* rts = GetRtsCatalogue();
    if (!rts) return std::nullopt;
    const std::int32_t position = rts->LastAscendingIndex(0);
    // A first catalogue without objects gives -1, which must be stopped before the cast to
    // unsigned.
    if (position < 0) return std::nullopt;
    return RtsStartingPosition{std::uint32_t(position), rts->FirstPriceColumn(0, position)};
  } catch (const EKXException&) {
    return std::nullopt;
  }
}

bool CatalogueFilePresent(const char* option, const char* name) { return FileExist(PriceCatalogueFolder(option) + name); }

struct CatalogueFile {
  const char* caption;
  const char* option;
  const char* name;
};

// Any value other than Rts is answered as ÚRS, so a new enumerator needs its own branch here.
CatalogueFile CatalogueFileOf(PriceCatalogue catalogue) {
  if (catalogue == PriceCatalogue::Rts) return {"Ceník RTS"_cp, "Adresar RTS", "RTSBrno.dat"};
  return {"Ceník ÚRS"_cp, "Adresar URS", "URS.dat"};
}

}  // namespace

TKXString PriceCatalogueFolder(const char* option) {
  TKXString folder = OptionGroup(ogAdresar)->GetString(option);
  // Callers append a file name directly to the result, so the separator has to be there.
  AddBackslash(folder);
  return folder;
}

void InstallPriceCatalogues() { SetRtsStartingPositionQuery(RtsStartingPositionOfCatalogue); }

void RecordPriceCatalogueAvailability() {
  const CatalogueFile rts = CatalogueFileOf(PriceCatalogue::Rts);
  const CatalogueFile urs = CatalogueFileOf(PriceCatalogue::Urs);
  RecordPricingCatalogues(CatalogueFilePresent(rts.option, rts.name), CatalogueFilePresent(urs.option, urs.name));
}

TKXString PriceCatalogueNote(PriceCatalogue catalogue, bool loads) {
  if (loads) return TKXString();
  const CatalogueFile file = CatalogueFileOf(catalogue);
  // The caller's flag alone decides whether there is a note; the file check below only chooses
  // between "cannot be loaded" and "missing".
  const TKXString folder = PriceCatalogueFolder(file.option);
  TKXString note(file.caption);
  if (FileExist(folder + file.name))
    note = note + " není k dispozici: soubor "_cp + file.name + " ve složce "_cp + folder + " nelze načíst."_cp;
  else
    note = note + " není k dispozici: chybí soubor "_cp + file.name + " ve složce "_cp + folder + ".";
  return note;
}

const char* PriceCatalogueFoldersHint() {
  return "Soubory ceníků patří do složek nastavených v nabídce Volby > Nastavení > Adresáře."_cp;
}
