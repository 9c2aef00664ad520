#pragma once

#include "framework/controls/KXCustomFrame.h"

#include <cstdint>
#include <functional>
#include <vector>

class TKXImage;

// The page frames of photo and text pages. Each is made with the attachment window as owner
// for the page the window handed to it as the next frame's.

// Makes the page frame of a photo page kind (or of a scanned document); null for another kind.
using TPhotoPageMaker = std::function<QWidget*(std::uint8_t kind, QWidget* owner)>;
// Installs the maker of the photo page layouts (an empty one restores the plain pages) and
// answers the one it replaces; a kind the maker has no layout for gets the plain page.
TPhotoPageMaker SetPhotoPageMaker(TPhotoPageMaker maker);
QWidget* MakePhotoPage(std::uint8_t kind, QWidget* owner);

// The picture panels of a made page, bound to "Soubor1", "Soubor2", ... in that order; a place
// without a panel is null.
std::vector<TKXImage*> PagePicturePanels(QWidget* page);

// A plain photo page: the kind's pictures in two columns, each a picture panel of its file
// item, until the photo page layouts are installed.
class TFAttachmentPhotoPage : public TKXFrame {
  Q_OBJECT

 public:
  TFAttachmentPhotoPage(std::uint8_t kind, QWidget* owner);
};

// A text page: the chapter editor on the page's "Text", filling the page.
class TFAttachmentTextPage : public TKXFrame {
  Q_OBJECT

 public:
  explicit TFAttachmentTextPage(QWidget* owner);

  QWidget* Editor() const { return editor_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* editor_ = nullptr;
};
