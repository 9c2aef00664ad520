/*
 * Turns an inspection protocol into a document by running the report templates over a list of data
 * objects and handing the resulting RTF to the installed services. Two paths share these steps:
 * one writes a PDF to a file, the other opens the text in a window for editing. Both reach the
 * services through one process-wide pointer and give up when it is null or the RTF comes back
 * empty. Only the window path first writes the attachment summary and the contractor into the
 * protocol; the PDF path takes the record as it stands.
 */
#include "services/protocols/document/ProtocolDocument.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/ContactFormatting.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/review/model/Posudek.h"

#include <cmath>
#include <exception>
#include <memory>
#include <utility>

namespace {

// Returns a reference to the pointer, so that installing can replace it in place. Nothing here
// deletes the services: whoever installs them keeps them alive until they are replaced.
TProtocolDocumentServices*& InstalledServices() {
  static TProtocolDocumentServices* services = nullptr;
  return services;
}

// An inch has 1440 twips and 2.54 cm. Rounding to the nearest twip makes 1.0 cm 567 (from 566.93)
// and 0.9 cm 510 (from 510.24).
std::int32_t Twips(double centimetres) { return std::int32_t(std::lround(centimetres * 1440.0 / 2.54)); }

// The record through which the templates reach the appraisal.
std::unique_ptr<TKXDataClassObject> ProtocolReviewContext(TKXReview& review) {
  // The record carries only the address of the review, so it must not be used after the review is
  // gone.
  auto context = std::make_unique<TKXDataClassObject>(&DC_POSUDEK);
  context->SetPointer("Posudek", &review);
  return context;
}

// Each kind flag of a file is true for its kinds of document alone.
void SetFileKindFlags(TKXDataObject& file) {
  const std::uint8_t kind = file.GetByte("Druh podkladu");
  // A row with a single kind repeats it in both columns, so one test serves every row; only the
  // first flag covers two kinds, 1 and 30. A kind in no row, such as 4, clears all the flags.
  const struct {
    const char* flag;
    std::uint8_t kind;
    std::uint8_t otherKind;
  } flags[] = {{"IsDruhFoto1", 1, 30}, {"IsDruhFoto2", 2, 2},  {"IsDruhFoto3", 3, 3},
               {"IsDruhFoto33", 5, 5}, {"IsDruhFoto4", 6, 6},  {"IsDruhFoto5", 7, 7},
               {"IsDruhFoto6", 8, 8},  {"IsDruhFoto8", 9, 9},  {"IsDruhText", 50, 50}};
  for (const auto& row : flags) file.SetBool(row.flag, kind == row.kind || kind == row.otherKind);
}

// Gives null for an item of another class; callers skip such items.
TKXDataObject* AttachmentEntry(TKXList& list, std::uint16_t index) {
  return dynamic_cast<TKXDataObject*>(list.GetItem(index));
}

}  // namespace

TProtocolDocumentServices* InstallProtocolDocumentServices(TProtocolDocumentServices* services) {
  return std::exchange(InstalledServices(), services);
}

std::optional<int> ProtocolPdfJpegLevel(std::uint8_t option) {
  // Without this test an option of 5 would give level 0 and larger ones negative levels, outside
  // the range 1 to 5.
  if (option > 4) return std::nullopt;
  return 5 - int(option);
}

ProtocolPageSetup ProtocolPageOf(TKXDataObject& pageOptions, std::int16_t methodology, bool documentWindow) {
  ProtocolPageSetup page;
  // Both conditions must hold: the PDF path passes false and so takes its margins from the page
  // options under every methodology. Width and height keep their A4 defaults either way.
  if (documentWindow && BankHasTrait(TBankTrait::FixedPageMargins, methodology)) {
    page.left = Twips(1.0);
    page.right = Twips(1.0);
    page.top = Twips(0.9);
    page.bottom = Twips(0.8);
    return page;
  }
  page.left = Twips(pageOptions.GetDouble("Stranka LO"));
  page.right = Twips(pageOptions.GetDouble("Stranka PO"));
  page.top = Twips(pageOptions.GetDouble("Stranka HO"));
  page.bottom = Twips(pageOptions.GetDouble("Stranka DO"));
  return page;
}

std::uint32_t PrepareProtocolAttachments(TKXDataObject& protocol) {
  std::uint32_t pages = 0;
  // The type is tested before the list is fetched. Without a list both loops are skipped and the
  // total is 0.
  TKXList* entries = protocol.TestData("Prilohy.Podklady") == dtList ? protocol.GetList("Prilohy.Podklady") : nullptr;
  for (std::uint16_t i = 0; entries && i < entries->GetCount(); ++i) {
    TKXDataObject* entry = AttachmentEntry(*entries, i);
    if (!entry) continue;
    const std::uint32_t count = entry->GetDword("Počet stran"_cp);
    // An entry whose page count was never filled in holds the empty value, not pages.
    if (entry->GetBool("Příloha"_cp) && count != kEmptyDword) pages += count;
    TKXList* files = entry->GetList("Soubory");
    for (std::uint16_t j = 0; files && j < files->GetCount(); ++j) {
      // Written inside the file loop, so an entry without files leaves the text alone, while a
      // later entry with files replaces it.
      protocol.SetString("Text", entry->GetString("Text"));
      if (TKXDataObject* file = AttachmentEntry(*files, j)) SetFileKindFlags(*file);
    }
  }
  // Stored even when it is 0, so that a total from an earlier run does not survive the removal of
  // attachments.
  protocol.SetDword("Pocet stran priloh P", pages);
  return pages;
}

bool BuildProtocolPdf(TKXDataObject& protocol, TKXReview& review, bool, const AnsiString& fileName) {
  TProtocolDocumentServices* services = InstalledServices();
  if (!services) return false;
  const std::unique_ptr<TKXDataClassObject> context = ProtocolReviewContext(review);
  // Owned here until the function ends, because the object list below holds plain pointers into
  // it.
  const std::unique_ptr<TKXBasic> reportData(review.PrepareReportData());
  TKXDataObject& root = review.GetRootData();
  // The templates receive the objects in this order. Here the protocol comes before the report
  // data; the window path puts it after them and adds three option groups.
  const std::vector<TKXDataObject*> objects = {OptionGroup(ogPrint), context.get(), &root, &protocol,
                                               dynamic_cast<TKXDataObject*>(reportData.get())};
  const AnsiString rtf = services->RunProtocolTemplates(objects, OptionGroup(ogPrint)->GetInt32("Profil"));
  if (rtf.empty()) return false;
  // Only the writing is guarded, because its usual failure, a file held open elsewhere, is
  // something the user can act on. An exception from the templates goes on to the caller.
  try {
    services->WriteProtocolPdf(rtf,
                               ProtocolPageOf(*OptionGroup(ogPage), std::int16_t(root.GetDword("Titulni strana.Metodika")), false),
                               ProtocolPdfJpegLevel(OptionGroup(ogProgram)->GetByte("Kvalita PDF")), fileName);
  } catch (const std::exception& failure) {
    ShowMessageBox(AnsiString("Do souboru ") + fileName +
                       " nelze zapsat. Pravděpodobně je soubor používán jiným programem.\r\n\r\n"_cp +
                       "Nastala chyba: " + failure.what(),
                   "Chyba", MB_ICONERROR);
    return false;
  }
  return true;
}

void OpenProtocolDocument(TKXDataObject& protocol, TKXReview& review) {
  TProtocolDocumentServices* services = InstalledServices();
  if (!services) return;
  services->ShowProgress("Probíhá sestavení protokolu ..."_cp);
  const std::unique_ptr<TKXBasic> reportData(review.PrepareReportData());
  // This and the contractor below must be written before the templates run, since the templates
  // are filled from the same protocol record.
  PrepareProtocolAttachments(protocol);
  protocol.SetString("Zhotovitel SP", FormatPersonName(OptionGroup(ogUser)->GetDataObject("Znalec")));
  const std::unique_ptr<TKXDataClassObject> context = ProtocolReviewContext(review);
  TKXDataObject& root = review.GetRootData();
  const std::vector<TKXDataObject*> objects = {OptionGroup(ogPrint),
                                               context.get(),
                                               &root,
                                               dynamic_cast<TKXDataObject*>(reportData.get()),
                                               &protocol,
                                               OptionGroup(ogOptions),
                                               OptionGroup(ogBanky),
                                               OptionGroup(ogUserMetodiky)};
  const AnsiString rtf = services->RunProtocolTemplates(objects, OptionGroup(ogPrint)->GetInt32("Profil"));
  // Hidden before the test for an empty result, so that the progress window also closes when the
  // templates made nothing.
  services->HideProgress();
  if (rtf.empty()) return;
  services->OpenProtocolText(
      rtf, ProtocolPageOf(*OptionGroup(ogPage), std::int16_t(root.GetDword("Titulni strana.Metodika")), true), review);
}
