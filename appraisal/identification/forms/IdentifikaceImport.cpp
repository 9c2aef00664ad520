#include "appraisal/identification/forms/IdentifikaceFrame.h"

#include "appraisal/sections/forms/AppraisalWindowServices.h"
#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/CadastralAreaChoice.h"
#include "appraisal/identification/deeds/DeedAddress.h"
#include "appraisal/identification/deeds/ExtractPlace.h"
#include "appraisal/identification/deeds/IdentificationLayout.h"
#include "appraisal/identification/deeds/TitleDeedImport.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/forms/FFCIdentifikaceFrame.h"
#include "appraisal/identification/forms/FFCOneList.h"
#include "appraisal/identification/forms/FLVKatastrFrame.h"
#include "appraisal/identification/forms/FLVNemovitosti.h"
#include "appraisal/identification/forms/TitleDeedImportServices.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/system/MissingFeature.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"

#include <string>

namespace {

// The cadastral area of an imported deed: the code the extract names; "KU" of a new deed holds
// the placeholder area until the municipality data are filled.
DWORD ImportedLvAreaCode(TKXDataObject& lv) {
  const DWORD code = lv.GetDword("KU code");
  return code != 0 && code != kEmptyDword ? code : lv.GetDword("KU");
}

AnsiString ImportedExtractBytes(TMemoryStream& stream) {
  return AnsiString(stream.Memory(), std::size_t(stream.GetSize()));
}

// An area the municipality lexicon does not know stays the deed's own, with the place the
// extract names: the page takes it over, so that the verification, which copies the page's area
// into the one deed, keeps it too.
void KeepImportedArea(TKXReview* appraisal, TKXDataObject* page, TKXDataObject& lv) {
  const ImportedPlace place = TakePlaceFromExtract(lv, appraisal ? &appraisal->Lexikon() : nullptr);
  if (page) TakeDeedPlace(*page, lv);
  ShowMessageBox(UnknownAreaMessage(lv, place), "Upozornění"_cp, MB_OK | MB_ICONWARNING);
}

TKXDataObject* FirstImportedLv(TKXDataObject& identification) {
  TKXList* deeds = identification.GetList("Listy vlastnictvi");
  return deeds && deeds->GetCount() > 0 ? titledeed::RecordAt(deeds, 0) : nullptr;
}

}  // namespace

void TFIdentifikaceFrame::TakeAreaFromLv(TKXDataObject& lv) {
  TKXDataObject* record = Record();
  TKXReview* appraisal = Appraisal();
  const bool single = record->GetByte("LV mode") == 0;
  const DWORD area = ImportedLvAreaCode(lv);
  bool known = false;
  if (appraisal && appraisal->Lexikon().IsBound() && area != 0) {
    appraisal->Lexikon().SelectKU(area);
    known = appraisal->Lexikon().get_ValidData();
    if (known) {
      TKXDataObject& target = single ? *record : lv;
      FLVKatastrFrame1->SetAreaFromLexicon(appraisal, target, area);
      // The code of the area goes with it: the verification copies the page's code into the one
      // deed, which would otherwise name the area of the place the page showed before.
      target.SetDword("KU code", area);
      // The names go with the levels: a deed in a district outside Praha never keeps a region
      // it was not read in. A deed read is a place chosen: it takes the lexicon's figures.
      WriteChosenAreaNames(appraisal->Lexikon(), target, area);
      WriteChosenAreaPopulation(appraisal->Lexikon(), target);
      // The deed read carries its area's postcode, as one from the cadastre viewer does, and the
      // page takes it with the place unless a postcode typed for the municipality stays.
      FillAreaPostcode(appraisal->Lexikon(), lv);
      if (single) TakeDeedAddress(*record, lv);
    }
  }
  if (!known && area != 0 && area != kEmptyDword) KeepImportedArea(appraisal, single ? record : nullptr, lv);
  if (single) {
    record->SetString("Nazev", lv.GetString("Nazev"));
    record->SetString("Demograficky vyvoj txt", lv.GetString("Demograficky vyvoj txt"));
  }
  // The choices take the lists of the page's own place again (a deed of its own was filled
  // above), and every box shows what the record holds now.
  FLVKatastrFrame1->RefreshSelections(appraisal, *record);
  FLVKatastrFrame1->RefreshControls();
}

void TFIdentifikaceFrame::ShowImportedLv(TKXDataObject& lv) {
  if (TKXDataObject* record = Record()) ShowFcLvListing(window(), lv, *record);
}

void TFIdentifikaceFrame::ShowPlacedLv(bool replacedFirst) {
  if (!replacedFirst) return KXDataSeq1AttachData();
  FLVNemovitostiFrame1->ReloadSheets();
  KXButton1Click();
}

void TFIdentifikaceFrame::KXButton2Click() {
  TKXDataObject* record = Record();
  if (!record) return;
  if (!TitleDeedImportServicesInstalled()) return ShowMissingFeature();
  if (record->GetByte("LV mode") == 0) {
    TKXDataObject* first = FirstImportedLv(*record);
    if (first && !IsLvEmpty(*first) &&
        ShowMessageBox("Na listě vlastnictví jsou již zadány údaje. Chcete tyto údaje přepsat načítaným listem "
                       "vlastnictví z XML souboru?"_cp,
                       "Upozornění programu Taxaro"_cp, MB_YESNO | MB_ICONQUESTION) != IDYES)
      return;
  }
  // The extract is read into a deed of its own: the one deed takes its whole content only once
  // it is read, so that nothing of the deed it replaces stays beside it and a read that fails
  // leaves the deed as it was.
  ReceivingLv receiving = TakeReceivingLv(*record);
  const QString file = TFFCIdentifikaceFrame::ChooseFile(
                           {AnsiToQString("Otevřít XML soubor s elektronickým LV"_cp),
                            AnsiToQString("Všechny soubory (*)"_cp), "XML", QString()})
                           .path;
  if (file.isEmpty()) return;
  TKXDataObject& lv = *receiving.fresh;
  AnsiString message;
  // The reader alone opens the chosen file, within its own limits.
  const bool loaded = TitleDeedImportServices().LoadLvXmlFile(*record, QStringToAnsi(file), lv, message, {});
  if (!message.empty())
    ShowMessageBox(message, loaded ? "Upozornění"_cp : "Chyba při načítání LV"_cp,
                   MB_OK | (loaded ? MB_ICONINFORMATION : MB_ICONWARNING));
  if (!loaded) return;
  FLVKatastrFrame1->KXIntEdit2->GetData();
  lv.SetBool("IsFromXML", true);
  TakeAreaFromLv(lv);
  PlaceReceivedLv(*record, receiving);
  ShowPlacedLv(receiving.replacesFirst);
}

void TFIdentifikaceFrame::KXButton3Click() {
  TKXDataObject* record = Record();
  if (!record) return;
  if (!TitleDeedImportServicesInstalled()) return ShowMissingFeature();
  const DWORD area = record->GetDword("KU code");
  if (!TitleDeedImportServices().MayUseRemoteAccess()) return;
  // The login is only looked at for being given; the ordering dialog uses it.
  if (!WsdpLoginEntered()) {
    ShowMessageBox("Aby bylo možné použít funkci Načíst LV z WSDP KN, musíte zadata v menu Volby - Nastavení - karta "
                   "Internetové služby -  přístupová hesla"_cp,
                   "Informace programu Taxaro", MB_OK | MB_ICONINFORMATION);
    return;
  }
  ReceivingLv receiving;
  {
    TMemoryStream xml;
    TMemoryStream pdf;
    if (!TitleDeedImportServices().OrderLvExtract(area, xml, pdf)) return;
    receiving.fresh = NewNumberedLv(*record);
    receiving.replacesFirst = record->GetByte("LV mode") == 0;
    AnsiString message;
    // The downloaded extract goes only to the reader.
    if (!TitleDeedImportServices().ParseLvXml(*record, ImportedExtractBytes(xml), *receiving.fresh, message, {})) {
      ShowMessageBox(message, "Chyba při načítání LV"_cp, MB_OK | MB_ICONWARNING);
      return;
    }
  }
  TKXDataObject& lv = *receiving.fresh;
  ShowImportedLv(lv);
  KeepUsedLvItems(lv);
  FLVKatastrFrame1->KXIntEdit2->GetData();
  TakeAreaFromLv(lv);
  PlaceReceivedLv(*record, receiving);
  ShowPlacedLv(receiving.replacesFirst);
  // A deed loaded from the service stays unverified, whatever the verification above found: the
  // appraiser confirms it with the verification of the page.
  SetValidated(false);
  SyncObjects(false);
}

void TFIdentifikaceFrame::FLVKatastrFrame1KXButton3Click() {
  TKXDataObject* record = Record();
  if (!record) return;
  if (!TitleDeedImportServicesInstalled()) return ShowMissingFeature();
  DWORD area = record->GetDword("KU");
  if (area == kEmptyDword) area = 0;
  const std::uint8_t before = record->GetByte("LV mode");
  if (TitleDeedImportServices().ImportFromCadastreViewer(area, *record) < 0) return ShowMissingFeature();
  const std::uint8_t mode = record->GetByte("LV mode");
  if (mode != before) {
    KXGroupBox1->GetData();
    KXGroupBox1ChangeData(mode, false);
  }
  if (mode != 0) {
    KXDataSeq1AttachData();
    BindSheets();
  } else if (TKXDataObject* first = FirstImportedLv(*record)) {
    // The page takes the deed's place with its postcode, keeping the address typed on it.
    TakeDeedPlace(*record, *first);
    record->SetString("Nazev", first->GetString("Nazev"));
    FLVKatastrFrame1->RefreshSelections(Appraisal(), *record);
    // Every box, the number's and the postcode's too, shows what the record holds now.
    FLVKatastrFrame1->RefreshControls();
    BindSheets();
  }
  TAppraisalWindowServices& mainWindow = AppraisalWindowServices();
  for (const char* command : {"BPreview", "MPreview", "BEdit", "MEdit", "BWord", "MWord", "MRTF"})
    mainWindow.EnableMainCommand(command, true);
  for (const char* command : {"BObject", "MObject"}) mainWindow.EnableMainCommand(command, false);
}
