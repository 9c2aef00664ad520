#pragma once

#include <QPlainTextEdit>
#include <QTextEdit>

class QMimeData;

// Qt 6.4's text boxes read the first format of a paste without asking whether there is one,
// and end the program on data that offers none, as the clipboard does when nothing was copied
// since the log-in or the program that copied has ended. These boxes insert a paste, a drop or
// a middle-click selection only when it offers text (OfferedText), and then a copy of it read
// once.

// A rich-text box; a box that does more with what is inserted says so in InsertOffered.
class TRichEdit : public QTextEdit {
  Q_OBJECT

 public:
  explicit TRichEdit(QWidget* parent = nullptr) : QTextEdit(parent) {}

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) final;
  // Inserts text that a paste or drop offers.
  virtual void InsertOffered(const QMimeData& offered);
};

// A plain-text box: the memo of the forms.
class TMemo : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TMemo(QWidget* parent = nullptr) : QPlainTextEdit(parent) {}
  explicit TMemo(const QString& text, QWidget* parent = nullptr) : QPlainTextEdit(text, parent) {}

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) final;
};
