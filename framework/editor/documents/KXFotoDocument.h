#pragma once

#include "framework/document/KXDocument.h"

#include <QImage>

#include <functional>

// A picture document: an image file shown in the photo-editor window.
class TKXFotoDocument : public TKXDocument {
 public:
  static _class_description* class_desc;
  // Registers "TKXFotoDocument" under "TKXDocument".
  static void RegisterClass();

  // Asks for a picture to open (filter, title, folder, default extension); the path chosen
  // or empty. The application may replace the dialog (tests do).
  static std::function<TKXString(const TKXString& filter, const TKXString& title, const TKXString& folder,
                                 const TKXString& defaultExtension)>
      AskPictureFile;

  TKXFotoDocument();
  TKXFotoDocument(const TKXFotoDocument& other) = default;
  ~TKXFotoDocument() override;

  _class_description* _get_class_desc() const override;
  bool IsConsistent(TKXConsistList& list) override;
  // The bitmap as BMP.
  void Write(TStream* stream) override;
  // A picture in any format Qt reads, from the stream's position to its end; EReadError when
  // the bytes are no picture.
  void Read(TStream* stream) override;
  // The file name; an unnamed document asks for a picture and takes its path.
  TKXString GetFileName() override;
  TKXString GetExtension() override;
  TKXString GetFilter() override;
  TKXString GetTitle() override;
  TKXString GetWindowCaption() override;
  TKXForm* CreateDocumentWindow() override;

  const QImage& Bitmap() const { return bitmap_; }
  void SetBitmap(const QImage& bitmap) { bitmap_ = bitmap; }

 private:
  QImage bitmap_;
};

// The open dialog's filter of pictures.
extern const char* const kPictureFilter;
