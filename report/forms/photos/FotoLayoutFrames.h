#pragma once

#include "framework/controls/KXCustomFrame.h"
#include "framework/controls/KXWinControl.h"
#include "platform/image/Picture.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <vector>

class TKXImage;
class TKXStringEdit;
struct TPictureMatrix;

// One picture of a photo page: its number (file "Soubor<n>", caption "Popis<n>") and its
// print area in centimetres.
struct TFotoLayoutSlot {
  int Number;
  int WidthCm;
  int HeightCm;
};
// The pictures of one row, side by side, with their captions in a line under them.
using TFotoLayoutRow = std::vector<TFotoLayoutSlot>;

// A photo page of an attachment over its page record: the title, the pictures and their
// captions. The pictures become JPEG files shrunk to their print areas at the option "DPI"
// and are edited in the photo editor.
class TFFotoLayoutFrame : public TKXMainFrame {
  Q_OBJECT

 public:
  void SetFormMode(std::uint8_t) override {}

  TKXStringEdit* TitleEdit() const { return title_; }
  // The picture and the caption of a number from 1.
  TKXImage* Picture(int number) const;
  TKXStringEdit* Caption(int number) const;
  int PictureCount() const { return int(pictures_.size()); }

  // The events of every picture panel of the page.
  void KXImageConvert(TPicture& picture, AnsiString& newName, TKXImage* sender);
  void ImageEdit(TKXWinControl* sender);
  void KXImage1GetPictureMatrix(TKXImage* sender, TPictureMatrix& matrix);

 protected:
  TFFotoLayoutFrame(QWidget* owner, const char* name, const std::vector<TFotoLayoutRow>& rows, bool scrolls);

 private:
  // Places a row of pictures from the left edge with their captions; answers the next row's top.
  int PlaceRow(QWidget* content, const TFotoLayoutRow& row, int top, int left);

  TKXStringEdit* title_ = nullptr;
  std::vector<TKXImage*> pictures_;
  std::vector<TKXStringEdit*> captions_;
};

// The nine page layouts by their page kind ("Druh podkladu").
class TFFotoLayoutOneFrame : public TFFotoLayoutFrame {
  Q_OBJECT
 public:
  explicit TFFotoLayoutOneFrame(QWidget* owner);
  void KXImage1Convert(TPicture& picture, AnsiString& newName, TKXImage* sender) { KXImageConvert(picture, newName, sender); }
  void KXImage1ImageEdit(TKXWinControl* sender) { ImageEdit(sender); }
};
class TFFotoLayoutTwoFrame : public TFFotoLayoutFrame {
  Q_OBJECT
 public:
  explicit TFFotoLayoutTwoFrame(QWidget* owner);
};
class TFFotoLayoutThreeFrame : public TFFotoLayoutFrame {
  Q_OBJECT
 public:
  explicit TFFotoLayoutThreeFrame(QWidget* owner);
};
class TFFotoLayoutThree3Frame : public TFFotoLayoutFrame {
  Q_OBJECT
 public:
  explicit TFFotoLayoutThree3Frame(QWidget* owner);
};
class TFFotoLayoutFourFrame : public TFFotoLayoutFrame {
  Q_OBJECT
 public:
  explicit TFFotoLayoutFourFrame(QWidget* owner);
};
class TFFotoLayoutFiveFrame : public TFFotoLayoutFrame {
  Q_OBJECT
 public:
  explicit TFFotoLayoutFiveFrame(QWidget* owner);
};
class TFFotoLayoutSixFrame : public TFFotoLayoutFrame {
  Q_OBJECT
 public:
  explicit TFFotoLayoutSixFrame(QWidget* owner);
};
class TFFotoLayoutEightFrame : public TFFotoLayoutFrame {
  Q_OBJECT
 public:
  explicit TFFotoLayoutEightFrame(QWidget* owner);
};
class TFFotoLayoutTextFrame : public TFFotoLayoutFrame {
  Q_OBJECT
 public:
  explicit TFFotoLayoutTextFrame(QWidget* owner);
  void KXImage1Convert(TPicture& picture, AnsiString& newName, TKXImage* sender) { KXImageConvert(picture, newName, sender); }
  void KXImage1ImageEdit(TKXWinControl* sender) { ImageEdit(sender); }
};

// The frame of a photo page kind (1, 2, 3, 5, 6, 7, 8, 9 or 30) made with its owner; null
// for any other kind.
TFFotoLayoutFrame* CreateFotoLayoutFrame(int pageKind, QWidget* owner);
