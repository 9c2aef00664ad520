#pragma once

// What on a page of an appraisal, or in a dialog, opens a window of its own: the push and tool
// buttons, and the button columns of the sheets ("Detail" and the like), which open the line's
// dialog.
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/sheet/GridCell.h"
#include "framework/controls/sheet/GridColumn.h"
#include "framework/controls/sheet/GridLine.h"
#include "framework/controls/sheet/KXSheet.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStringList>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>

#include <string>
#include <vector>

namespace pageopeners {

// The caption a person sees on the button, without its mnemonic.
inline QString CaptionOf(const QWidget& button) {
  QString caption;
  if (const auto* own = dynamic_cast<const TKXButton*>(&button))
    caption = AnsiToQString(own->GetCaption());
  else if (const auto* qt = qobject_cast<const QAbstractButton*>(&button))
    caption = qt->text().isEmpty() ? qt->toolTip() : qt->text();
  return caption.remove(QLatin1Char('&')).trimmed();
}

// Buttons whose press leaves the program's windows for the outside world or takes away what the
// walk goes on to look at: they are not pressed. Each with why.
struct Unpressed {
  const char* caption;
  const char* why;
};
inline const std::vector<Unpressed>& UnpressedButtons() {
  static const std::vector<Unpressed> list = {
      {"Ověřit", "asks the cadastre over the network"},
      {"Nahlížení do KN", "opens the cadastre's web pages"},
      {"Registrace do systému povodňových map", "opens the flood maps' web pages"},
      {"Naskenovat", "looks for the machine's scanners, for seconds"},
      {"Aktualizovat", "asks the filing office over the network"},
      {"Výběr adresáře", "opens the desktop's folder dialog"},
      {"Otevřít ze souboru", "opens the desktop's file dialog"},
      {"Načtení podlaží z CSV souboru", "opens the desktop's file dialog"},
      {"Načíst data lexikonu", "opens the desktop's file dialog"},
  };
  return list;
}

inline bool IsUnpressed(const QString& caption) {
  for (const Unpressed& button : UnpressedButtons())
    if (caption.startsWith(QString::fromUtf8(button.caption), Qt::CaseInsensitive)) return true;
  return false;
}

// Whether the widget belongs to a sheet's line (its cell editors and buttons, which the sheet's
// own button columns stand for) or to the frame of a window of the work space.
inline bool InsideSheetOrFrame(const QWidget& widget, const QWidget& page) {
  for (const QWidget* at = widget.parentWidget(); at && at != &page; at = at->parentWidget())
    if (dynamic_cast<const TKXSheet*>(at) || qobject_cast<const QTabBar*>(at) ||
        qobject_cast<const QMdiSubWindow*>(at))
      return true;
  return false;
}

// The buttons of the page a user can press now, in the order they are laid out in.
inline std::vector<QPointer<QWidget>> PressableButtons(QWidget& page) {
  std::vector<QPointer<QWidget>> buttons;
  for (QWidget* widget : page.findChildren<QWidget*>()) {
    const bool own = dynamic_cast<TKXButton*>(widget) != nullptr;
    if (!own && !qobject_cast<QAbstractButton*>(widget)) continue;
    if (!own && !qobject_cast<QToolButton*>(widget) && !widget->inherits("QPushButton")) continue;
    if (!widget->isVisible() || !widget->isEnabled() || InsideSheetOrFrame(*widget, page)) continue;
    if (IsUnpressed(CaptionOf(*widget))) continue;
    buttons.emplace_back(widget);
  }
  return buttons;
}

// Whether pressing the button of a dialog ends the dialog (its answer buttons, which open nothing
// of their own and would take away the buttons not pressed yet).
inline bool EndsTheDialog(const QWidget& button) {
  for (const QWidget* at = button.parentWidget(); at; at = at->parentWidget())
    if (qobject_cast<const QDialogButtonBox*>(at)) return true;
  static const QStringList answers = {"OK", "Storno", "Zrušit", "Zavřít", "Konec",
                                      "Ano", "Ne", "Tisk", "Cancel", "Close"};
  return answers.contains(CaptionOf(button), Qt::CaseInsensitive);
}

// The buttons of a dialog a user can press now that open something rather than end it.
inline std::vector<QPointer<QWidget>> DialogButtons(QWidget& dialog) {
  std::vector<QPointer<QWidget>> buttons;
  for (const QPointer<QWidget>& button : PressableButtons(dialog))
    if (!EndsTheDialog(*button)) buttons.push_back(button);
  return buttons;
}

inline void Press(QWidget& button) {
  if (auto* own = dynamic_cast<TKXButton*>(&button))
    own->Click();
  else if (auto* qt = qobject_cast<QAbstractButton*>(&button))
    qt->click();
}

// The sheet's button columns a user can press on its first line.
inline std::vector<int> ButtonColumns(const TKXSheet& sheet) {
  std::vector<int> columns;
  const TGridLine* line = sheet.GetLine(0);
  if (!line || line->IsExtraLine()) return columns;
  for (int col = 0; col < sheet.Columns.Count() && col < line->CellCount(); ++col) {
    const TGridColumn& column = *sheet.Columns.GetItem(col);
    const TGridCell& cell = *line->Cell(col);
    if (!column.GetVisible() || column.GetColumnType() != gctButton || cell.EnabledState == ecHidden ||
        cell.EnabledState == ecDisabled)
      continue;
    AnsiString caption = column.StaticText;
    if (sheet.OnButtonTextChanged) sheet.OnButtonTextChanged(const_cast<TKXSheet*>(&sheet), col, 0, caption);
    if (!IsUnpressed(AnsiToQString(caption)))
      columns.push_back(col);
  }
  return columns;
}

}  // namespace pageopeners
