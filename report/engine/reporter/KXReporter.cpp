/*
 * Joins the parts of the report engine: the profiles supply the template texts, the template store
 * asks for them by name, and the data stack holds the objects of the next report. The walk over
 * the template does the work of a report itself.
 */
#include "report/engine/reporter/KXReporter.h"

#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/engine/reporter/ReportWalk.h"
#include "report/engine/profiles/SouborProfilu.h"

TKXReporter::TKXReporter() {
  // The store keeps a callback bound to this object, which is one reason why the reporter must not
  // be copied or moved. Without a profile file, or for a name it does not have, the callback
  // answers null.
  templates_.SetVariantSource([this](const char* name) -> std::unique_ptr<TMemoryStream> {
    const TSouborProfilu* soubor = profiles_.GetSouborProfilu();
    if (!soubor || !soubor->SablonaExistuje(name)) return nullptr;
    return profiles_.dejRtfVarianty(name);
  });
}

TKXReporter::~TKXReporter() = default;

void TKXReporter::InsertDataObj(TKXDataObject* object) {
  dataStack_.Insert(new TDataStackItem(dsiDataObject, object));
}

std::unique_ptr<TMemoryStream> TKXReporter::dejRtfVarianty(const char* name) const {
  return profiles_.dejRtfVarianty(name);
}

void TKXReporter::Clear() { templates_.Clear(); }

void TKXReporter::SetIdProfilu(std::int32_t id) {
  const TSouborProfilu* soubor = profiles_.GetSouborProfilu();
  if (soubor && soubor->Profily[id]) {
    profiles_.SetIdProfilu(id);
    return;
  }
  ShowMessageBox("Zvolen chybný profil výstupních šablon!\nProfil lze změnit v menu Volby/Nastavení/na kartě Tisk"_cp,
                 "Upozornění!"_cp, MB_OK | MB_ICONWARNING);
  // Id 0 stands for no current profile, so a bad choice also drops the profile that was current
  // before.
  profiles_.SetIdProfilu(0);
}

std::unique_ptr<TMemoryStream> TKXReporter::ProcessTemplates(const char* name) {
  if (busy_) return nullptr;
  // The walk exists before the event runs, so its destructor also runs when the event raises. A
  // call refused as busy does not fire the event.
  TReportWalk walk(*this);
  if (RunStartEvent) RunStartEvent();
  return walk.Run(name);
}
