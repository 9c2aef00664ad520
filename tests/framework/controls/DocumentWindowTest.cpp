/*
 * Follows a document and its window from opening to deletion, using a photo document that counts
 * its living instances. The application status recognises the file by its content, creates the
 * registered document class and shows the window which that document makes. When the window goes,
 * by closing or by plain deletion, the document goes with it. One test also draws the window into
 * a picture and checks its pixels.
 */
#include "ControlTesting.h"

#include "framework/controls/KXForm.h"
#include "framework/controls/KXWindowedAppStatus.h"
#include "core/data/KXEmptyValues.h"
#include "framework/document/DocumentContent.h"
#include "framework/document/KXAppStatus.h"
#include "framework/document/KXDocument.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include "MessageSink.h"
#include "TempDir.h"
#include "Shots.h"

#include <QCoreApplication>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPointer>

#include <gtest/gtest.h>

#include <string>

namespace {

// The window of a photo document: its caption and one control.
class PhotoWindow : public TKXForm {
 public:
  PhotoWindow() {
    resize(260, 90);
    label = new TTextControl(this);
    label->setGeometry(10, 10, 240, 24);
    second = new TTextControl(this);
    second->setGeometry(10, 50, 120, 24);
    Loaded();
    // The texts are set after Loaded because these controls have no Reference, and a GetData
    // during loading would blank them.
    label->text = "Fotografie domu"_cp;
    second->text = "Zahrada"_cp;
  }
  TTextControl* label;
  TTextControl* second;
};

// Reading and writing do nothing, so a test file needs only enough bytes to be recognised. The
// constructor and destructor keep the count in alive, by which the tests see when a document is
// deleted.
class TPhotoDocument : public TKXDocument {
 public:
  static inline _class_description* class_desc = nullptr;
  static inline int alive = 0;
  // Must run before a file is opened, since the factory given here is what lets the library create
  // this class by name.
  static void RegisterClass() {
    class_desc = TKXClass::RegistryClass("TKXFotoDocument", "TKXDocument", []() -> TKXBasic* { return new TPhotoDocument; },
                                         nullptr);
  }
  TPhotoDocument() { ++alive; }
  ~TPhotoDocument() override { --alive; }
  _class_description* _get_class_desc() const override { return class_desc; }
  void Write(TStream*) override {}
  void Read(TStream*) override {}
  TKXForm* CreateDocumentWindow() override { return new PhotoWindow; }
};

TEST(DocumentWindowTest, ADocumentOpensByContentWithItsWindowAndIsRemembered) {
  TPhotoDocument::RegisterClass();
  RecogniseDocumentsBy(dkPhoto, [](std::string_view head) { return head.starts_with("\x89PNG"); });
  TempDir dir;
  MessageSink messages;
  TKXWindowedAppStatus status;
  // The name ends in JPG but the bytes are a PNG signature, so opening it as a photo rests on the
  // content and not on the extension.
  const std::string path = dir.Write("zahrada.JPG", "\x89PNG\r\n\x1A\n");
  status.OpenDocument(path.c_str(), kEmptyDword);

  ASSERT_EQ(status.DocumentCount(), 1);
  TKXDocument* document = status.GetDocument(0);
  // A QPointer turns null when the window is deleted, so it can still be tested after the close.
  QPointer<TKXForm> window = document->GetWindow();
  ASSERT_FALSE(window.isNull());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), QString::fromStdString(path)) << "the caption is the file name";
  EXPECT_EQ(status.GetActiveDocument(), document);
  EXPECT_EQ(status.MRUItems().front(), path.c_str());
  // The list already holds the path at its front, yet GetMRUItem returns an empty string while the
  // file is open. After the close below, the same call returns the path.
  EXPECT_EQ(status.GetMRUItem(0), TKXString()) << "an open file is not offered";

  status.OpenDocument(path.c_str(), kEmptyDword);
  EXPECT_EQ(status.DocumentCount(), 1) << "an open file is only brought forward";
  EXPECT_EQ(messages.Shown().size(), 1u);

  window->close();
  // The closed window is deleted through a posted event. No event loop runs here, so the deletion
  // has to be delivered by hand before the checks.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(status.DocumentCount(), 0);
  EXPECT_EQ(TPhotoDocument::alive, 0);
  EXPECT_EQ(status.GetMRUItem(0), path.c_str());
}

TEST(DocumentWindowTest, AFormsPictureShowsItsControls) {
  PhotoWindow form;
  form.show();
  const QImage picture = form.grab().toImage();
  SaveShot(picture, "taxaro_photo_window.png");
  const QRect label = form.label->geometry();
  // The label covers x 10 to 249 and y 10 to 33, so this samples (254, 41): inside the 260 by 90
  // form, but outside both controls.
  const QColor background = picture.pixelColor(label.right() + 5, label.bottom() + 8);
  EXPECT_NE(picture.pixelColor(label.topLeft()), background) << "the control's frame";
  int dark = 0;
  // The two pixels left out on each side keep the black frame out of the count, so the dark pixels
  // can only come from the text.
  for (int x = label.left() + 2; x < label.right() - 2; ++x) {
    for (int y = label.top() + 2; y < label.bottom() - 2; ++y) dark += picture.pixelColor(x, y).lightness() < 100;
  }
  EXPECT_GT(dark, 30) << "the control's text";
}

// A box that notes, as it loses the focus (when it would store its entry), how many documents
// still live.
class FocusLossProbe : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  // Static, so it can be read after the window has deleted the box. The value -1 means that no
  // loss of focus was seen, as no count of documents can be negative.
  static inline int documentsAtLoss = -1;

 protected:
  void focusOutEvent(QFocusEvent* event) override {
    documentsAtLoss = TPhotoDocument::alive;
    QLineEdit::focusOutEvent(event);
  }
};

// A document window deleted by its owner, never closed, takes the focus from its controls before
// it unregisters and so deletes its document: what a control stores goes into a live document.
TEST(DocumentWindowTest, AWindowDeletedByItsOwnerLetsItsControlsGoBeforeItsDocument) {
  TKXWindowedAppStatus status;
  // The count is taken relative to this value, so documents left from elsewhere would not upset
  // the test.
  const int before = TPhotoDocument::alive;
  auto* document = new TPhotoDocument;
  auto* window = new PhotoWindow;
  auto* box = new FocusLossProbe(window);
  box->setGeometry(10, 50, 120, 24);
  status.InsertDocWnd(window, document);
  window->show();
  window->activateWindow();
  // A widget holds the application's focus only while its window is active; without that the
  // deletion would cause no loss of focus to observe.
  QApplication::setActiveWindow(window);
  box->setFocus(Qt::MouseFocusReason);
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), box);
  // Reset last, so that a loss of focus during the setup is not taken for the one that the
  // deletion causes.
  FocusLossProbe::documentsAtLoss = -1;

  delete window;

  // Had the document gone first, the probe would have noted only the starting count; had the focus
  // never left, it would still hold -1.
  EXPECT_EQ(FocusLossProbe::documentsAtLoss, before + 1) << "the focus left while the document lived";
  EXPECT_EQ(TPhotoDocument::alive, before) << "the document went with its window";
  EXPECT_EQ(status.DocumentCount(), 0);
}

}  // namespace
