#pragma once

#include <QBasicTimer>
#include <QLineEdit>

// Qt's line box measures and draws its whole text at every paint (QLineEdit::paintEvent takes
// the bounding box of the text), so a box that holds a long text spends a core on the caret's
// blink alone, and as much on every other paint of an unchanged text: 0.2 s a paint for a
// megabyte. For a long text this box has Qt place its text only after a change that may move
// the text in the window (the text, the caret, the size, the font, the alignment), and draws
// just the characters in view, where Qt put them. The box draws its caret itself, blinking at
// the desktop's rate, since Qt's caret would need Qt's paint at each blink.
class TLineBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit TLineBox(QWidget* parent = nullptr);

  // How many paints had Qt lay out and draw the whole text.
  int WholeTextPaints() const { return wholeTextPaints_; }
  // How many paints of a long text drew what is in view.
  int ViewPaints() const { return viewPaints_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  // Qt is to place the text again at the next paint.
  void Unplace();
  bool Placed() const;
  void PaintWholeText(QPaintEvent* event);
  void PaintView();
  void PaintCaret();
  // Where the text is drawn: the box less its frame and text margins.
  QRect TextArea() const;
  // Where the caret stands, as Qt placed it at its last paint.
  int CaretX() const;
  // The caret shows again and the blink starts anew.
  void RestartBlink();

  bool placed_ = false;
  Qt::Alignment placedAlignment_;
  QMargins placedMargins_;
  // Qt's caret rectangle at its last paint.
  QRect caret_;
  bool caretShown_ = true;
  QBasicTimer blink_;
  int wholeTextPaints_ = 0;
  int viewPaints_ = 0;
};
