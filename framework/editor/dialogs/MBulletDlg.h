#pragma once

#include "platform/wp/model/WPNumbering.h"

#include <QDialog>

#include <optional>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QPushButton;
class QTabWidget;
class TWPRichText;

// The bullets and numbering dialog ("Odrážky a číslování"): a page of bullets and a page of
// numberings, each a row of tiles showing the mark before a few lines, with "Žádné" first to
// take the paragraphs out of their list. The tile of the caret's paragraph is chosen when the
// dialog opens; OK gives the chosen mark to the selected paragraphs.
class TFBulletDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TFBulletDlg(QWidget* parent = nullptr);

  void Fill(TWPRichText& document);
  void KXButton1Click();  // OK

  // The chosen mark; none for "Žádné".
  std::optional<TWPNumberLevel> Chosen() const;
  // Whether OK changed the text.
  bool Changed() const { return changed_; }

  QTabWidget* PageControl1;
  // The tiles of the bullets page and of the numberings page, "Žádné" first on each.
  std::vector<QAbstractButton*> BulletTiles;
  std::vector<QAbstractButton*> NumberingTiles;
  QPushButton* KXButton1;
  QPushButton* KXButton2;

 private:
  QButtonGroup* tiles_;
  TWPRichText* document_ = nullptr;
  bool changed_ = false;
};
