#pragma once

#include "framework/controls/KXWinControl.h"
#include "platform/rtl/text/AnsiText.h"

#include <vector>

// Several lines of fixed text (legends, explanations), optionally drawn as one word-wrapped
// text and with a height that follows the text. It is not bound to data.
class TKXMemo : public TKXWinControl {
  Q_OBJECT

 public:
  explicit TKXMemo(QWidget* parent = nullptr);

  // Replaces the lines; with AutoHeight the height follows them.
  void SetLines(const std::vector<AnsiString>& lines);
  const std::vector<AnsiString>& GetLines() const { return lines_; }
  // The window text: the lines become that one line, the height stays.
  void SetText(AnsiText text);
  void SetAutoWrap(bool wrap);
  void SetAutoHeight(bool autoHeight);

  bool GetAutoWrap() const { return autoWrap_; }
  bool GetAutoHeight() const { return autoHeight_; }
  // The lines joined without separators, as the word-wrapped memo draws them.
  AnsiString JoinedLines() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  virtual void Paint(class QPainter& painter);

 private:
  void LinesChanged();

  bool autoWrap_ = false;
  bool autoHeight_ = false;
  std::vector<AnsiString> lines_;
};
