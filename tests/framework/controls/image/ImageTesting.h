#pragma once

#include "framework/controls/KXForm.h"
#include "framework/controls/image/KXImage.h"
#include "framework/controls/image/KXImageDialogs.h"
#include "core/data/KXDataClass.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXFile.h"
#include "framework/document/KXConfig.h"
#include "MessageSink.h"
#include "platform/image/PictureConversions.h"
#include "platform/image/PictureReader.h"
#include "platform/image/PictureWriter.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/files/Stream.h"
#include "TempDir.h"

#include <QPointer>
#include <QTest>

#include <string>
#include <vector>

// A record with two picture items, as a photo page holds them.
inline DataItem imageRows[] = {
    DataItem{"Foto", dtFile, {}, 0, 0, 1, nullptr},
    DataItem{"Foto2", dtFile, {}, 0, 0, 1, nullptr},
    {},
};
inline TKXDataClass imageClass{"DC_T_UI_IMAGE", 1, imageRows, 0, nullptr, nullptr, false};

// A picture of the size in one colour, with a red top-left corner to follow it when it turns.
inline TPicture Photo(int width, int height, TPictureKind kind = TPictureKind::pkJpeg, QColor colour = QColor(70, 130, 200)) {
  TPicture picture{QImage(width, height, QImage::Format_RGB32), kind};
  picture.Image.fill(colour);
  for (int y = 0; y < height / 4; ++y)
    for (int x = 0; x < width / 4; ++x) picture.Image.setPixel(x, y, qRgb(220, 30, 30));
  return picture;
}

// A pixel of that red corner.
inline bool Reddish(QRgb pixel) { return qRed(pixel) > 150 && qGreen(pixel) < 90; }

inline AnsiString Bytes(const TPicture& picture) { return WritePicture(picture); }

// The bytes and name a file item holds.
inline AnsiString ItemBytes(TKXFile* file) {
  TMemoryStream* content = file->GetFile();
  return content ? content->Bytes() : AnsiString();
}

inline TPicture ItemPicture(TKXFile* file) {
  TPicture picture;
  ReadKnownPicture(ItemBytes(file), picture);
  return picture;
}

inline void PutInItem(TKXFile* file, const AnsiString& name, const AnsiString& bytes) {
  TMemoryStream stream;
  stream.WriteBuffer(bytes.data(), bytes.size());
  file->ChangeName(name);
  file->SetStream(&stream);
}

// A form over such a record with a picture panel bound to "Foto"; records the message boxes
// and every report of changed data, and puts the hooks back when it goes.
class ImageFixture {
 public:
  ImageFixture() : record(&imageClass) {
    // The form reports itself when it becomes active; the panels' reports are what counts.
    Globals->OnDataChanged = [this](QObject* sender) {
      if (sender != form) changes.push_back(sender);
    };
    SetNextFormData(&record, nullptr);
    form = new TKXForm;
    form->resize(560, 320);
    guard_ = form;
    image = new TKXImage(form);
    image->setGeometry(10, 10, 300, 220);
    image->Reference = "Foto";
  }
  ~ImageFixture() {
    delete guard_.data();
    Globals->OnDataChanged = nullptr;
    SetImageFileDialog(nullptr);
    SetScannerChooser(nullptr);
    SetHeicConverter(nullptr);
    SetPictureOpener(nullptr);
  }
  ImageFixture(const ImageFixture&) = delete;
  ImageFixture& operator=(const ImageFixture&) = delete;

  void Show() {
    form->Loaded();
    form->show();
    (void)QTest::qWaitForWindowExposed(form);
  }

  TKXFile* Item(const char* name = "Foto") { return record.GetFile(name); }
  // Writes the file and answers its path as the program holds paths (code page 1250).
  AnsiString WriteFile(const std::string& name, const TPicture& picture) { return WriteBytes(name, Bytes(picture)); }
  AnsiString WriteBytes(const std::string& name, const AnsiString& bytes) { return FromNativePath(dir.Write(name, bytes)); }
  AnsiString PathOf(const std::string& name) const { return FromNativePath(dir.File(name)); }
  // The message boxes shown, as "caption: text".
  std::vector<AnsiString> Boxes() const {
    std::vector<AnsiString> boxes;
    for (const MessageBoxRequest& box : messages.Shown()) boxes.push_back(box.caption + ": " + box.text);
    return boxes;
  }

  TKXDataClassObject record;
  MessageSink messages;
  TempDir dir;
  std::vector<QObject*> changes;
  TKXForm* form = nullptr;
  TKXImage* image = nullptr;

 private:
  QPointer<TKXForm> guard_;
};
