#pragma once

#include <QWidget>

#include <memory>

class QTextDocument;
class TWPRichText;

// The disabled editor a format dialog shows its preview in. It owns its text; either it
// shows the text at a fixed scale, or, for the page dialog, the whole page scaled by a zoom
// (pixels per 100 inches of paper) and placed by offsets (pixels across, twips down).
class TRichTextPreview : public QWidget {
  Q_OBJECT

 public:
  explicit TRichTextPreview(QWidget* parent = nullptr);
  ~TRichTextPreview() override;

  TWPRichText& Text() { return *text_; }
  // The view follows the text.
  void Refresh();

  void SetScale(double scale);
  // Shows the page; the page's size and margins come from the text's page setup.
  void SetPageLayout(int zooming, int xOffset, int yOffset);
  bool FullPageLayout() const { return fullPage_; }
  int Zooming() const { return zooming_; }
  int XOffset() const { return xOffset_; }
  int YOffset() const { return yOffset_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void PaintPage(class QPainter& painter);

  std::unique_ptr<TWPRichText> text_;
  std::unique_ptr<QTextDocument> view_;
  double scale_ = 1;
  bool fullPage_ = false;
  int zooming_ = 10;
  int xOffset_ = 0;
  int yOffset_ = 0;
};
