/*
 * Stores finished SPZ texts and, for appraisals with many units, produces one text per unit. Both
 * series writers walk the units, put the current unit's values into the shared extra record, write
 * the text into a fresh memory stream and hand that stream to the storing step. The identification
 * stream is passed along unchanged, so each stored unit text ends with the same identification
 * when there is one. For a development project the shared unit overview must have been selected
 * beforehand, because its path tells where the rows are found.
 */
#include "services/banks/hs/spz/SpzExportFiles.h"

#include "services/banks/common/BankFileNames.h"
#include "services/banks/common/BankServices.h"
#include "services/banks/hs/spz/SpzExport.h"
#include "services/banks/hs/spz/SpzExportKeys.h"
#include "services/banks/hs/spz/SpzObjects.h"
#include "services/banks/hs/spz/SpzRecords.h"
#include "services/banks/hs/spz/SpzWriter.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Format.h"
#include "platform/zip/ZipWriter.h"
#include "appraisal/review/model/Posudek.h"

#include <filesystem>
#include <system_error>

namespace {

bool SpzFileExists(const AnsiString& name) {
  std::error_code error;
  // The error_code form of exists reports a failed lookup as false instead of throwing, so a path
  // that cannot be examined counts as absent.
  return !name.empty() && std::filesystem::exists(NativePath(name), error);
}

void ExtendSpzProgress(int number, int total) {
  if (TBankServices* services = BankServices())
    services->ExtendedProgress("   vytváří se SPZ soubor jednotky "_cp + std::to_string(number) + "/" +
                               std::to_string(total));
}

// The unit's file in the appraisal's folder, and its number for the key "CISLO_ODHADU".
AnsiString PrepareSpzUnitFile(TKXReview& appraisal, const AnsiString& unitName, TKXDataObject& extra) {
  extra.SetString("CISLO_ODHADU", AppraisalExportFileName(appraisal, unitName, "", false));
  return AppraisalExportFileName(appraisal, unitName, ".spz", true);
}

}  // namespace

bool SettleSpzFileName(TBankServices& services, AnsiString& name, bool quiet) {
  if (quiet || !SpzFileExists(name)) return true;
  const int answer = ShowMessageBox(Format("Soubor %s již existuje, chcete jej opravdu přepsat?"_cp, name.c_str()),
                                    "Upozornění"_cp, MB_YESNO | MB_ICONQUESTION);
  if (answer != IDNO) return true;
  return services.ChooseSaveFile("Výstup do SPZ souboru"_cp, "SPZ", "Dokument ve formátu SPZ (*.spz)|*.spz"_cp, name);
}

void StoreSpzFile(TMemoryStream& spz, TMemoryStream* xml, const AnsiString& name, TZipWriter* archive) {
  if (xml) {
    // The length 2 leaves out the literal's terminating zero. The line break is written even when
    // the identification stream is empty.
    spz.WriteBuffer("\r\n", 2);
    if (xml->GetSize() > 0) spz.WriteBuffer(xml->Memory(), std::size_t(xml->GetSize()));
  }
  // With an identification the file is written to disk even if an archive is given; without one,
  // an archive alone receives the text.
  if (xml || !archive) spz.SaveToFile(name);
  if (archive) archive->Add(name, spz.Bytes());
}

void WriteSpzDevelopmentUnitFiles(const TSpzExportSubject& subject, TMemoryStream* xml, TZipWriter* archive) {
  TKXDataObject* overview = subject.root.GetDataObject(SpzUnitOverview().path.c_str());
  if (!overview) return;
  struct Kind {
    const char* list;
    const char* prefix;
    int unitKind;
  };
  static const Kind kinds[] = {{"Byty", "BJ&", 0}, {"Nebyty", "NBJ&", 1}, {"Garaze", "GAR&", 2}};
  // Counts the rows of all three lists first, so that the progress text can show the total from
  // the first unit on: 10 flats, 2 non-residential units and 3 garages give "1/15".
  int total = 0;
  for (const Kind& kind : kinds)
    if (overview->TestData(kind.list) == dtList && overview->GetList(kind.list))
      total += overview->GetList(kind.list)->GetCount();
  TKXDataObject& extra = *SpzExtra();
  int number = 1;
  for (const Kind& kind : kinds) {
    TKXList* rows = overview->TestData(kind.list) == dtList ? overview->GetList(kind.list) : nullptr;
    for (std::uint16_t i = 0; rows && i < rows->GetCount(); ++i) {
      auto* row = dynamic_cast<TKXDataObject*>(rows->GetItem(i));
      if (!row) continue;
      ExtendSpzProgress(number++, total);
      const AnsiString unitName = SpzUnitName(kind.prefix, row->GetString("Objekt"), row->GetString("Cislo"));
      const AnsiString name = PrepareSpzUnitFile(subject.appraisal, unitName, extra);
      // The extra record is shared by all rows, so the price has to be replaced before each unit
      // is written; otherwise the previous unit's value would go into this file.
      extra.SetDouble("OC SS", row->GetDouble("OCS"));
      TMemoryStream stream;
      WriteSpzUnitFile(stream, *row, subject.root, extra, kind.unitKind);
      StoreSpzFile(stream, xml, name, archive);
    }
  }
}

void WriteSpzSetOfUnitsFiles(const TSpzExportSubject& subject, TMemoryStream* xml, TZipWriter* archive) {
  TKXList* objects = subject.root.TestData(SpzUnitObjectBundle(subject)) == dtBundle
                         ? subject.root.GetBundle(SpzUnitObjectBundle(subject))
                         : nullptr;
  if (!objects) return;
  int total = 0;
  for (std::uint16_t i = 0; i < objects->GetCount(); ++i)
    if (auto* object = dynamic_cast<TKXObject*>(objects->GetItem(i)); object && IsSpzUnitObject(*object)) ++total;
  TKXDataObject& extra = *SpzExtra();
  TKXDataObject* recapitulation = subject.root.GetDataObject("Rekapitulace");
  int number = 1;
  for (std::uint16_t i = 0; i < objects->GetCount(); ++i) {
    auto* object = dynamic_cast<TKXObject*>(objects->GetItem(i));
    // A unit object without a method has nothing to write and is skipped. It was still counted in
    // the total, so the last progress number can stay below it.
    TKXMethod* first = object && IsSpzUnitObject(*object) ? SpzFirstMethod(*object) : nullptr;
    if (!first) continue;
    ExtendSpzProgress(number, total);
    // The number rises only for units that are written, which keeps the names consecutive:
    // "BJ&1_1", "BJ&1_2" and so on, even with a skipped object between them.
    const AnsiString unitName = "BJ&1_" + std::to_string(number++);
    const AnsiString name = PrepareSpzUnitFile(subject.appraisal, unitName, extra);
    // The recapitulation part is matched by the object's name; the writer gets null when there is
    // no recapitulation.
    TKXDataObject* part =
        recapitulation ? FindSsPartByName(*recapitulation, object->GetData().GetString("Name").c_str()) : nullptr;
    TMemoryStream stream;
    WriteSpzHouseUnitFile(stream, first->GetData(), part, subject.root, extra, 0);
    StoreSpzFile(stream, xml, name, archive);
  }
}
