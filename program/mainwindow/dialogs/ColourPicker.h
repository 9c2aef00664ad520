#pragma once

#include <QDialog>
#include <QIcon>

class QToolButton;
class QWidget;

// The drop-down of the main window's colour and border buttons: fifteen colours or six
// borders. A result above 6 is a choice: the chosen button's tag plus 7.
class TToolWin : public QDialog {
  Q_OBJECT

 public:
  enum Mode { FontColour = 0, ParagraphColour = 1, Highlight = 2, Borders = 3 };

  explicit TToolWin(QWidget* owner = nullptr);

  // Places the window under the button and shows the colours or the borders by the mode.
  void Setup(int mode, QWidget* under);
  void ColorButtonClick(int tag);

  // The colour of a colour number and the picture of a border button's tag.
  static QColor SwatchColour(int number);
  static QIcon BorderIcon(int tag);

  QWidget* Panel1;
  QWidget* Panel2;
  // The button of each tag: colours 0 to 14, borders 45 to 50.
  QToolButton* Button(int tag) const;
};
