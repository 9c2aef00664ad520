/*
 * Keeps a single record of print choices alive for the run and translates it into print
 * parameters. Registration fills DC_TISK, the first request builds the record on it, and freeing
 * drops the record, so a later request starts again from the defaults.
 */
#include "PrintSettings.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "platform/wp/print/WPPrintPages.h"

#include <memory>

TKXDataClass DC_TISK;

namespace {

using kxrows::EndOfTable;
using kxrows::Saved;

DataItem tiskItems[] = {
    Saved("VYBER", dtString),
    Saved("ROZSAH", dtByte),
    Saved("STRANKY", dtByte),
    Saved("POCET_KOPII", dtByte),
    EndOfTable(),
};

// All pages, both sides, one copy.
void InitTisk(TKXDataObject* object) {
  object->SetString("VYBER", "");
  object->SetByte("ROZSAH", 0);
  object->SetByte("STRANKY", 0);
  object->SetByte("POCET_KOPII", 1);
}

std::unique_ptr<TKXDataClassObject>& Record() {
  static std::unique_ptr<TKXDataClassObject> record;
  return record;
}

}  // namespace

void RegisterPrintSettingsClass() {
  static bool declared = false;
  if (declared) return;
  declared = true;
  DC_TISK.Declare("DC_TISK", 0, tiskItems, 0, InitTisk, nullptr, true);
}

TKXDataClassObject* PrintSettingsRecord() {
  if (!Record()) Record() = std::make_unique<TKXDataClassObject>(&DC_TISK);
  return Record().get();
}

void FreePrintSettingsRecord() { Record().reset(); }

// Any ROZSAH other than 0 selects the page list, so 2 acts like 1. The copy count is not passed on
// here.
void ApplyPrintSettings(TKXDataObject& record, TWPPrintParameters& parameters) {
  parameters.Range = record.GetByte("ROZSAH") == 0 ? wprAllPages : wprPageList;
  parameters.PageList = record.GetString("VYBER");
  const std::uint8_t sides = record.GetByte("STRANKY");
  // The check keeps the cast within the enumeration: 3 is skipped.
  if (sides <= wpsOdd) parameters.Sides = TWPPrintSides(sides);
}
