/*
 * Connects the toolbar's zoom box and colour buttons to the editor attached to the host.
 * ConnectZoomAndColourButtons runs first: it fills the box, installs a ZoomBoxInput on it and
 * gives each button a starting image number. That number, kept in the action's data, is the state
 * the button handlers share: the drop-down handler replaces it with the picked one, and the click
 * handler applies it to the text. Each handler asks the host for the editor anew, and nothing is
 * applied when there is none to format.
 */
#include "EditingCommands.h"

#include "IEditingCommandHost.h"

#include "program/mainwindow/commands/ColourButtons.h"
#include "program/mainwindow/commands/ZoomScale.h"
#include "program/mainwindow/dialogs/ColourPicker.h"
#include "program/mainwindow/window/MainWindowEditor.h"
#include "program/mainwindow/window/RichTextFormatting.h"
#include "framework/controls/menus/KXToolBar.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/vcl/LineBoxCapacity.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

// The choices the buttons start with: all lines, a yellow highlight, red letters and a grey
// paragraph.
constexpr int kFirstImages[] = {49, 36, 5, 29};
// Indexed by the ColourButton value. The border button's entry is empty because ButtonPicture
// returns its icon before reading this table.
constexpr const char* kGlyphs[] = {"", "ab", "A", "¶"};

// What the user does in the zoom box: Enter in its text, taken before the box itself sees it,
// and a choice from its list. The box also reports its text as chosen when it merely loses the
// focus with the text of a list entry; only a choice made in the open list counts.
class ZoomBoxInput : public QObject {
 public:
  // The box is the parent and so owns this object. The list's container, the parent of the view,
  // is watched because it is what gets shown when the list opens.
  ZoomBoxInput(QComboBox* box, std::function<void()> onEnter, std::function<void(int)> onChoice)
      : QObject(box), onEnter_(std::move(onEnter)), list_(box->view()->parentWidget()) {
    box->lineEdit()->installEventFilter(this);
    list_->installEventFilter(this);
    connect(box, &QComboBox::activated, this, [this, onChoice = std::move(onChoice)](int position) {
      // The exchange clears the flag as it reads it, so one opening of the list allows one choice;
      // a further report without a new opening is dropped.
      if (std::exchange(listOpened_, false)) onChoice(position);
    });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
        // The line edit's own Show event comes here too; it neither sets the flag nor clears one
        // already set.
        listOpened_ = listOpened_ || watched == list_;
        return false;
      case QEvent::FocusOut:
        // Focus lost to a popup keeps the flag, as the list is itself a popup and its choice is
        // still to come. Any other loss ends the chance of a choice.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) listOpened_ = false;
        return false;
      case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        onEnter_();
        // True stops the event here, so the line edit does not handle Enter a second time.
        return true;
      }
      default: return QObject::eventFilter(watched, event);
    }
  }

 private:
  std::function<void()> onEnter_;
  QObject* list_;
  bool listOpened_ = false;
};

// The button's position in the host's list is its kind, so the order of that list must match
// ColourButton. The button must be in the list: otherwise the result is one past the last
// position.
ColourButton KindOf(const std::vector<QAction*>& buttons, QAction* button) {
  return ColourButton(std::find(buttons.begin(), buttons.end(), button) - buttons.begin());
}

// A colour button shows its letter over a bar in its colour; the border button its lines.
QIcon ButtonPicture(ColourButton kind, int image) {
  if (kind == ColourButton::Borders) return TToolWin::BorderIcon(image);
  // Image numbers run on through the kinds; taking off the kind's first number leaves the swatch:
  // highlight 36 - 30 = 6, letters 5 - 0 = 5, paragraph 29 - 15 = 14.
  static constexpr int kFirstImageOfKind[] = {45, 30, 0, 15};
  QPixmap picture(20, 20);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  QFont font = painter.font();
  font.setBold(true);
  font.setPixelSize(12);
  painter.setFont(font);
  painter.drawText(QRect(0, 0, 20, 15), Qt::AlignCenter, QString::fromUtf8(kGlyphs[int(kind)]));
  painter.fillRect(QRect(2, 15, 16, 4), TToolWin::SwatchColour(image - kFirstImageOfKind[int(kind)]));
  painter.setPen(Qt::darkGray);
  // With a one-pixel pen drawRect covers one pixel more each way than its rectangle, so 15 by 3
  // frames the 16 by 4 bar exactly.
  painter.drawRect(QRect(2, 15, 15, 3));
  return QIcon(picture);
}

}  // namespace

void TEditingCommands::ConnectZoomAndColourButtons() {
  host_.ZoomBox()->clear();
  for (int position = 0; position < kZoomTableSize; ++position)
    host_.ZoomBox()->addItem(AnsiToQString(ZoomEntryText(position)));
  host_.ZoomBox()->setMaxVisibleItems(kZoomTableSize);
  host_.ZoomBox()->setEditable(true);
  KeepWithin(host_.ZoomBox()->lineEdit());
  // List positions are passed on as positions in the zoom table, so typed text must not become an
  // entry.
  host_.ZoomBox()->setInsertPolicy(QComboBox::NoInsert);
  host_.ZoomBox()->setCurrentText("100 %");
  new ZoomBoxInput(
      host_.ZoomBox(), [this] { ComboBox1KeyPress(); }, [this](int position) { ComboBox1Change(position); });

  // The index serves as button position, kind and place in kFirstImages at once, so the host may
  // give at most four buttons.
  for (std::size_t i = 0; i < host_.ColourButtons().size(); ++i) {
    QAction* button = host_.ColourButtons()[i];
    button->setData(kFirstImages[i]);
    button->setIcon(ButtonPicture(ColourButton(i), kFirstImages[i]));
    connect(button, &QAction::triggered, this, [this, button] { ColourButtonClick(button); });
    // The arrow beside the button opens the picker.
    auto* toolButton = qobject_cast<QToolButton*>(host_.ColourBar()->widgetForAction(button));
    // The menu stays empty; it only gives the button its arrow and signals when that is pressed.
    auto* dropDown = new QMenu(toolButton);
    toolButton->setMenu(dropDown);
    toolButton->setPopupMode(QToolButton::MenuButtonPopup);
    connect(dropDown, &QMenu::aboutToShow, this, [this, button, dropDown] {
      // The signal arrives while the menu is still opening. The queued call waits for the event
      // loop, so the menu can be hidden before the modal picker starts.
      QMetaObject::invokeMethod(
          this,
          [this, button, dropDown] {
            dropDown->hide();
            ColourButtonDropDown(button);
          },
          Qt::QueuedConnection);
    });
  }
}

void TEditingCommands::ComboBox1Change(int position) {
  const std::optional<int> zoom = ZoomOfPosition(position);
  TEditorFormatting* editor = EditorFormattingOf(host_.AttachedEditor());
  if (!zoom || !editor) return;
  editor->SetZoom(*zoom);
  if (QWidget* widget = host_.AttachedEditor()->EditorWidget()) widget->setFocus();
}

void TEditingCommands::ComboBox1KeyPress() {
  // Selected before the text is checked, so that an entry that gives no zoom is replaced by the
  // next typing.
  host_.ZoomBox()->lineEdit()->selectAll();
  const std::optional<int> zoom = TypedZoom(QStringToAnsi(host_.ZoomBox()->currentText()));
  TEditorFormatting* editor = EditorFormattingOf(host_.AttachedEditor());
  if (!zoom || !editor) return;
  editor->SetZoom(*zoom);
  if (QWidget* widget = host_.AttachedEditor()->EditorWidget()) widget->setFocus();
}

void TEditingCommands::ColourButtonDropDown(QAction* button) {
  const ColourButton kind = KindOf(host_.ColourButtons(), button);
  TToolWin picker;
  picker.Setup(PickerModeOf(kind), host_.ColourBar()->widgetForAction(button));
  const std::optional<int> image = ImageIndexOfPick(kind, picker.exec());
  // Without a picked image the button keeps its former colour and the text is left alone.
  if (!image) return;
  button->setData(*image);
  button->setIcon(ButtonPicture(kind, *image));
  // The click handler reads the image from the button's data, so the data must be set before this
  // call.
  ColourButtonClick(button);
}

void TEditingCommands::ColourButtonClick(QAction* button) {
  if (TEditorFormatting* editor = EditorFormattingOf(host_.AttachedEditor()))
    ApplyColourButton(KindOf(host_.ColourButtons(), button), button->data().toInt(), *editor);
}
