#pragma once

#include "platform/image/PdfPages.h"

#include <QDialog>
#include <QScrollArea>

#include <vector>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QSplitter;
class QWidget;

// The page view of the picker: the selected page shrunk or stretched to fit the view; the
// wheel scrolls, and with Ctrl (or another modifier) held it zooms.
class TPdfPageView : public QScrollArea {
  Q_OBJECT

 public:
  explicit TPdfPageView(QWidget* parent);

  void ShowPage(const QImage& page);
  double Zoom() const { return zoom_; }

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Fit();

  QLabel* picture_ = nullptr;
  QImage page_;
  // 1 fits the page to the view.
  double zoom_ = 1;
};

// The PDF page picker: the pages as thumbnails with check boxes on the left, the selected page
// on the right, and the button that converts the checked pages.
class TPDFViewer : public QDialog {
  Q_OBJECT

 public:
  TPDFViewer();
  ~TPDFViewer() override;

  // Forgets the document and its pages.
  void Clear();
  // Reads the document and lists its pages, every one checked; a file that cannot be read
  // gives no pages.
  void LoadPdf(const QString& path);
  // Shown modally, within the screen's work area: true when the checked pages are to be
  // converted.
  bool Pick();

  int PageCount() const;
  // The checked pages in page order (indices from 0).
  std::vector<int> CheckedPages() const;
  const TPdfPages& Pages() const { return pages_; }

  void MISelectAllClick();
  void MIDeselectAllClick();
  void SpeedButton1Click();

  QWidget* Panel1 = nullptr;
  QListWidget* ImageEnMView1 = nullptr;
  QPushButton* SpeedButton1 = nullptr;
  QSplitter* Splitter2 = nullptr;
  TPdfPageView* ImageEnView1 = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QAction* MISelectAll = nullptr;
  QAction* MIDeselectAll = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void ShowSelectedPage();
  void CheckAll(bool checked);
  // The close question: true when the form may close (with the result it set).
  bool FormCloseQuery();

  TPdfPages pages_;
  bool converting_ = false;
};
