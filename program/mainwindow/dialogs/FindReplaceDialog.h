#pragma once

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

// The find and replace dialog of the rich-text editors, left open while the user works: finds
// the text from the caret on, wrapping round once, and replaces the found text or every
// occurrence. A text that is not found is told in a message.
class TFFindReplace : public QDialog {
  Q_OBJECT

 public:
  explicit TFFindReplace(QWidget* parent = nullptr);

  void SetTarget(QTextEdit* target);
  // Shows or hides the replacement row and its buttons.
  void SetReplaceMode(bool replace);
  QString SearchText() const;

  // True when an occurrence was found and selected.
  bool FindNext();
  // Replaces the selected occurrence and finds the next one.
  void ReplaceOne();
  // The number of replaced occurrences.
  int ReplaceAll();

  QLineEdit* FindEdit;
  QLabel* ReplaceLabel;
  QLineEdit* ReplaceEdit;
  QCheckBox* MatchCase;
  QPushButton* FindButton;
  QPushButton* ReplaceButton;
  QPushButton* ReplaceAllButton;
  QPushButton* CloseButton;

 private:
  bool SelectionMatches() const;
  void ReportNotFound();

  QPointer<QTextEdit> target_;
};
