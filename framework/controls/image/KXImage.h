#pragma once

#include "framework/controls/panels/KXPanel.h"
#include "platform/image/Picture.h"

#include <array>
#include <functional>
#include <memory>

class QToolButton;
class TKXFile;
class TKXImageAdditional;
class TKXImagePicture;
class TKXPopupMenu;
struct TImageLayout;
struct TPictureMatrix;

// A picture panel bound to a file item of its form's data object: it shows the stored picture
// scaled into its area and offers, through a column of buttons and a context menu, opening,
// pasting, copying, saving, scanning, rotating, framing, editing (by the host) and deleting the
// picture. Every command that changes the picture stores it in the file item at once, reduced
// to the print size, and reports the change to the application.
class TKXImage : public TKXPanel {
  Q_OBJECT

 public:
  // The commands of the buttons and the context menu, in the column's order.
  enum eImageCommand : int { icOpen, icRotateLeft, icRotateRight, icEdit, icPaste, icDelete, icSave, icScan, icBorder, icCopy };
  static constexpr int kButtonCount = 8;

  using ConvertEvent = std::function<void(TPicture& picture, AnsiString& newName, TKXImage* sender)>;
  using GetPictureMatrixEvent = std::function<void(TKXImage* sender, TPictureMatrix& matrix)>;

  explicit TKXImage(QWidget* parent = nullptr);
  ~TKXImage() override;

  void Loaded() override;
  void ResizeControl(int horizontal, int vertical) override;
  // Shows the picture of the file item at Reference.
  void GetData() override;

  // Inserts a picture file: reduced, converted by the host and stored in the file item.
  void LoadFromFile(const AnsiString& fileName);
  // Shows a stored picture without changing the data.
  void LoadFromFile(TKXFile* file);
  // Stores and shows a picture the panel produced; with convert it is first reduced and
  // handed to OnConvert. An empty name keeps the file item's name.
  void UpdateImage(const TPicture& picture, const AnsiString& fileName, bool convert);
  void Clear();
  // The displayed picture (reduced to the picture area).
  const TPicture* GetPicture() const { return &displayed_; }
  // Sizes the panel to the width and height, or higher where its whole column of buttons needs
  // it: a lower panel hides the lower buttons, scanning, deleting and saving among them.
  void ResizeShowingEveryButton(int width, int height);
  int GetPictureWidth() const;
  int GetPictureHeight() const;
  // Places the picture child in an area of that size.
  void ResizeImage(int width, int height);

  // Runs a command of a button or of the context menu.
  void RunCommand(eImageCommand command);

  QToolButton* Button(int index) const { return buttons_[std::size_t(index)]; }
  TKXPopupMenu* ContextMenu() const { return menu_; }
  TKXImagePicture* PictureChild() const { return picture_; }

  // Called by the picture child and the additional settings.
  void PictureClicked();
  void PictureDoubleClicked();
  void ShowButtonsChanged();
  // Whether the drag under way may be dropped here: only a picture child's drag.
  bool AcceptsDrag() const;
  // Drops the drag under way from another panel or its picture: the two file items change
  // places. True when it was taken.
  bool DropCurrentDrag();
  void DragDrop(QWidget* source);

  // The convert and image-edit events every new panel starts with; the program installs the
  // photo editor's at start-up.
  static ConvertEvent DefaultConvert;
  static NotifyEvent DefaultImageEdit;

  std::unique_ptr<TKXImageAdditional> Additional;
  int ResolutionDPI = 0;
  // The print size in centimetres.
  int PictureWidth = 0;
  int PictureHeight = 0;
  ConvertEvent OnConvert;
  GetPictureMatrixEvent OnGetPictureMatrix;
  NotifyEvent OnImageAdd;
  NotifyEvent OnImageDel;
  NotifyEvent OnImageEdit;
  NotifyEvent OnImageScan;
  NotifyEvent OnImageSave;
  NotifyEvent OnImagePaste;
  NotifyEvent OnClick;
  NotifyEvent OnDblClick;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void RunCommandOf(eImageCommand command);
  void MakeButtons();
  void MakeContextMenu();
  TImageLayout Layout() const;
  QRect PictureArea() const;
  // Shows or hides the buttons that follow ShowButtons only when they fit.
  void FitButtons(bool loaded);
  void PlacePicture();

  // The file item at Reference; null without a data object or Reference.
  TKXFile* FileItem() const;
  void ObtainResolution();
  // Reduces the picture to the print size once the resolution is known.
  void ReduceToPrintSize(TPicture& picture);
  // Stores the picture under the name in the file item and reports the change.
  void StoreInItem(const TPicture& picture, const AnsiString& name);
  // Shows a copy of the picture reduced to the picture area.
  void Show(const TPicture& picture);
  void ClearDisplay();
  void DataChanged();

  // The picture the file item holds, in whatever class the program knows; false without one.
  bool ReadItemPicture(TPicture& picture) const;
  void OpenFile();
  void Paste();
  bool PasteClipboardPicture();
  void PasteClipboardFile();
  void CopyToClipboard();
  void Save();
  void Rotate(int degrees);
  void Border();
  void Scan();
  void ScanWithScanner();

  std::array<QToolButton*, kButtonCount> buttons_{};
  TKXPopupMenu* menu_ = nullptr;
  TKXImagePicture* picture_ = nullptr;
  TPicture displayed_;
};
