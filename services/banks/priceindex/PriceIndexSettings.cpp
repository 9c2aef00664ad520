/*
 * Sets up the data class for the price-index dialog's settings, three saved strings with starting
 * values, and puts it in the class registry on request.
 */
#include "services/banks/priceindex/PriceIndexSettings.h"

#include "core/data/KXDataItemRows.h"
#include "core/data/KXDataObject.h"
#include "platform/rtl/files/SpecialFolders.h"

TKXDataClass DC_EXPORTINDEX;

namespace {

DataItem priceIndexSettingsItems[] = {
    kxrows::Saved("OpenAdrPos", dtString),
    kxrows::Saved("SaveExpFile", dtString),
    kxrows::Saved("IndexName", dtString),
    kxrows::EndOfTable(),
};

void PriceIndexSettingsDefaults(TKXDataObject* settings) {
  const AnsiString documents = filesys::SpecialFolderPath(filesys::SpecialFolder::UserDocuments);
  settings->SetString("OpenAdrPos", documents);
  settings->SetString("SaveExpFile", documents);
  settings->SetString("IndexName", "Export.txt");
}

}  // namespace

void RegisterPriceIndexSettingsClass() {
  // A missing name means the class was never declared. One declared but absent from the registry
  // is only registered again, without a second declaration.
  if (!DC_EXPORTINDEX.GetName())
    DC_EXPORTINDEX.Declare("DC_EXPORTINDEX", 0, priceIndexSettingsItems, 0, PriceIndexSettingsDefaults, nullptr, true);
  else if (!TKXDataClass::IsRegistredDC(&DC_EXPORTINDEX))
    TKXDataClass::RegisterDataClass(&DC_EXPORTINDEX);
}
