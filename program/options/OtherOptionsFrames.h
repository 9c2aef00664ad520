#pragma once

#include "program/options/OptionsFrame.h"
#include "platform/image/Picture.h"
#include "platform/rtl/text/AnsiString.h"

class TKXImage;
class TKXPanel;
class TKXStringEdit;
class TKXWinControl;
struct TPictureMatrix;

// The pages whose groups belong to other parts of the program: the internet services
// ("Browser"), the user methodologies ("User metodiky") and the hidden pages of the expert's
// journal and the comparables database. They carry the group's data so that a reset of the
// page works on it.
class TFBrowserOptionsFrame : public TOptionsFrame {
  Q_OBJECT

 public:
  TFBrowserOptionsFrame(QWidget* owner, QWidget* container);
};

// The user-defined methodology's name, the address its appraisals and protocols are mailed
// to, its logo for the title page and the picture of the signature with the stamp (the first
// entry of "Metodiky").
class TFMetodikyOptionsFrame : public TOptionsFrame {
  Q_OBJECT

 public:
  TFMetodikyOptionsFrame(QWidget* owner, QWidget* container);

  // The pictures' events: an inserted picture is kept as JPEG in the quality of the settings,
  // at the resolution of "DPI" of "Program", and edited in the photo editor.
  void KXImage1Convert(TPicture& picture, AnsiString& newName, TKXImage* sender);
  void KXImage1GetPictureMatrix(TKXImage* sender, TPictureMatrix& matrix);
  // The edit may come before the frame took its data; the frame takes it first.
  void KXImage1ImageEdit(TKXWinControl* sender);

  TKXPanel* MainPanel = nullptr;
  TKXPanel* KXPanel1 = nullptr;
  TKXStringEdit* KXStringEdit1 = nullptr;
  TKXStringEdit* KXStringEdit2 = nullptr;
  TKXImage* KXImage1 = nullptr;
  TKXImage* KXImage2 = nullptr;

 private:
  TKXImage* MethodologyPicture(const char* name, const char* reference, const char* caption, int left, int top,
                               int minimumHeight);
};

class TFGroupOptionsFrame : public TOptionsFrame {
  Q_OBJECT

 public:
  TFGroupOptionsFrame(QWidget* owner, QWidget* container, const char* name, const char* dataPath);
};
