#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QTextDocument;
class TKXRichText;

// One undo history over the texts of several editors, as one form's related texts keep it:
// undo takes back the last change made in any of them, redo brings back the last one undone,
// each in the editor where it was made, which takes the focus so that its text is stored as
// any edit of it is. A change made after an undo ends what could be redone.
class TWPUndoStack : public QObject {
  Q_OBJECT

 public:
  explicit TWPUndoStack(QObject* parent = nullptr);
  ~TWPUndoStack() override;

  // The editor's changes from now on go into this history.
  void Join(TKXRichText* editor);

  bool CanUndo() const;
  bool CanRedo() const;
  void Undo();
  void Redo();

 private:
  using Steps = std::vector<QPointer<TKXRichText>>;

  void Added(TKXRichText* editor);
  // A text whose own history lost its steps (a new text was loaded) keeps none here either.
  static void Forget(Steps& steps, const TKXRichText* editor);
  // The last step whose editor still holds it in its text's own history, taken off the list.
  static TKXRichText* TakeLast(Steps& steps, bool (QTextDocument::*available)() const);

  std::vector<QPointer<TKXRichText>> editors_;
  Steps done_;
  Steps undone_;
  bool replaying_ = false;
};
