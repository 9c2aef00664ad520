/*
 * Offers online price indicators from a menu: one entry per year opens a web page, and the last
 * one takes a picked price into the unit price edit. The program can supply callbacks for
 * permission, browsing and picking. A callback left empty means, in turn, that use is allowed,
 * that Qt opens the page, or that no price is found.
 */
#include "appraisal/methods/cost/forms/CostIndicatorServices.h"
#include "appraisal/methods/cost/forms/VecnaFrame.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/menus/KXMenuItem.h"
#include "framework/controls/menus/KXPopupMenu.h"
#include "appraisal/document/options/OptionGroups.h"
#include "core/data/KXDataObject.h"
#include "appraisal/methods/cost/choices/CostFrameChoices.h"
#include "appraisal/methods/cost/indicators/CostIndicatorPages.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QDesktopServices>
#include <QUrl>

#include <string>
#include <utility>

namespace {

// A local static is built on first use, so the callbacks can be set even during the start-up of
// other static objects.
CostIndicatorServices& VecnaIndicatorServicesSlot() {
  static CostIndicatorServices services;
  return services;
}

constexpr const char* kVecnaIndicatorCaption = "Upozornění"_cp;
constexpr const char* kVecnaIndicatorHost = "Cenove ukazatele server";

bool VecnaIndicatorServiceFree() {
  const CostIndicatorServices& services = GetCostIndicatorServices();
  return !services.mayUseService || services.mayUseService();
}

// The fallback parses in StrictMode, so a malformed address is not quietly corrected.
bool VecnaOpenIndicatorPage(const std::string& url) {
  const CostIndicatorServices& services = GetCostIndicatorServices();
  if (services.openUrl) return services.openUrl(url);
  return QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
}

}  // namespace

// Replaces the whole set, so a callback left empty here loses its earlier value.
void SetCostIndicatorServices(CostIndicatorServices services) { VecnaIndicatorServicesSlot() = std::move(services); }

const CostIndicatorServices& GetCostIndicatorServices() { return VecnaIndicatorServicesSlot(); }

// The menu is built on the first click and then reused; the frame owns it.
void TFVecnaFrame::THUButtonClick() {
  if (!THUMenu) {
    THUMenu = new TKXPopupMenu(this);
    THUMenu->setObjectName("THUMenu");
    for (int year : kCostIndicatorYears) {
      const std::string caption = "České stavební standardy - online cenové ukazatele pro rok "_cp + std::to_string(year) +
                                  " (bez DPH)";
      auto* item = new TKXMenuItem(AnsiToQString(caption.c_str()), THUMenu);
      item->setObjectName(QString("CSS%1").arg(year));
      // The year is captured by value, as the loop variable is gone by the time of the click.
      connect(item, &QAction::triggered, this, [this, year] { CSSYearClick(year); });
      THUMenu->addAction(item);
    }
    auto* payed = new TKXMenuItem(AnsiToQString("České stavební standardy - RTS"_cp), THUMenu);
    payed->setObjectName("CSSPayed");
    connect(payed, &QAction::triggered, this, [this] { CSSPayedClick(); });
    THUMenu->addAction(payed);
  }
  THUMenu->popup(THUButton->mapToGlobal(QPoint(0, THUButton->height())));
}

void TFVecnaFrame::CSSYearClick(int year) {
  if (!VecnaIndicatorServiceFree()) return;
  TKXDataObject* settings = OptionGroup(ogBrowser);
  // Missing settings count as an empty host. With no address to open, the user gets a message and
  // no page.
  const std::optional<std::string> url =
      CostIndicatorPageUrl(settings ? settings->GetString(kVecnaIndicatorHost).c_str() : "", year);
  if (!url) {
    ShowMessageBox("Adresa stránek cenových ukazatelů není v nastavení programu zadána nebo nezačíná https://."_cp,
                   kVecnaIndicatorCaption, MB_OK | MB_ICONINFORMATION);
    return;
  }
  VecnaOpenIndicatorPage(*url);
}

// Having no picker and picking nothing end in the same message, and the unit price stays as it
// was.
void TFVecnaFrame::CSSPayedClick() {
  if (!VecnaIndicatorServiceFree()) return;
  const CostIndicatorServices& services = GetCostIndicatorServices();
  const std::optional<std::string> price = services.pickIndicator ? services.pickIndicator() : std::nullopt;
  if (!price) {
    ShowMessageBox("Žádná data nenalezena."_cp, kVecnaIndicatorCaption, MB_OK | MB_ICONINFORMATION);
    return;
  }
  const double unitPrice = double(IndicatorUnitPrice(*price));
  // As if typed: the edit's change recalculates.
  JCenaDoubleEdit->SetData(&unitPrice, setStore);
}
