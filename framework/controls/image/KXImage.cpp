/*
 * Shows the picture held in a data object's file item and runs the commands that change it.
 * Buttons and menu items both enter through RunCommand. A picture opened by file name is read,
 * reduced to print size, passed to OnConvert, stored in the item and then shown; GetData goes the
 * other way and only shows what the item holds. The shown picture, displayed_, is a separate copy
 * shrunk to the picture area, so its size has no effect on the stored one.
 */
#include "KXImage.h"

#include "KXImageAdditional.h"
#include "KXImageIcons.h"
#include "KXImageLayout.h"
#include "KXImageMessages.h"
#include "KXImagePicture.h"
#include "PictureMatrix.h"

#include "framework/controls/KXDataObjectLookup.h"
#include "framework/controls/images/KXImageList.h"
#include "framework/controls/menus/KXMenuItem.h"
#include "framework/controls/menus/KXPopupMenu.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXFile.h"
#include "core/system/KXPath.h"
#include "framework/document/KXConfig.h"
#include "platform/image/PictureConversions.h"
#include "platform/image/PictureKinds.h"
#include "platform/image/PictureReader.h"
#include "platform/image/PictureTransforms.h"
#include "platform/image/PictureWriter.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QContextMenuEvent>
#include <QToolButton>

#include <algorithm>
#include <exception>

namespace {

// The first kButtonCount entries of the table become the buttons, in table order. FollowsFit
// compares a button's index with icPaste, so a command's place in the table has to agree with its
// enum value.
struct TCommandEntry {
  TKXImage::eImageCommand Command;
  const char* Text;
  int Image;
};

// The column's buttons in order, then the border (menu only).
const TCommandEntry kCommands[] = {
    {TKXImage::icOpen, "Otevřít ze souboru"_cp, iiAdd},   {TKXImage::icRotateLeft, "Otočit vlevo"_cp, iiLeft},
    {TKXImage::icRotateRight, "Otočit vpravo"_cp, iiRight}, {TKXImage::icEdit, "Upravit"_cp, iiEdit},
    {TKXImage::icPaste, "Vložit ze schránky"_cp, iiPaste}, {TKXImage::icDelete, "Odstranit"_cp, iiDelete},
    {TKXImage::icSave, "Uložit do souboru"_cp, iiSave},     {TKXImage::icScan, "Naskenovat"_cp, iiScan},
    {TKXImage::icBorder, "Orámovat"_cp, iiBorder},
};

// The menu's order: open, rotate left, rotate right, edit, paste, border, delete, save, scan.
const TKXImage::eImageCommand kMenuOrder[] = {
    TKXImage::icOpen,  TKXImage::icRotateLeft, TKXImage::icRotateRight, TKXImage::icEdit, TKXImage::icPaste,
    TKXImage::icBorder, TKXImage::icDelete,    TKXImage::icSave,        TKXImage::icScan,
};

// A command without an entry gets the first one, open. Copying has none, which is why
// MakeContextMenu gives it its own text and image.
const TCommandEntry& EntryOf(TKXImage::eImageCommand command) {
  for (const TCommandEntry& entry : kCommands)
    if (entry.Command == command) return entry;
  return kCommands[0];
}

// The buttons that follow ShowButtons only when they fit: paste, delete, save and scan.
bool FollowsFit(int index) { return index >= TKXImage::icPaste; }

}  // namespace

// The constructor takes these as the first OnConvert and OnImageEdit, so they must be set before
// the controls that should use them are made.
TKXImage::ConvertEvent TKXImage::DefaultConvert;
TKXImage::NotifyEvent TKXImage::DefaultImageEdit;

TKXImage::TKXImage(QWidget* parent)
    : TKXPanel(parent), Additional(std::make_unique<TKXImageAdditional>(this)), OnConvert(DefaultConvert),
      OnImageEdit(DefaultImageEdit) {
  NavigationMarks = nmControl;
  Tag = tagButton;
  SetCaption({});
  SetBevelInner(bvLowered);
  SetBevelOuter(bvRaised);
  SetBevelWidth(1);
  SetBorderWidth(1);
  setAcceptDrops(true);
  picture_ = new TKXImagePicture(this);
  MakeButtons();
  MakeContextMenu();
  // FitButtons touches every button, so it has to follow MakeButtons. PlacePicture does nothing
  // yet, as displayed_ is still empty.
  FitButtons(false);
  PlacePicture();
}

TKXImage::~TKXImage() = default;

void TKXImage::MakeButtons() {
  const TImageLayout layout = Layout();
  for (int i = 0; i < kButtonCount; ++i) {
    const TCommandEntry& entry = kCommands[i];
    auto* button = new QToolButton(this);
    button->setGeometry(layout.Button(i));
    button->setIcon(ImageButtonImages()->GetIcon(entry.Image));
    button->setIconSize(QSize(16, 16));
    button->setAutoRaise(false);
    // Clicking a button leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(AnsiToQString(entry.Text));
    // Paste shows no context menu; the other buttons show the panel's.
    button->setContextMenuPolicy(entry.Command == icPaste ? Qt::PreventContextMenu : Qt::CustomContextMenu);
    connect(button, &QToolButton::clicked, this, [this, command = entry.Command] { RunCommand(command); });
    connect(button, &QWidget::customContextMenuRequested, this,
            [this, button](const QPoint& at) { menu_->popup(button->mapToGlobal(at)); });
    buttons_[std::size_t(i)] = button;
  }
}

void TKXImage::MakeContextMenu() {
  menu_ = new TKXPopupMenu(this);
  menu_->Images = ImageButtonImages();
  auto add = [this](eImageCommand command, const char* text, int image) {
    auto* item = new TKXMenuItem(AnsiToQString(text), menu_);
    item->ImageIndex = image;
    item->ShowImageOf(menu_->Images);
    connect(item, &QAction::triggered, this, [this, command] { RunCommand(command); });
    menu_->addAction(item);
  };
  // Texts and images come from the buttons' table, so a menu item and its button cannot differ;
  // only the order is the menu's own.
  for (eImageCommand command : kMenuOrder) add(command, EntryOf(command).Text, EntryOf(command).Image);
  add(icCopy, "Zkopírovat do schránky"_cp, iiCopy);
  menu_->Loaded();
}

// Made afresh at each call, so a change of scale, bevel or border width counts from the next call
// on.
TImageLayout TKXImage::Layout() const {
  return TImageLayout::For(Globals->ScalePercentage, GetBevelWidth(), GetBorderWidth());
}

QRect TKXImage::PictureArea() const { return Layout().PictureArea(size(), Additional->GetShowButtons()); }

// The height is raised to what the full column of buttons needs; the width is taken as given.
void TKXImage::ResizeShowingEveryButton(int width, int height) {
  resize(width, std::max(height, Layout().ColumnHeight(kButtonCount)));
}

int TKXImage::GetPictureWidth() const { return PictureArea().width(); }

int TKXImage::GetPictureHeight() const { return PictureArea().height(); }

// Buttons before paste follow ShowButtons alone, even where they do not fit; paste and the later
// ones must fit as well. The flag chooses between the layout's two rules for fitting, one for a
// control just made and one for a loaded one.
void TKXImage::FitButtons(bool loaded) {
  const TImageLayout layout = Layout();
  const bool show = Additional->GetShowButtons();
  for (int i = 0; i < kButtonCount; ++i) {
    const bool fits = loaded ? layout.FitsWhenLoaded(i, height()) : layout.FitsWhenMade(i, height());
    buttons_[std::size_t(i)]->setVisible(show && (!FollowsFit(i) || fits));
  }
}

void TKXImage::Loaded() {
  SetCaption({});
  TKXPanel::Loaded();
  // The fit is judged again after the base class has loaded, this time by the rule for loaded
  // controls.
  FitButtons(true);
}

void TKXImage::ResizeControl(int horizontal, int vertical) {
  TKXPanel::ResizeControl(horizontal, vertical);
  // PlacePicture returns early without a picture, so the empty picture control gets its new area
  // here.
  picture_->setGeometry(PictureArea());
  PlacePicture();
}

// The picture area depends on whether the buttons show, so the picture is placed again too.
void TKXImage::ShowButtonsChanged() {
  FitButtons(false);
  PlacePicture();
}

void TKXImage::resizeEvent(QResizeEvent* event) {
  TKXPanel::resizeEvent(event);
  PlacePicture();
}

void TKXImage::PlacePicture() {
  const QRect area = PictureArea();
  ResizeImage(area.width(), area.height());
}

// The given size replaces that of the picture area while its corner stays. Without a picture, or
// with a width or height of 0 or less, the old geometry remains.
void TKXImage::ResizeImage(int width, int height) {
  if (displayed_.Empty() || width <= 0 || height <= 0) return;
  const TImageLayout layout = Layout();
  QRect area = PictureArea();
  area.setSize(QSize(width, height));
  picture_->setGeometry(layout.PlacePicture(displayed_.Image.size(), area));
}

void TKXImage::contextMenuEvent(QContextMenuEvent* event) { menu_->popup(event->globalPos()); }

void TKXImage::PictureClicked() {
  if (OnClick) OnClick(this);
}

void TKXImage::PictureDoubleClicked() {
  if (OnDblClick) OnDblClick(this);
}

// Null when there is no data object or no Reference, so callers must check it.
TKXFile* TKXImage::FileItem() const {
  TKXDataObject* data = GetOwnerDataObject(const_cast<TKXImage*>(this));
  if (!data || Reference.empty()) return nullptr;
  return data->GetFile(Reference.c_str());
}

// Calls the overload for a file item, which shows the picture without converting or storing it, so
// reading data does not mark it as changed.
void TKXImage::GetData() {
  TKXDataObject* data = GetOwnerDataObject(this);
  if (!data || Reference.empty()) return;
  LoadFromFile(data->GetFile(Reference.c_str()));
}

// A resolution other than 0 is kept and the handler is not asked again; while it stays 0, each
// call asks anew.
void TKXImage::ObtainResolution() {
  if (ResolutionDPI != 0 || !OnGetPictureMatrix) return;
  TPictureMatrix matrix;
  OnGetPictureMatrix(this, matrix);
  ResolutionDPI = matrix.Resolution;
}

void TKXImage::ReduceToPrintSize(TPicture& picture) {
  ObtainResolution();
  // A 0 in any of the three values means no limit, and the picture keeps its size.
  if (ResolutionDPI != 0 && PictureWidth != 0 && PictureHeight != 0)
    ShrinkPictureToFit(picture, PictureWidth, PictureHeight, ResolutionDPI);
}

void TKXImage::StoreInItem(const TPicture& picture, const AnsiString& name) {
  TKXFile* file = FileItem();
  if (!file) return;
  // The bytes are made before the item is touched, so if writing throws, the old name and content
  // are still there.
  const AnsiString bytes = WritePicture(picture);
  TMemoryStream stream;
  stream.WriteBuffer(bytes.data(), bytes.size());
  file->ChangeName(name);
  file->SetStream(&stream);
  DataChanged();
}

void TKXImage::DataChanged() { CallHook(Globals->OnDataChanged, this); }

// Works on a copy, because the shrinking for the screen must not reach the caller's picture.
// displayed_ has to be set before ResizeImage, which reads its size and returns when it is empty.
void TKXImage::Show(const TPicture& picture) {
  TPicture shown = picture;
  const QRect area = PictureArea();
  ShrinkPictureToFit(shown, area.width(), area.height(), 2.54L);
  displayed_ = std::move(shown);
  picture_->SetImage(displayed_.Image);
  picture_->show();
  ResizeImage(area.width(), area.height());
}

// Empties only the display; the file item keeps its content.
void TKXImage::ClearDisplay() {
  displayed_ = TPicture();
  picture_->SetImage(QImage());
}

// Each step that fails ends the load, most with a message of their own. Up to the storing nothing
// in the data has changed; a failure in Show comes after it, so the item already holds the new
// picture.
void TKXImage::LoadFromFile(const AnsiString& fileName) {
  TPicture holder;
  if (IsHeicName(fileName)) {
    if (!HasHeicConverter()) return ShowImageError("Nepodařilo se načíst obrázek ze souboru"_cp);
    // The converter delivers JPEG bytes, so they are read as that kind whatever the file's name
    // says.
    const TConvertedPicture converted = Heic2JPG(fileName);
    // Without bytes the binding has told the user already; nothing changes.
    if (converted.Jpeg.empty()) return;
    if (!ReadPicture(converted.Jpeg, TPictureKind::pkJpeg, holder))
      return ShowImageError("Nepodařilo se načíst obrázek ze souboru"_cp);
  } else if (!ReadPictureFile(fileName, holder)) {
    return ShowImageError("Nepodařilo se načíst obrázek ze souboru"_cp);
  }
  ReduceToPrintSize(holder);
  AnsiString name = AnsiString(GetName(fileName.c_str()));
  if (OnConvert) {
    try {
      OnConvert(holder, name, this);
    } catch (const std::exception&) {
      return ShowImageError("Chyba při konverzi obrázku"_cp);
    }
  }
  try {
    StoreInItem(holder, name);
  } catch (const std::exception&) {
    return ShowImageError("Chyba při uložení obrázku do dat"_cp);
  }
  try {
    Show(holder);
  } catch (const std::exception&) {
    ShowImageError("Chyba při konverzi obrázku pro zobrazení"_cp);
  }
}

// A null or empty item counts as a deleted picture: OnImageDel is told and the display is cleared
// as well, unlike in Clear, where the handler replaces the clearing.
void TKXImage::LoadFromFile(TKXFile* file) {
  if (!file || file->IsEmpty()) {
    if (OnImageDel) OnImageDel(this);
    ClearDisplay();
    return;
  }
  // The kind is judged by the item's file name, not by its bytes.
  const TPictureKind kind = PictureKindOfName(file->FileName());
  if (kind == TPictureKind::pkNone) return;
  TMemoryStream* content = file->GetFile();
  TPicture picture;
  if (!content || !ReadPicture(content->Memory(), std::size_t(content->GetSize()), kind, picture)) return;
  Show(picture);
}

// An empty fileName keeps the item's present name. Without convert the picture is stored as given,
// neither reduced nor passed to OnConvert. Exceptions are not caught here and reach the caller.
void TKXImage::UpdateImage(const TPicture& picture, const AnsiString& fileName, bool convert) {
  AnsiString name = fileName;
  TKXFile* file = FileItem();
  if (name.empty() && file) name = file->FileName();
  TPicture stored = picture;
  if (convert) {
    ReduceToPrintSize(stored);
    if (OnConvert) OnConvert(stored, name, this);
  }
  StoreInItem(stored, name);
  Show(stored);
}

void TKXImage::Clear() {
  // A handler takes over the whole deletion: neither the display nor the item is touched here.
  if (OnImageDel) return OnImageDel(this);
  ClearDisplay();
  // An item that is already empty is left alone, so clearing twice reports only one change of
  // data.
  if (TKXFile* file = FileItem(); file && !file->IsEmpty()) {
    file->Clear();
    DataChanged();
  }
}

void TKXImage::RunCommand(eImageCommand command) {
  // A picture the program reads but cannot write back (a GIF) stops the command here.
  try {
    RunCommandOf(command);
  } catch (const std::exception&) {
    ShowImageError("Chyba při uložení obrázku do dat"_cp);
  }
}

// Turns are in degrees clockwise, so a turn to the left is 270. Editing without an OnImageEdit
// handler does nothing. Exceptions from any command end in RunCommand.
void TKXImage::RunCommandOf(eImageCommand command) {
  switch (command) {
    case icOpen: return OpenFile();
    case icRotateLeft: return Rotate(270);
    case icRotateRight: return Rotate(90);
    case icEdit:
      if (OnImageEdit) OnImageEdit(this);
      return;
    case icPaste: return Paste();
    case icDelete: return Clear();
    case icSave: return Save();
    case icScan: return Scan();
    case icBorder: return Border();
    case icCopy: return CopyToClipboard();
  }
}
