#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

// "Symbol": the characters of the program's code page in a grid; the chosen one is inserted
// into the editor. Double click or "Vložit" confirms.
class TFSymbol : public QDialog {
  Q_OBJECT

 public:
  explicit TFSymbol(QWidget* parent = nullptr);

  // The chosen character in code page 1250; 0 when none is chosen.
  char Chosen() const;
  // Chooses the character (in code page 1250) in the grid.
  void Choose(char character);

  QTableWidget* Grid;
  QLabel* Preview;
  QPushButton* VlozitButton;
  QPushButton* ZavritButton;

 private:
  void ShowPreview();
};
