/*
 * Brings title deeds into the current state from the cadastre's service, from a single XML file or
 * from a zipped data package. Each way numbers a new deed, parses it, settles its place and hands
 * it over to a list. A single deed is then announced through AfterLvAdded, while a package is read
 * whole before the location, the list and the validation mark are refreshed once. The two package
 * buttons share one reader and differ in the list they fill and in whether the risk document is
 * imported.
 */
#include "appraisal/identification/forms/FFCIdentifikaceFrame.h"

#include "appraisal/identification/deeds/ExtractPlace.h"

#include "appraisal/sections/risks/PhysicalRiskImport.h"
#include "framework/controls/KXDocumentContext.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/identification/deeds/RevPackage.h"
#include "appraisal/identification/deeds/TitleDeedNumbering.h"
#include "appraisal/identification/forms/TitleDeedImportServices.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"

#include <QFile>

#include <exception>
#include <memory>
#include <string>

namespace {

const char* const kPackageCaption = "Chyba při načítání datového balíčku"_cp;

// A missing option group counts as no login, the same as an empty name or password.
bool WsdpLoginGiven() {
  TKXDataObject* browser = OptionGroup(ogBrowser);
  return browser && !browser->GetString("WSDP Username").IsEmpty() && !browser->GetString("WSDP Password").IsEmpty();
}

// Takes the length from the stream, so a zero byte inside the content doesn't cut it short.
std::string PackageStreamBytes(TMemoryStream& stream) {
  return std::string(stream.Memory(), std::size_t(stream.GetSize()));
}

void ShowPackageFault(const AnsiString& message) {
  ShowMessageBox("Při načítání datového balíčku došlo k neočekávané chybě:\r\n\r\nChyba: "_cp + message, kPackageCaption,
                 MB_OK | MB_ICONWARNING);
}

}  // namespace

void TFFCIdentifikaceFrame::KXButton1Click() {
  TKXDataObject* record = GetDataObject();
  if (!record) return;
  if (!WsdpLoginGiven()) {
    ShowMessageBox("Aby bylo možné použít funkci Načíst LV z WSDP KN, musíte zadata v menu Volby - Nastavení - karta "
                   "Internetové služby -  přístupová hesla"_cp,
                   "Informace programu Taxaro", MB_OK | MB_ICONINFORMATION);
    return;
  }
  TMemoryStream xml;
  TMemoryStream pdf;
  // The extract is ordered before a number is taken, so an order that brings nothing uses up no
  // deed number.
  if (!TitleDeedImportServices().OrderLvExtract(record->GetDword("KU code"), xml, pdf)) return;
  auto lv = std::make_unique<TKXDataClassObject>(&DC_LV);
  lv->SetDword("Id", TakeNextLvId(*record));
  AnsiString message;
  // From here a failure does cost a number: the Id was handed out just above and isn't given back.
  if (!TitleDeedImportServices().ParseLvXml(*record, PackageStreamBytes(xml), *lv, message, {})) {
    ShowMessageBox(message, "Chyba při načítání LV"_cp, MB_OK | MB_ICONWARNING);
    return;
  }
  if (!message.empty()) ShowMessageBox(message, "Upozornění"_cp, MB_OK | MB_ICONINFORMATION);
  PlaceNewLv(*lv);
  // The service's deed is appended even when the list holds it already.
  TKXDataObject& added = *lv;
  // The list takes the deed over. The reference was taken beforehand because lv is null after
  // release(), and AfterLvAdded still needs the deed.
  record->GetList("Listy vlastnictvi")->Insert(lv.release());
  AfterLvAdded(added);
}

// Walks the archive and handles each entry as it comes, so lvs and counts grow during the walk.
// The caller must have checked that the page has a record, since each deed takes its number from
// it. A deed that can't be parsed is reported and skipped without failing the package.
bool TFFCIdentifikaceFrame::ReadRevPackage(const QString& file, TKXList& lvs, bool withRisks, PackageCounts& counts) {
  TKXDataObject* record = GetDataObject();
  TKXReview* appraisal = FindDocumentContext(this);
  TKXDataObject* risks = appraisal ? appraisal->GetRootData().GetDataObject("Rizika") : nullptr;
  QFile package(file);
  if (!package.open(QIODevice::ReadOnly)) {
    ShowPackageFault(("Soubor " + QStringToAnsi(file) + " nejde otevřít."_cp).c_str());
    return false;
  }
  const QByteArray bytes = package.readAll();
  try {
    const int entries = WalkRevPackage(std::string(bytes.constData(), std::size_t(bytes.size())), withRisks,
                   [&](RevPackageEntry kind, std::string content) {
                     if (kind == RevPackageEntry::physicalRisks) {
                       // Counted before the withRisks test, so a caller that doesn't import the
                       // risks can still tell whether the package had them.
                       ++counts.risks;
                       if (!withRisks) return;
                       TMemoryStream stream;
                       stream.Write(content.data(), content.size());
                       // Writing leaves the position at the end; the import has to start from the
                       // first byte.
                       stream.SetPosition(0);
                       TKXString error;
                       if (!risks || !ImportPhysicalRisks(stream, *risks, error))
                         ShowMessageBox(error.c_str(), "Upozornění"_cp, MB_OK | MB_ICONINFORMATION);
                       return;
                     }
                     // Counts deeds found, not deeds added: with three deeds of which one can't be
                     // parsed, counts.lvs is 3 while lvs gains two.
                     ++counts.lvs;
                     auto lv = std::make_unique<TKXDataClassObject>(&DC_LV);
                     lv->SetDword("Id", TakeNextLvId(*record));
                     AnsiString message;
                     // On failure the unique_ptr frees the deed and the walk goes on with the next
                     // entry; the number it took stays used.
                     if (!TitleDeedImportServices().ParseLvXml(*record, content, *lv, message, {})) {
                       ShowMessageBox(message, "Upozornění"_cp, MB_OK | MB_ICONINFORMATION);
                       return;
                     }
                     // A package's deeds take their places without a word each: the package ends with its own.
                     PlaceImportedLv(*lv, Appraisal() ? &Appraisal()->Lexikon() : nullptr);
                     // A package's deeds are appended as they come, those the list holds too.
                     lvs.Insert(lv.release());
                   });
    // An empty archive is no package: nothing to tell.
    if (entries == 0) return false;
  } catch (const Exception& fault) {
    // Both kinds of exception, the platform layer's own and the standard library's, end as the
    // same message and a false result, so none leaves the click handler.
    ShowPackageFault(fault.Message().c_str());
    return false;
  } catch (const std::exception& fault) {
    ShowPackageFault(fault.what());
    return false;
  }
  return true;
}

// Fills the appraisal's own identification, not the page's record, and imports the risks too,
// which is why it needs an appraisal. The single deed chosen through the second filter goes into
// the page's record instead.
void TFFCIdentifikaceFrame::KXButton2Click() {
  TKXDataObject* record = GetDataObject();
  TKXReview* appraisal = FindDocumentContext(this);
  if (!record || !appraisal) return;
  const ChosenFile chosen = ChooseRevFile();
  if (chosen.path.isEmpty()) return;
  // Filters count from 1, so 2 is the XML entry in the list ChooseRevFile builds; reordering that
  // list means changing this test and the one in KXButton3Click.
  if (chosen.filter == 2) {
    auto lv = std::make_unique<TKXDataClassObject>(&DC_LV);
    // The deed's reader asks for its file itself; the file chosen here is not used.
    if (!LoadLvFromXmlFile(*lv)) return;
    TKXDataObject& added = *lv;
    record->GetList("Listy vlastnictvi")->Insert(lv.release());
    AfterLvAdded(added);
    return;
  }
  TKXDataObject* target = appraisal->GetRootData().GetDataObject("Listy vlastnictvi");
  TKXList* lvs = target ? target->GetList("Listy vlastnictvi") : nullptr;
  if (!lvs) return;
  PackageCounts counts;
  if (!ReadRevPackage(chosen.path, *lvs, true, counts)) return;
  // Asked before the location is taken, because a removed deed may have been the first one in the
  // list.
  OfferUnitBuildingLvRemoval(*lvs, [] {
    return ShowMessageBox("Datový baliček obsahuje kromě LV pro jednotku i LV pro stavbu ve které je jednotka "
                          "vymezena. Chcete toto LV odstranit (doporučeno)?"_cp,
                          "Dotaz programu Taxaro", MB_YESNO | MB_ICONQUESTION) == IDYES;
  });
  TakeLocationFromFirstLv();
  KXDataSeq1AttachData();
  // The deeds have changed, so an earlier successful check no longer holds.
  SetValidated(false);
  SyncObjects();
  // Missing deeds are reported ahead of missing risks: no deeds and one risk document gives the
  // first message, two deeds and no risk document the last, and only a package with both is
  // confirmed as complete.
  if (counts.lvs == 0)
    ShowMessageBox("Datový balíček neobsahuje žádný XML soubor s listem vlastnictví."_cp, kPackageCaption,
                   MB_OK | MB_ICONWARNING);
  else if (counts.risks > 0)
    ShowMessageBox("Načtení datového balíčku včetně fyzických rizik bylo úspěšně dokončeno."_cp,
                   "Informace programu Taxaro", MB_OK | MB_ICONINFORMATION);
  else
    ShowMessageBox("Datový balíček neobsahuje soubor JSON s informacemi o rizicích."_cp, kPackageCaption,
                   MB_OK | MB_ICONWARNING);
}

// Works without an appraisal, since everything goes into the page's record. Risks are counted but
// not imported.
void TFFCIdentifikaceFrame::KXButton3Click() {
  TKXDataObject* record = GetDataObject();
  if (!record) return;
  const ChosenFile chosen = ChooseRevFile();
  if (chosen.path.isEmpty()) return;
  if (chosen.filter == 2) {
    auto lv = std::make_unique<TKXDataClassObject>(&DC_LV);
    // The deed's reader asks for its file itself; the file chosen here is not used.
    if (!LoadLvFromXmlFile(*lv)) return;
    TKXDataObject& added = *lv;
    record->GetList("Listy vlastnictvi")->Insert(lv.release());
    AfterLvAdded(added);
    return;
  }
  PackageCounts counts;
  if (!ReadRevPackage(chosen.path, *record->GetList("Listy vlastnictvi"), false, counts)) return;
  TakeLocationFromFirstLv();
  KXDataSeq1AttachData();
  SetValidated(false);
  // Only a shortage is told here; a package with both deeds and risks ends without a message.
  if (counts.lvs == 0)
    ShowMessageBox("Datový balíček neobsahuje žádný XML soubor s listem vlastnictví."_cp, kPackageCaption,
                   MB_OK | MB_ICONWARNING);
  else if (counts.risks == 0)
    ShowMessageBox("Datový balíček neobsahuje soubor JSON s informacemi o rizicích."_cp, kPackageCaption,
                   MB_OK | MB_ICONWARNING);
}

TFFCIdentifikaceFrame::ChosenFile TFFCIdentifikaceFrame::ChooseRevFile() {
  TKXDataObject* folders = OptionGroup(ogAdresar);
  // The dialog starts in the folder kept in the options, or is given an empty one when that option
  // group is missing.
  return ChooseFile({AnsiToQString("Otevřít soubor "_cp),
                     AnsiToQString("Datový balíček REV (*.zip);;List vlastnictví (*.xml)"_cp), "ZIP",
                     folders ? AnsiToQString(folders->GetString("Adresar open").c_str()) : QString()});
}
