/*
 * Wraps a Qt combo box in a library control that loads its text from a data object and stores the
 * text and the selected id back. Keys and focus changes of the inner box and its edit part arrive
 * in eventFilter, which sends keys to FilterEditKey or FilterComboKey depending on writeInEdit_
 * and stores an edited value through SetData once focus has really left. The inner box reports the
 * opening and closing of its list to the owner. SetType and SetImages both end in ApplyLook, which
 * sets icon size, item images and painter together. The simple combo box at the end has no data
 * binding and only reports picks and the closing of its list.
 */
#include "KXComboBox.h"
#include "KXComboBoxPainter.h"

#include "framework/controls/KXDataObjectLookup.h"
#include "framework/controls/KXLibraryEvents.h"
#include "framework/controls/KXQtColor.h"
#include "framework/controls/images/KXImageList.h"
#include "core/data/KXDataObject.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/vcl/LineBoxCapacity.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

constexpr int kDataRole = Qt::UserRole;

}  // namespace

TKXComboBox_Internal::TKXComboBox_Internal(TKXComboBox* owner) : QComboBox(owner), owner_(owner) {}

void TKXComboBox_Internal::showPopup() {
  // The owner hears of it first, so items that an OnDropDown handler adds are already there when
  // the list opens. The marking comes last because Qt's showPopup selects the box's current item
  // in the list.
  owner_->DroppedDown();
  QComboBox::showPopup();
  if (isEditable()) MarkShownText();
}

// A text loaded or typed into the edit part leaves the list's current item where it was: the
// open list marks the item of the text shown instead, or none when no item has that text, so
// that the keys go on from the value the user sees.
void TKXComboBox_Internal::MarkShownText() {
  const int shown = findText(currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
  QItemSelectionModel* marks = view()->selectionModel();
  if (shown < 0) {
    marks->clear();
    return;
  }
  const QModelIndex item = model()->index(shown, modelColumn(), rootModelIndex());
  marks->setCurrentIndex(item, QItemSelectionModel::ClearAndSelect);
  view()->scrollTo(item);
}

void TKXComboBox_Internal::hidePopup() {
  QComboBox::hidePopup();
  owner_->ClosedUp();
}

TKXComboBox::TKXComboBox(QWidget* parent) : TKXWinControl(parent), combo_(new TKXComboBox_Internal(this)) {
  NavigationMarks = nmControl;
  Tag = kTag;
  resize(100, 20);
  combo_->setGeometry(rect());
  combo_->installEventFilter(this);
  // The original delegate has to be taken before ApplyLook can put ownPainter_ in its place,
  // otherwise the plain look could not be restored.
  systemPainter_ = combo_->itemDelegate();
  ownPainter_ = new TKXComboBoxPainter(this);
  // Focus given to this control lands in the inner box, where the event filter sees it.
  setFocusProxy(combo_);
  SetColor(0xFFFFFF);
  // Qt emits this signal for changes made by code as well, so OnSelChange also fires for SetCurSel
  // and for a SetText that selects another item.
  connect(combo_, &QComboBox::currentIndexChanged, this, [this] {
    if (OnSelChange) OnSelChange(this);
  });
  ApplyLook();
}

void TKXComboBox::resizeEvent(QResizeEvent* event) {
  TKXWinControl::resizeEvent(event);
  combo_->setGeometry(rect());
}

// In a sorted box the item goes before the first one that compares greater in the user's locale,
// and after equal ones: "B" added to "A", "B", "C" gets index 2. This relies on the items already
// being in order. The returned index is valid only until the next insertion or removal before it.
int TKXComboBox::AddString(const AnsiString& text) {
  const QString shown = AnsiToQString(text);
  int index = combo_->count();
  if (combo_->property("kxSorted").toBool()) {
    index = 0;
    while (index < combo_->count() && QString::localeAwareCompare(combo_->itemText(index), shown) <= 0) ++index;
  }
  // The data starts as 0, which reads as id 0 and image 0 until AddItem replaces it.
  combo_->insertItem(index, shown, QVariant(std::uint32_t(0)));
  return index;
}

int TKXComboBox::AddItem(AnsiText text, std::uint16_t id, std::uint16_t imageIndex) {
  const int index = AddString(text);
  // Image 3 with id 5 gives 0x00030005; GetSelIndex takes the 5 from the low half and ApplyLook
  // the 3 from the high half.
  combo_->setItemData(index, QVariant(std::uint32_t(imageIndex) << 16 | id), kDataRole);
  if (type_ == tImageList && images_) combo_->setItemIcon(index, images_->GetIcon(imageIndex));
  return index;
}

int TKXComboBox::AddIcon(const QIcon& icon, const AnsiString& text) {
  const int index = AddString(text);
  combo_->setItemIcon(index, icon);
  return index;
}

int TKXComboBox::AddIcon(const QString& fileName, const AnsiString& text) {
  // The picture is read at up to 32 × 32 pixels and wrapped in a new icon, so the item keeps that
  // one size however many the file holds.
  return AddIcon(QIcon(QIcon(fileName).pixmap(32, 32)), text);
}

// The resources live where the list box finds them.
int TKXComboBox::AddIcon(int resourceNumber, const AnsiString& text) {
  return AddIcon(QStringLiteral(":/icons/%1").arg(resourceNumber), text);
}

int TKXComboBox::AddIconFromResource(const AnsiString& resourceName, const AnsiString& text) {
  return AddIcon(QStringLiteral(":/icons/") + AnsiToQString(resourceName), text);
}

int TKXComboBox::GetCurSel() const { return combo_->currentIndex(); }
void TKXComboBox::SetCurSel(int index) { combo_->setCurrentIndex(index); }
int TKXComboBox::GetCount() const { return combo_->count(); }
void TKXComboBox::ResetContent() { combo_->clear(); }
AnsiString TKXComboBox::GetCurSelText() const {
  return combo_->currentIndex() < 0 ? AnsiString() : QStringToAnsi(combo_->itemText(combo_->currentIndex()));
}
void TKXComboBox::SetDroppedWidth(int pixels) { combo_->view()->setMinimumWidth(pixels); }
int TKXComboBox::GetDroppedWidth() const { return combo_->view()->minimumWidth(); }

std::uint16_t TKXComboBox::GetSelIndex() const {
  const int index = combo_->currentIndex();
  // With nothing selected the answer is 65535, which cannot be told from an item added with that
  // id.
  const std::uint32_t data = index < 0 ? 0xFFFFFFFFu : combo_->itemData(index, kDataRole).toUInt();
  return std::uint16_t(data & 0xFFFF);
}

void TKXComboBox::SetType(eType type) {
  type_ = type;
  ApplyLook();
}

void TKXComboBox::SetImages(TCustomImageList* images) {
  images_ = images;
  ApplyLook();
}

// Icons are shown at their look's size; the image-list look takes each item's image.
void TKXComboBox::ApplyLook() {
  switch (type_) {
    // The items keep their icons; the zero size only hides them until another look is set.
    case tStrings: combo_->setIconSize(QSize(0, 0)); break;
    case tIcons: combo_->setIconSize(QSize(32, 32)); break;
    case tImageList:
      combo_->setIconSize(images_ ? QSize(images_->Width, images_->Height) : QSize(16, 16));
      // Items added before the look or the images were set have no image yet, so they all get
      // theirs here. An item whose data is still 0 takes image 0.
      for (int i = 0; images_ && i < combo_->count(); ++i) {
        combo_->setItemIcon(i, images_->GetIcon(int(combo_->itemData(i, kDataRole).toUInt() >> 16)));
      }
      break;
  }
  // The combo box keeps both painters, it owns neither.
  combo_->setItemDelegate(type_ == tStrings ? systemPainter_ : ownPainter_);
  combo_->update();
}

// Qt makes the edit part when the box becomes editable and deletes it when it stops being so,
// which is why the limits and the event filter are set up here each time and not in the
// constructor.
void TKXComboBox::SetWriteInEdit(bool writeInEdit) {
  writeInEdit_ = writeInEdit;
  combo_->setEditable(writeInEdit);
  if (QLineEdit* edit = combo_->lineEdit()) {
    // Its text goes into a text item, which holds more than the window: the box keeps what the
    // window holds, on one line.
    KeepWithin(edit)->SetOneLine(true);
    edit->installEventFilter(this);
    // By default Qt adds a typed text to the list on Enter; here the list keeps only the items put
    // in by the program.
    combo_->setInsertPolicy(QComboBox::NoInsert);
  }
}

// Only AddString reads this property. Items already in the list are not reordered, so it should be
// set before filling.
void TKXComboBox::SetSorted(bool sorted) { combo_->setProperty("kxSorted", sorted); }

AnsiString TKXComboBox::GetText() const { return QStringToAnsi(combo_->currentText()); }

void TKXComboBox::SetText(const AnsiString& text) {
  if (writeInEdit_) {
    combo_->setEditText(AnsiToQString(text));
  } else {
    // A text that no item has gives -1 and so clears the selection. The comparison is exact and
    // case-sensitive.
    combo_->setCurrentIndex(combo_->findText(AnsiToQString(text)));
  }
}

void TKXComboBox::GetData() {
  TKXDataObject* data = GetOwnerDataObject(this);
  // Without a reference or a data object the box keeps what it shows.
  if (Reference.empty() || !data) return;
  SetText(AnsiString(data->GetString(Reference.c_str()).c_str()));
}

bool TKXComboBox::IsGridFunction() const { return ControlFunction == cfGridPattern || ControlFunction == cfGridControl; }

// Passing null stores the shown text; otherwise the value must be a zero-terminated string. False
// is returned only when OnValidate rejects the text, and then neither the text nor the id is
// written. A box without a Reference still goes on to SetDataInt and answers true.
bool TKXComboBox::SetData(const void* value, eSetOperation) {
  TKXDataObject* data = GetOwnerDataObject(this);
  if (!Reference.empty() && data) {
    const AnsiString text = value ? AnsiString(static_cast<const char*>(value)) : GetText();
    if (OnValidate) {
      AnsiString message;
      bool result = true;
      OnValidate(this, text.c_str(), message, result);
      if (!result) {
        ShowMessageBox(message, AnsiString(), MB_OK | MB_ICONWARNING | MB_TASKMODAL);
        return false;
      }
    }
    // A choice stored again as it stands changes nothing, and nobody hears of it.
    const bool changed = AnsiString(data->GetString(Reference.c_str())) != text;
    data->SetString(Reference.c_str(), TKXString(text));
    if (changed && !IsGridFunction()) {
      // The handler gets at most the first 99 characters.
      if (OnChangeData) OnChangeData(this, GetText().substr(0, 99).c_str(), false);
      CallHook(Globals->OnDataChanged, this);
    }
  }
  SetDataInt();
  return true;
}

// Without a selected item the id is 65535, the low bits of the -1 an unselected list answers;
// the item's type keeps what fits of it.
void TKXComboBox::SetDataInt() {
  TKXDataObject* data = GetOwnerDataObject(this);
  if (ReferenceInt.empty() || !data) return;
  const std::int32_t id = GetSelIndex();
  // The id is written whether or not the text changed, and OnChangeDataInt then fires each time.
  // GetData in between brings the shown text back in line with the text item.
  WriteIntItem(data, ReferenceInt.c_str(), IntType, id);
  GetData();
  if (OnChangeDataInt) OnChangeDataInt(this, id, false);
}

// A pattern of another class passes on only what the base copies. The items stay behind, and of
// the handlers declared in this class only OnDropDown is taken over.
void TKXComboBox::CopyFromPattern(TKXWinControl* pattern, int a, bool b) {
  TKXWinControl::CopyFromPattern(pattern, a, b);
  auto* combo = dynamic_cast<TKXComboBox*>(pattern);
  if (!combo) return;
  SetSorted(combo->combo_->property("kxSorted").toBool());
  SetWriteInEdit(combo->writeInEdit_);
  // The images are assigned directly because SetType below runs ApplyLook, which then finds them
  // in place.
  images_ = combo->images_;
  ItemHeight = combo->ItemHeight;
  IntType = combo->IntType;
  SetType(combo->type_);
  ReferenceInt = combo->ReferenceInt;
  OnDropDown = combo->OnDropDown;
}

void TKXComboBox::ResizeControl(int horizontal, int vertical) {
  TKXWinControl::ResizeControl(horizontal, vertical);
  SetDroppedWidth(GetCount() * height());
}

void TKXComboBox::ApplyColors(TColor background, TColor text) {
  QPalette p = combo_->palette();
  // The roles are set together because an editable and a fixed box may be painted from different
  // ones. The Text colour also serves TKXComboBoxPainter for the unselected rows of the icon look.
  for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button}) p.setColor(role, ToQColor(background));
  for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) p.setColor(role, ToQColor(text));
  combo_->setPalette(p);
}

void TKXComboBox::SetActive() {
  TKXWinControl::SetActive();
  if (QLineEdit* edit = combo_->lineEdit()) edit->selectAll();
  ApplyColors(Globals->ActiveBackground, Globals->ActiveText);
}

void TKXComboBox::SetEdited() {
  TKXWinControl::SetEdited();
  ApplyColors(Globals->EditedBackground, Globals->EditedText);
}

void TKXComboBox::SetInactive() {
  TKXWinControl::SetInactive();
  ApplyColors(GetColor(), Globals->InactiveText);
}

bool TKXComboBox::OnEscape() {
  if (combo_->view()->isVisible()) combo_->hidePopup();
  // False makes FilterEditKey swallow the key, even when no list was open.
  return false;
}

void TKXComboBox::ComboEdited() {
  // SetEdited runs only on the first change, so typing on does not repeat the recolouring.
  if (GetMStatus() != stEdited) SetEdited();
}

void TKXComboBox::EditChar(int key, bool shift) {
  if (key != Qt::Key_Tab) return;
  if (shift) {
    OnShiftVK_TAB();
  } else {
    OnVK_TAB();
  }
}

// The status and the list's visibility are read once at the start, so the branches decide by the
// state before the key, even after SetEdited has changed it. True keeps the key from the edit.
bool TKXComboBox::EditKeyDown(int key, Qt::KeyboardModifiers modifiers) {
  QLineEdit* edit = combo_->lineEdit();
  const bool edited = GetMStatus() == stEdited;
  const bool open = combo_->view()->isVisible();
  const auto closeList = [this, open] {
    if (open) combo_->hidePopup();
  };
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!edited) SetEdited();
      if (open) {
        combo_->hidePopup();
      } else {
        combo_->showPopup();
      }
      return false;
    case Qt::Key_Home:
    case Qt::Key_End:
      if (!edited) SetEdited();
      return false;
    case Qt::Key_Left:
      // An unedited box is left at once. In an edited one the arrow moves the cursor until it
      // stands at the edge with nothing selected: in "abc" Left leaves from position 0 only, and
      // Right from position 3 only.
      if (!edited || (edit && edit->cursorPosition() == 0 && !edit->hasSelectedText())) {
        closeList();
        OnVK_LEFT();
      }
      return false;
    case Qt::Key_Right:
      if (!edited || (edit && edit->cursorPosition() == edit->text().size() && !edit->hasSelectedText())) {
        closeList();
        OnVK_RIGHT();
      }
      return false;
    case Qt::Key_Up:
    case Qt::Key_Down:
      // An open list needs the arrows to move its mark. With the list closed they go to the
      // neighbouring controls, and true stops the combo box from changing its selection as well.
      if (open) return false;
      if (key == Qt::Key_Up) {
        OnVK_UP();
      } else {
        OnVK_DOWN();
      }
      return true;
    case Qt::Key_Delete:
      // Ctrl+Delete asks the master to delete the line instead of starting an edit of this box.
      if ((modifiers & Qt::ControlModifier) && ControlMaster) {
        closeList();
        PostLibraryMessage(ControlMaster, WM_GRID_COMMAND, gcDeleteLine);
      } else if (!edited) {
        SetEdited();
      }
      return false;
    default: return false;
  }
}

bool TKXComboBox::FilterEditKey(QKeyEvent* event) {
  const int key = event->key();
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // The answer is ignored because Enter is always kept from the edit; EditKeyDown has opened
      // or closed the list by then.
      EditKeyDown(key, event->modifiers());
      EditChar(key, shift);
      return true;
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Delete:
      EditKeyDown(key, event->modifiers());
      return false;
    case Qt::Key_Up:
    case Qt::Key_Down: return EditKeyDown(key, event->modifiers());
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      // Qt delivers Shift+Tab as Key_Backtab, so both forms are reduced to Tab with a shift flag.
      EditChar(Qt::Key_Tab, shift || key == Qt::Key_Backtab);
      return true;
    case Qt::Key_Escape: return !OnEscape();
    default:
      // The first printable character marks the box as edited before the edit inserts it; false
      // then lets the character through.
      if (!event->text().isEmpty() && event->text().at(0).isPrint()) ComboEdited();
      return false;
  }
}

bool TKXComboBox::FilterComboKey(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // OnEnterDown is called only when OnSelected is not set, and it uses up the key. With OnSelected
  // set, Enter reports the selection and then goes on through the normal key handling.
  if (enter && !OnSelected && OnEnterDown) {
    OnEnterDown(this);
    return true;
  }
  if (enter && OnSelected) OnSelected(this, GetCurSel());
  // The flag must be cleared first: DefaultKeyHandling sets it if keyPressEvent leaves the key to
  // the box, and only then does the inner combo box receive it.
  passKeyOn_ = false;
  keyPressEvent(event);
  return !passKeyOn_;
}

void TKXComboBox::DefaultKeyHandling(QKeyEvent*) { passKeyOn_ = true; }

bool TKXComboBox::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      return writeInEdit_ ? FilterEditKey(key) : FilterComboKey(key);
    }
    case QEvent::FocusIn:
      // The filter sees focus events of both the box and its edit part; the flag makes SetActive
      // run once per visit and not at each move inside.
      if (!focusInside_) {
        focusInside_ = true;
        SetActive();
      }
      break;
    case QEvent::FocusOut: {
      // Moving between the box, its edit part and its list is no leaving.
      const QWidget* next = QApplication::focusWidget();
      if ((next && isAncestorOf(next)) || combo_->view()->isVisible()) break;
      focusInside_ = false;
      // Null makes SetData take the shown text. An unedited box is left without writing anything.
      if (GetMStatus() == stEdited) SetData(nullptr, setStore);
      break;
    }
    default: break;
  }
  return TKXWinControl::eventFilter(watched, event);
}

void TKXComboBox::DroppedDown() {
  if (OnDropDown) OnDropDown(this);
}

void TKXComboBox::ClosedUp() {
  if (ControlMaster) PostLibraryMessage(ControlMaster, WM_GRID_COMMAND, 7);
}

TKXSimpleComboBox::TKXSimpleComboBox(QWidget* parent) : QComboBox(parent) {
  // Only the user's pick reports a change; the dialogs fill and preset their boxes silently.
  connect(this, &QComboBox::activated, this, [this] {
    if (OnChange) OnChange(this);
  });
}

void TKXSimpleComboBox::SelectItem(int index) {
  // setCurrentIndex does not emit activated, so OnChange is called by hand. It is called even when
  // the item was already selected.
  setCurrentIndex(index);
  if (OnChange) OnChange(this);
}

void TKXSimpleComboBox::hidePopup() {
  QComboBox::hidePopup();
  // This runs after every hiding of the list, also when the user closed it without picking
  // anything.
  if (OnSelectionEnd) OnSelectionEnd(this);
}
