/*
 * Reads one title deed from an XML file and decides whether the caller is to append it. A load
 * numbers the deed, has it parsed, settles its place and then searches the page's list for the
 * same deed. The caller owns the deed throughout and inserts it only on true.
 */
#include "appraisal/identification/forms/FFCIdentifikaceFrame.h"

#include "core/data/KXDataObject.h"
#include "appraisal/identification/deeds/ExtractPlace.h"
#include "appraisal/identification/deeds/LvReload.h"
#include "appraisal/identification/deeds/TitleDeedNumbering.h"
#include "appraisal/identification/forms/TitleDeedImportServices.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"

#include <QString>

bool TFFCIdentifikaceFrame::LoadLvFromXmlFile(TKXDataObject& lv) {
  TKXDataObject* record = GetDataObject();
  if (!record) return false;
  // The number is used up even when nothing is read: a number handed out never returns.
  lv.SetDword("Id", TakeNextLvId(*record));
  const QString file = ChooseFile({AnsiToQString("Otevřít XML soubor s elektronickým LV"_cp),
                                   AnsiToQString("XML soubory s elektronickým LV (*.XML *.xml);;Všechny soubory (*)"_cp),
                                   "XML", QString()})
                           .path;
  // A cancelled dialog ends without a message.
  if (file.isEmpty()) return false;
  AnsiString message;
  // The same text explains a failure or, after a successful read, carries a notice that doesn't
  // stop the load.
  if (!TitleDeedImportServices().LoadLvXmlFile(*record, QStringToAnsi(file), lv, message, {})) {
    ShowMessageBox(message, "Chyba při načítání LV"_cp, MB_OK | MB_ICONWARNING);
    return false;
  }
  if (!message.empty()) ShowMessageBox(message, "Upozornění"_cp, MB_OK | MB_ICONINFORMATION);
  // The place comes first because the search and the question that follow work with the deed's
  // area.
  PlaceNewLv(lv);
  return TakeNewLv(lv);
}

void TFFCIdentifikaceFrame::PlaceNewLv(TKXDataObject& lv) {
  TKXReview* appraisal = Appraisal();
  // Outside an appraisal there is no lexicon to look in, so null is passed.
  const ImportedPlace place = PlaceImportedLv(lv, appraisal ? &appraisal->Lexikon() : nullptr);
  if (place != ImportedPlace::lexicon)
    ShowMessageBox(UnknownAreaMessage(lv, place), "Upozornění"_cp, MB_OK | MB_ICONWARNING);
}

bool TFFCIdentifikaceFrame::TakeNewLv(TKXDataObject& lv) {
  TKXDataObject* record = GetDataObject();
  if (!record) return false;
  TKXDataObject* same = FindSameLv(record->GetList("Listy vlastnictvi"), lv);
  if (!same) return true;
  const AnsiString question = AnsiString("List vlastnictví č. "_cp) + lv.GetString("Nazev").c_str() + " v k.ú. "_cp +
                              lv.GetString("KU TXT").c_str() + " je již v seznamu listů vlastnictví vložen.\r\n\r\n"_cp +
                              "Chcete již zadaný list vlastnictví aktualizovat?"_cp;
  if (ShowMessageBox(question, "Dotaz programu Taxaro", MB_YESNO | MB_ICONQUESTION) == IDYES) {
    // The listed deed is updated in place from lv; the answer doesn't change the result, so after
    // Yes or No the caller drops lv.
    ReloadLv(*same, lv);
    RefreshDeedList();
  }
  return false;
}
