#pragma once

#include "KXChoiceItem.h"
#include "platform/rtl/text/AnsiText.h"

#include "framework/controls/KXWinControl.h"
#include "platform/rtl/text/AnsiString.h"

#include <QComboBox>

#include <cstdint>
#include <functional>

class QAbstractItemDelegate;
class TCustomImageList;
class TKXComboBox;

// The system combo box inside TKXComboBox; it tells its owner when its list opens and closes.
class TKXComboBox_Internal : public QComboBox {
  Q_OBJECT

 public:
  explicit TKXComboBox_Internal(TKXComboBox* owner);

  void showPopup() override;
  void hidePopup() override;

 private:
  void MarkShownText();

  TKXComboBox* owner_;
};

// The data-bound combo box: its text is bound to a String item (Reference) and the id of its
// selected item to an integer item (ReferenceInt). Its list shows texts, icons or the images
// of an image list; forms fill it after making it. With WriteInEdit the text can be typed.
class TKXComboBox : public TKXWinControl {
  Q_OBJECT

 public:
  static constexpr std::int32_t kTag = 0x3010700;

  enum eType : std::uint8_t { tStrings, tIcons, tImageList };

  using SelectedEvent = std::function<void(TKXComboBox* sender, int curSel)>;
  using ChangeDataEvent = std::function<void(TKXComboBox* sender, const char* value, bool fromLoaded)>;
  using ChangeDataIntEvent = std::function<void(TKXComboBox* sender, std::int32_t value, bool fromLoaded)>;
  using ValidateEvent = std::function<void(TKXComboBox* sender, const char* text, AnsiString& message, bool& result)>;
  using ComboNotifyEvent = std::function<void(TKXComboBox* sender)>;

  explicit TKXComboBox(QWidget* parent = nullptr);

  int AddString(const AnsiString& text);
  // An item whose data is (image index << 16) | the id's low 16 bits.
  int AddItem(AnsiText text, std::uint16_t id, std::uint16_t imageIndex);
  // An item that shows the icon (32 × 32 in the tIcons look).
  int AddIcon(const QIcon& icon, const AnsiString& text);
  // An item that shows the icon read from the file.
  int AddIcon(const QString& fileName, const AnsiString& text);
  // An item that shows the program's icon resource of that number or name.
  int AddIcon(int resourceNumber, const AnsiString& text);
  int AddIconFromResource(const AnsiString& resourceName, const AnsiString& text);
  int GetCurSel() const;
  void SetCurSel(int index);
  int GetCount() const;
  void ResetContent();
  AnsiString GetCurSelText() const;
  void SetDroppedWidth(int pixels);
  int GetDroppedWidth() const;
  // The id of the current item: the low 16 bits of its data.
  std::uint16_t GetSelIndex() const;
  void SetTypeStrings() { SetType(tStrings); }
  void SetTypeIcons() { SetType(tIcons); }
  void SetType(eType type);
  eType GetType() const { return type_; }
  void SetImages(TCustomImageList* images);
  TCustomImageList* Images() const { return images_; }
  void SetWriteInEdit(bool writeInEdit);
  bool GetWriteInEdit() const { return writeInEdit_; }
  void SetSorted(bool sorted);
  // The window text.
  AnsiString GetText() const;
  void SetText(const AnsiString& text);
  QComboBox* Combo() const { return combo_; }

  void GetData() override;
  // Stores the text (the window text when none is given), then the selected item's id.
  bool SetData(const void* value, eSetOperation operation) override;
  void CopyFromPattern(TKXWinControl* pattern, int, bool) override;
  void ResizeControl(int horizontal, int vertical) override;
  void SetEdited() override;
  void SetActive() override;
  void SetInactive() override;
  // Escape belongs to the dropped list: it closes the list and never the window around the box.
  bool OnEscape() override;

  // The edit part's keys, as the edit hands them on; answers whether the edit must not see
  // the key.
  bool EditKeyDown(int key, Qt::KeyboardModifiers modifiers);
  void EditChar(int key, bool shift);
  void ComboEdited();

  int ItemHeight = 16;
  AnsiString ReferenceInt;
  eIntType IntType = itByte;
  bool allowedNaN = false;
  ComboNotifyEvent OnSelChange;
  SelectedEvent OnSelected;
  ComboNotifyEvent OnEnterDown;
  ChangeDataEvent OnChangeData;
  ChangeDataIntEvent OnChangeDataInt;
  ComboNotifyEvent OnDropDown;
  ValidateEvent OnValidate;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void DefaultKeyHandling(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class TKXComboBox_Internal;

  void SetDataInt();
  void DroppedDown();
  void ClosedUp();
  bool FilterEditKey(QKeyEvent* event);
  bool FilterComboKey(QKeyEvent* event);
  bool IsGridFunction() const;
  void ApplyColors(TColor background, TColor text);
  void ApplyLook();

  TKXComboBox_Internal* combo_;
  // The system's drawing of the list, for plain texts, and the drawing of icons and images.
  QAbstractItemDelegate* systemPainter_;
  QAbstractItemDelegate* ownPainter_;
  eType type_ = tStrings;
  TCustomImageList* images_ = nullptr;
  bool writeInEdit_ = false;
  bool passKeyOn_ = false;
  bool focusInside_ = false;
};

// A plain combo box of the dialogs, which tells when a selection ended.
class TKXSimpleComboBox : public QComboBox {
  Q_OBJECT

 public:
  using NotifyEvent = std::function<void(TKXSimpleComboBox* sender)>;

  explicit TKXSimpleComboBox(QWidget* parent = nullptr);

  // Selects the item and reports the change.
  void SelectItem(int index);

  void hidePopup() override;

  NotifyEvent OnChange;
  NotifyEvent OnSelectionEnd;
};
