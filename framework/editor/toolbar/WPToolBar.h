#pragma once

#include <QPointer>
#include <QToolBar>

#include <cstdint>

class QComboBox;
class QFontComboBox;
class TKXRichText;

// The rich-text pack's tool bars: each holds one group of controls and acts on the editor it
// is bound to, showing the attributes at that editor's caret. Unbound, its controls are
// disabled.
class TWPToolBar : public QToolBar {
  Q_OBJECT

 public:
  enum TGroup : std::uint8_t {
    tgFont,       // the font's name and size
    tgStyle,      // bold, italic, underline
    tgAlignment,  // left, centred, right, justified
  };

  TWPToolBar(TGroup group, QWidget* parent = nullptr);

  void SetRichText(TKXRichText* richText);
  TKXRichText* RichText() const;
  // Shows the attributes at the editor's caret.
  void UpdateFromEditor();

  QFontComboBox* FontBox = nullptr;
  QComboBox* SizeBox = nullptr;

 private:
  void BuildFont();
  void ShowNoAttributes();
  void BuildStyle();
  void BuildAlignment();
  QAction* AddToggle(const QString& glyph, const QString& hint, QFont glyphFont);
  void ApplyFontName(const QString& family);
  void ApplyFontSize(const QString& size);

  TGroup group_;
  QPointer<TKXRichText> richText_;
  QMetaObject::Connection caretMoved_;
  QMetaObject::Connection formatChanged_;
  bool updating_ = false;
};
