/*
 * Writes the SPZ export of an appraisal or of one of its protocols, to disk or into an archive.
 * Both exports settle the file name, clear the shared extra values, fill them, write the text into
 * memory, build the identification XML and only then store the two together. The extra values are
 * shared state, so the reset must precede the filling and the filling must precede the writing. An
 * appraisal may go on to write files for its units.
 */
#include "services/banks/hs/spz/SpzExport.h"

#include "services/banks/common/BankFileNames.h"
#include "services/banks/common/BankServices.h"
#include "services/banks/hs/spz/SpzEntries.h"
#include "services/banks/hs/spz/SpzExportFiles.h"
#include "services/banks/hs/spz/SpzExportKeys.h"
#include "services/banks/hs/spz/SpzIdentificationXml.h"
#include "services/banks/hs/spz/SpzRecords.h"
#include "services/banks/hs/spz/SpzWriter.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/document/common/FileNameText.h"
#include "platform/rtl/files/Stream.h"

#include <memory>

namespace {

// Fills the same keys as FillSpzProtocolValues, so the writer finds the results under one set of
// names whichever export runs.
void FillSpzResultValues(TKXDataObject& extra, TKXDataObject& root) {
  extra.SetString("DATUM VYHOTOVENI", root.GetString("Titulni strana.Datum vyhotoveni"));
  extra.SetDouble("OC SS", root.GetDouble("Rekapitulace.Obvykla cena SS"));
  extra.SetDouble("VECNA POZ SS", root.GetDouble("Rekapitulace.Vecna poz SS"));
  extra.SetDouble("VECNA POZ BS", root.GetDouble("Rekapitulace.Vecna poz BS"));
}

// Takes the results from the protocol instead of the appraisal's recapitulation, and adds
// "Rozpocet" from the protocol's costs.
void FillSpzProtocolValues(TKXDataObject& extra, TKXDataObject& protocol) {
  extra.SetString("DATUM VYHOTOVENI", protocol.GetString("Datum vyhotoveni P"));
  extra.SetDouble("OC SS", protocol.GetDouble("Obvykla cena"));
  extra.SetDouble("VECNA POZ SS", protocol.GetDouble("Obvykla cena pozemku"));
  extra.SetDouble("VECNA POZ BS", protocol.GetDouble("Obvykla cena pozemku B"));
  extra.SetDouble("Rozpocet", protocol.GetDouble("Naklady"));
}

}  // namespace

// Kind is not converted, so pass it in upper case. Kind "BJ&", building "č1" and number "12/3"
// join as "BJ&C1_12/3" and come out as "BJ&C1_12_3".
AnsiString SpzUnitName(const char* kind, const AnsiString& building, const AnsiString& number) {
  AnsiString name = kind + SpzAsciiUpper(building) + "_" + SpzAsciiUpper(number);
  SanitizeFileNameChars(name);
  return BareFileName(name);
}

bool ExportSpzAppraisal(TKXReview& appraisal, AnsiString& fileName, TZipWriter* archive, bool quiet) {
  // The bank services must exist before this is called.
  TBankServices& services = *BankServices();
  const std::unique_ptr<TKXDataObject> reportData = services.PrepareReviewData(appraisal);
  const TSpzExportSubject subject(appraisal);
  AnsiString name = AppraisalExportFileName(appraisal, "", ".spz", true);
  // Settled before any shared value changes, so a cancelled dialog leaves the extra values and the
  // caller's fileName untouched.
  if (!SettleSpzFileName(services, name, quiet)) return false;
  // Set before the identification is checked, so a caller must go by the return value and not by a
  // filled name.
  fileName = name;
  ResetSpzExportState();
  // Fetched after the reset, so nothing from an earlier export gets into this file.
  TKXDataObject& extra = *SpzExtra();
  FillSpzAppraiserAndLocation(subject, extra);
  extra.SetString("CISLO_ODHADU", AppraisalExportFileName(appraisal, "", "", false));
  FillSpzLandKeys(subject, extra, true);
  FillSpzBuildingKeys(subject, extra, true);
  FillSpzResultValues(extra, subject.root);
  TMemoryStream main;
  WriteSpzFile(main, subject.root, extra);
  std::unique_ptr<TMemoryStream> xml;
  // Only Failed stops the export. The SPZ text is still in memory here, so nothing has been stored
  // when it does.
  if (BuildSpzIdentificationXml(appraisal, TSpzIdentVariant::Appraisal, xml) == TSpzIdentResult::Failed) return false;
  StoreSpzFile(main, xml.get(), name, archive);
  // The unit files reuse the main file's identification and follow it. The two tests are
  // independent of each other.
  if (subject.IsDevelopment()) WriteSpzDevelopmentUnitFiles(subject, xml.get(), archive);
  if (subject.IsSetOfUnits()) WriteSpzSetOfUnitsFiles(subject, xml.get(), archive);
  return true;
}

// Follows the same order as the appraisal's export, but names the file by the protocol's type and
// number and writes no unit files.
bool ExportSpzProtocol(TKXReview& appraisal, TKXDataObject& protocol, AnsiString& fileName, TZipWriter* archive,
                       bool quiet) {
  TBankServices& services = *BankServices();
  const std::unique_ptr<TKXDataObject> reportData = services.PrepareReviewData(appraisal);
  const TSpzExportSubject subject(appraisal);
  const std::uint8_t type = protocol.GetByte("Typ protokolu");
  const AnsiString number = protocol.GetString("Cislo protokolu");
  AnsiString name = ProtocolExportFileName(appraisal, type, number, "", ".spz", true);
  if (!SettleSpzFileName(services, name, quiet)) return false;
  fileName = name;
  ResetSpzExportState();
  TKXDataObject& extra = *SpzExtra();
  FillSpzAppraiserAndLocation(subject, extra);
  extra.SetString("CISLO_ODHADU", ProtocolExportFileName(appraisal, type, number, "", "", false));
  FillSpzLandKeys(subject, extra, false);
  FillSpzBuildingKeys(subject, extra, false);
  FillSpzProtocolValues(extra, protocol);
  TMemoryStream main;
  // The body still comes from the appraisal's root; the protocol's own results reach the file
  // through the extra values.
  WriteSpzFile(main, subject.root, extra);
  std::unique_ptr<TMemoryStream> xml;
  if (BuildSpzIdentificationXml(appraisal, TSpzIdentVariant::Protocol, xml) == TSpzIdentResult::Failed) return false;
  StoreSpzFile(main, xml.get(), name, archive);
  return true;
}
