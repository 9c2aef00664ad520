/*
 * Fills the top level of the export object: first the appraiser from the user and bank options,
 * then the subject, numbers, kind, type and dates, and last the two parties. Values come from the
 * context, the title page and the original protocol record, not from the prepared copy, so this
 * step does not depend on CopyProtocolForExport having run.
 */
#include "services/xmlexport/protocol/ProtocolHeaderAndParties.h"

#include "appraisal/sections/title/PropertyTypeChoices.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/document/common/ContactFormatting.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/document/options/OptionGroups.h"
#include "services/xmlexport/appraisal/ExportHeaderAndParties.h"
#include "services/xmlexport/protocol/ProtocolExportContext.h"

#include <cstdint>
#include <string>

namespace {

// The number under which the methodology's bank knows the appraiser; the appraiser's general
// number for the others.
TKXString ProtocolAppraiserNumber(const ProtocolExportContext& context, TKXDataObject& user, TKXDataObject& banks) {
  const TBankAppraiserNumber* row = BankAppraiserNumberOf(context.methodology);
  // A bank without a row and a row that is not meant for protocols both fall back to the general
  // number.
  if (!row || !row->protocols) return user.GetString("Os cislo");
  // The path is the row's key with the suffix added, so a key "X" reads "X.Osobni cislo". The
  // joined string lives until the call has returned, which keeps c_str() valid.
  return banks.GetString((std::string(row->optionsKey) + ".Osobni cislo").c_str());
}

// The protocol is sent as the bank's own appraiser's (2) or as an outside appraiser's (1).
constexpr std::uint32_t kInternalProtocol = 2;
constexpr std::uint32_t kExternalProtocol = 1;

void ExportProtocolHeaderItems(const ProtocolExportContext& context) {
  TKXDataObject& target = *context.target;
  TKXDataObject& protocol = *context.protocol;
  target.SetDword("PredmetOceneni", context.propertyType);
  // A property type without a text leaves the item as it is, and no string is built from a null
  // pointer.
  if (const char* text = PropertyTypeFullName(std::int16_t(context.propertyType)))
    target.SetString("PredmetOceneniTxt", TKXString(text));
  target.SetString("CisloOdhadu", context.titlePage->GetString("Cislo odhadu"));
  target.SetString("CisloProtokolu", protocol.GetString("Cislo protokolu"));
  target.SetDword("DruhProtokolu", protocol.GetByte("Typ protokolu"));
  target.SetDword("TypProtokolu", context.internal ? kInternalProtocol : kExternalProtocol);
  target.SetString("DatumVyhotoveni", protocol.GetString("Datum vyhotoveni P"));
  target.SetString("DatumProhlidky", protocol.GetString("Datum prohlidky P"));
}

}  // namespace

void ExportProtocolHeaderAndParties(const ProtocolExportContext& context) {
  // Both option groups have to exist before an export starts, as they are dereferenced here.
  TKXDataObject& user = *OptionGroup(ogUser);
  TKXDataObject& banks = *OptionGroup(ogBanky);
  context.target->SetString("ExterniOdhadceJmeno", TKXString(FormatPersonName(user.GetDataObject("Znalec"))));
  context.target->SetString("ExterniOdhadceId", ProtocolAppraiserNumber(context, user, banks));
  ExportProtocolHeaderItems(context);
  ExportClientAndContractor(*context.titlePage, *context.target);
}
