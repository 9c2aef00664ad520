#pragma once

#include "framework/controls/KXComponent.h"
#include "platform/rtl/text/AnsiString.h"

#include <QObject>
#include <QPixmap>

#include <vector>

// An image list whose current image is the number a data item holds; the grid draws image
// columns with it.
class TKXImageList : public QObject, public TKXComponent {
  Q_OBJECT

 public:
  explicit TKXImageList(QObject* owner = nullptr);

  // Reads the image number at Reference from the owner's data object: -1 without Reference,
  // 0 for an item that is no integer of up to 32 bits or a path that does not resolve.
  virtual void GetData();
  void SetReference(const AnsiString& reference) { Reference = reference; }
  int GetImageIndex() const { return imageIndex_; }

  AnsiString Reference;
  std::vector<QPixmap> Images;

 private:
  int imageIndex_ = -1;
};
