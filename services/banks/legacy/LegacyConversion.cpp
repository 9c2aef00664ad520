#include "services/banks/legacy/LegacyConversion.h"

#include "appraisal/sections/approach/ApproachObjects.h"
#include "services/banks/legacy/LegacyMethodologyTable.h"
#include "services/banks/legacy/LegacyRecords.h"
#include "core/classes/KXBasic.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "core/data/KXStreamIO.h"
#include "core/errors/KXAbandonedLoad.h"
#include "core/errors/KXException.h"
#include "core/system/KXPath.h"
#include "core/text/KXStringView.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/file/LegacyConversion.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekObject.h"

#include <filesystem>
#include <memory>
#include <system_error>

namespace {

constexpr char kLegacyDeedList[] = "Listy vlastnictvi.Listy vlastnictvi";
// A title deed of the block holds at least its class name's length, the unused byte and its
// record's class name length, version and item count.
constexpr std::uint32_t kLegacyDeedBytes = 4 + 1 + 4 + 2 + 4;

void ShowLegacyMessage(const TKXString& text, const char* caption) {
  ShowMessageBox(AnsiString(text), caption, MB_OK | MB_ICONINFORMATION);
}

// Told to the user already: the open ends without a document.
[[noreturn]] void AbandonLegacyOpen(const TKXString& text) {
  ShowLegacyMessage(text, "Upozornění"_cp);
  throw EKXAbandonedLoad(text);
}

const LegacyMethodologyRow& FindConvertibleRow(const TKXString& code) {
  const LegacyMethodologyRow* row = FindLegacyMethodology(View(code));
  if (!row) AbandonLegacyOpen(TKXString("Odhad nelze načíst. Nelze nalézt informace pro metodiku ["_cp) + code + "].");
  if (!row->classMap)
    AbandonLegacyOpen(TKXString("Odhad nelze načíst. Pro metodiku ["_cp) + row->displayName +
                      "] není definována konverzní funkce.\r\n"_cp +
                      "Zkontrolujte, prosím, že používáte nejnovější verzi programu, případně kontaktujte "
                      "technickou podporu."_cp);
  return *row;
}

void TellLegacyImport() {
  ShowLegacyMessage(TKXString("Otevíráte odhad, který je určen pro starší programy řady Taxaro. "_cp) +
                        "Program nyní založí nový nepojmenovaný odhad a naimportuje data z tohoto staršího "
                        "ocenění."_cp +
                        "\r\n\r\n" +
                        "Po načtení dat doporučujeme uložit odhad pod novým jménem pomocí funkce Uložit. "_cp +
                        "Z důvodů rozdílnosti programu je nutné načtená data zkontrolovat a doplnit."_cp,
                    "Informace"_cp);
}

// Only a regular file of exactly that name goes; a link is left alone, and so is what it
// points to.
void DeleteLegacyLog(const TKXString& oldFileName) {
  if (oldFileName.IsEmpty()) return;
  const std::filesystem::path log = NativePath(AnsiString(ReplaceExtension(oldFileName, ".log")));
  std::error_code error;
  if (std::filesystem::symlink_status(log, error).type() != std::filesystem::file_type::regular) return;
  if (!std::filesystem::remove(log, error) && error) throw EKXException(error.message().c_str());
}

TKXList* LegacyDeedList(TKXReview& document) { return document.GetRootData().GetList(kLegacyDeedList); }

void AppendLegacyDeed(TKXReview& document, std::unique_ptr<TKXDataClassObject> deed) {
  if (TKXList* deeds = LegacyDeedList(document)) {
    deeds->Insert(deed.get());
    deed.release();
  }
}

// The HB group's title-deed block. False when its list flag names a form this format does not
// read: the conversion then stops after binding the objects.
bool ReadLegacyDeedBlock(TStream* stream, TKXReview& document, const LegacyMethodologyRow& row) {
  std::uint32_t unused = 0;
  ::Read(stream, unused);
  if (TKXList* deeds = LegacyDeedList(document)) deeds->Clear(true);
  std::uint16_t flag = 0;
  ::Read(stream, flag);
  if (flag != 0) return false;
  std::uint16_t count = 0;
  ::Read(stream, count);
  RequireLegacyRoom(stream, count, kLegacyDeedBytes);
  for (std::uint16_t i = 0; i < count; ++i) {
    TKXString className;
    ::Read(stream, className);
    TKXClass::CreateChecked(className, TKXClass(TKXDataObject::class_desc));
    std::uint8_t unusedByte = 0;
    ::Read(stream, unusedByte);
    auto deed = std::make_unique<TKXDataClassObject>(&DC_LV);
    ReadLegacyDataObject(stream, deed.get(), row);
    AppendLegacyDeed(document, std::move(deed));
  }
  TKXList* deeds = LegacyDeedList(document);
  TKXDataObject* identification = document.GetRootData().GetDataObject("Listy vlastnictvi");
  if (count && deeds && deeds->GetCount() && identification)
    identification->Assign(static_cast<TKXDataObject*>(deeds->GetItem(0)->GetInternalData()));
  return true;
}

// The title page puts the title-deed mode back to the one the appraisal remembers, which the
// reader leaves in every appraisal it opens but not in a converted one: without it the deeds
// beyond the first fall out of use, and their parcels out of the land, when the appraisal is
// first shown.
void RememberLegacyDeedMode(TKXReview& document) {
  TKXDataObject& root = document.GetRootData();
  root.SetByte("Listy vlastnictvi.LV mode FOM", root.GetByte("Listy vlastnictvi.LV mode"));
}

// The valued objects of "Objects", then of "ObjectsF".
template <class Action>
void ForEachLegacyObject(TKXReview& document, Action action) {
  for (bool future : {false, true}) {
    TKXList* objects = document.Objects(future);
    for (std::uint16_t i = 0; objects && i < objects->GetCount(); ++i)
      if (auto* object = dynamic_cast<TKXObject*>(objects->GetItem(i))) action(*object);
  }
}

// The HB group's objects are numbered from the document's own counter, so that objects made
// later never repeat a number.
void NumberLegacyObjects(TKXReview& document) {
  ForEachLegacyObject(document,
                      [&document](TKXObject& object) { object.GetData().SetDword("UID", TakeObjectUid(document)); });
}

void BindLegacyObjects(TKXReview& document) {
  ForEachLegacyObject(document, [&document](TKXObject& object) { object.SetReview(&document); });
}

}  // namespace

void legacy::ConvertLegacyAppraisal(TKXReview& document, TStream* stream, const TKXString& oldFileName) {
  TKXString code;
  ::Read(stream, code);
  TKXMReview* general = TKXRegReviewHierarchy::FindMethodology("REV_ALL_BANK");
  if (!general) throw EKXException("obecná metodika REV_ALL_BANK není k dispozici."_cp);
  document.SetMethodology(general);
  const LegacyMethodologyRow& row = FindConvertibleRow(code);
  TellLegacyImport();
  DeleteLegacyLog(oldFileName);
  ReadLegacyDataObject(stream, &document.GetRootData(), row);
  ReadLegacyDataObject(stream, &document.GetStaticData(), row);
  RememberLegacyDeedMode(document);
  const bool hbGroup = IsHbGroupRow(row);
  if (hbGroup) {
    NumberLegacyObjects(document);
    if (!ReadLegacyDeedBlock(stream, document, row)) {
      BindLegacyObjects(document);
      return;
    }
  } else {
    document.GetRootData().SetDword("Titulni strana.Metodika", std::uint32_t(row.number));
  }
  if (TKXList* deeds = LegacyDeedList(document); deeds && deeds->GetCount() == 0)
    AppendLegacyDeed(document, std::make_unique<TKXDataClassObject>(&DC_LV));
  BindLegacyObjects(document);
  if (row.hook) row.hook(&document.GetRootData(), nullptr, "", "", &document, nullptr, -1);
}

void InstallLegacyConverter() { SetLegacyConverter(legacy::ConvertLegacyAppraisal); }
