/*
 * Makes two status bar panels work as layout switches for the attached editor. The installed
 * callbacks pass on the panel's name and a width or click position; the handlers look up the
 * editor afresh at each call and wrap its rich text in a short-lived switch object, so no pointer
 * to an editor is kept between calls.
 */
#include "MMainWindow.h"

#include "LayoutSwitchPictures.h"
#include "MainWindowEditor.h"
#include "RichTextLayoutSwitch.h"
#include "SummaryStatusBar.h"

#include "program/reportoutput/LayoutSwitches.h"
#include "framework/editor/KXRichText.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <optional>

namespace {

bool IsLayoutSwitchPanel(const QString& panel) {
  return panel == QLatin1String(kPageLayoutPanel) || panel == QLatin1String(kDisplayFieldsPanel);
}

}  // namespace

void TFMainWindow::InstallLayoutSwitches() {
  KXStatusBar1->IsOwnerDrawn = IsLayoutSwitchPanel;
  KXStatusBar1->OnDrawPanel = [this](const QString& panel, int width) { return KXStatusBar1DrawPanel(panel, width); };
  KXStatusBar1->OnPanelClick = [this](const QString& panel, int x) { KXStatusBar1MouseDown(panel, x); };
}

std::vector<TStatusPicture> TFMainWindow::KXStatusBar1DrawPanel(const QString& panel, int width) {
  TKXRichText* richText = EditorRichText ? EditorRichText->RichText() : nullptr;
  std::optional<TRichTextLayoutSwitch> switches;
  // Without a rich text this stays empty and a null pointer is passed on; the separate flag still
  // tells whether an editor is attached.
  if (richText) switches.emplace(*richText);
  std::vector<TStatusPicture> pictures;
  for (const TPanelBitmap& bitmap : DrawLayoutPanel(QStringToAnsi(panel), EditorRichText != nullptr,
                                                    switches ? &*switches : nullptr, width))
    pictures.push_back({LayoutSwitchPicture(QString::fromLatin1(bitmap.Resource)), QPoint(bitmap.X, bitmap.Y)});
  return pictures;
}

void TFMainWindow::KXStatusBar1MouseDown(const QString& panel, int x) {
  TKXRichText* richText = EditorRichText ? EditorRichText->RichText() : nullptr;
  if (!richText) return;
  TRichTextLayoutSwitch switches(*richText);
  // The bar is repainted only when the click is reported as having had an effect.
  if (ClickLayoutPanel(QStringToAnsi(panel), &switches, x)) KXStatusBar1->update();
}
