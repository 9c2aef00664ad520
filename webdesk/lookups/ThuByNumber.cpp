#include "platform/rtl/system/LocalLoop.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "webdesk/ExportGuard.h"
#include "webdesk/JsonReader.h"
#include "webdesk/cadastre/CadastreBrowser.h"
#include "webdesk/cadastre/CadastreScripts.h"
#include "webdesk/lookups/CostIndicators.h"

extern "C" {
webdesk_abi::GetThuEx GetThuEx;
}

namespace {

int ThuByNumber(TTHUItem*** out, std::int32_t thuNumber) {
  TCadastreBrowser& form = PrepareCadastreRun();
  form.SetWorkingText(QStringLiteral("Načítají se stránky RTS ..."));
  if (form.NavigateWait(ThuAddress(QString::number(thuNumber)),
                        QStringLiteral("Nepodařilo se načíst stránky pro získání cen THU RTS")) != 0) {
    form.HideForm();
    return -2;
  }
  ProcessEventsLocally();
  ProcessEventsLocally();
  QString result;
  if (form.ExecuteScriptWait(QLatin1String(kThuPanelsScript), result) != 0) {
    form.HideForm();
    return -10;
  }
  if (ElementMissing(result)) {
    ShowMessageBox("Zadaná tada THU se nenalezena."_cp, "Upozornění"_cp, MB_OK | MB_ICONWARNING);
    form.HideForm();
    return 0;
  }
  TipwJSON json;
  const std::vector<TVytezovaneThu> items = ReadThuItems(json, result);
  if (items.empty()) {
    ShowMessageBox("Žádné THU nenalezeno."_cp, "Upozornění"_cp, MB_OK | MB_ICONWARNING);
    form.HideForm();
    return 100;
  }
  *out = HandOverThu(items);
  form.HideForm();
  return std::int32_t(items.size());
}

}  // namespace

// The items of one indicator group, read without the user through the cadastre form. The
// list pointer is set to null first, so that a page of exactly 100 items (answered 100 with a
// list) is told from a page without items (100 without one).
std::int32_t GetThuEx(TTHUItem*** out, std::int32_t thuNumber) {
  if (!out) return -10;
  *out = nullptr;
  return GuardExport(-10, [&] { return ThuByNumber(out, thuNumber); });
}
