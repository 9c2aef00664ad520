#pragma once

#include <QAbstractScrollArea>
#include <QPointer>
#include <QWidget>

#include <functional>

class TKXRichText;
struct TWPPageSetup;

// A ruler beside a rich-text editor, in centimetres from the page's text edge: the page's
// margins grey, its text white, a tick every quarter centimetre and a number every centimetre.
// The horizontal one shows the tab selector in its corner and the default tab stops; on the
// vertical one the top and bottom margins can be dragged.
class TWPRuler : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kThickness = 22;
  // The default tab stops: every 1.25 cm.
  static constexpr int kDefaultTabTwips = 709;

  TWPRuler(Qt::Orientation orientation, QWidget* parent = nullptr);

  // The editor the ruler measures and follows as it scrolls; null detaches it.
  void SetRichText(TKXRichText* editor);
  TKXRichText* RichText() const;

  // Another editor: the view it scrolls, the page it lays its text on (which a dragged margin
  // changes, after which relayout is called), and whether the view shows the text alone, its
  // left edge being the text's, rather than the whole page. Null view detaches it.
  void SetTarget(QAbstractScrollArea* view, TWPPageSetup* page, std::function<void()> relayout, bool textOnly);
  Qt::Orientation Orientation() const { return orientation_; }

  bool MarginsDraggable = false;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // Where the page's edge lies along the ruler, in the ruler's pixels.
  int PageOrigin() const;
  double PixelsPerCentimetre() const;
  // The margins along the ruler in twips: before and after the text.
  std::pair<int, int> Margins() const;
  int PageLength() const;
  // 1 near the margin before the text, 2 near the one after it, 0 elsewhere.
  int MarginAt(int along) const;

  // The page of the target, null without one.
  TWPPageSetup* Page() const;

  Qt::Orientation orientation_;
  QPointer<TKXRichText> editor_;
  QPointer<QAbstractScrollArea> view_;
  TWPPageSetup* page_ = nullptr;
  std::function<void()> relayout_;
  bool textOnly_ = false;
  int dragging_ = 0;
  int dragOrigin_ = 0;
};
