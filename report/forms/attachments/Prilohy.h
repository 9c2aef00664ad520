#pragma once

#include "framework/controls/KXCustomFrame.h"

#include <cstdint>
#include <functional>

class QProgressBar;
class TForm;
class TKXBasic;
class TKXDataSeq;
class TKXLabel;
class TKXList;
class TKXReview;
class TListItem;
class TWinControl;
class TFPrilohyItem;

// The list of an appraisal's attachments (the page "Podklady a přílohy", and inside inspection
// protocols): one line per attachment with its name, page count and whether it holds files,
// an indicator of how much of the recommended size the attachments' pictures take, and the
// attachment window opened from a line.
class TFPrilohy : public TKXFrame {
  Q_OBJECT

 public:
  explicit TFPrilohy(QWidget* owner);

  // Kind 0 binds the list "Podklady" of the frame's data, kind 1 "Prilohy.Podklady".
  void AttachList(int kind);
  void UpdateSizeIndicator();

  // The list's events.
  void KXDataSeq1SetColumns();
  void KXDataSeq1FillItems();
  void KXDataSeq1UpdateItem(TListItem* item);
  void KXDataSeq1CreateItem(TKXBasic* source, TKXBasic*& dest);
  void KXDataSeq1CreateInterface(TKXBasic* item);
  void KXDataSeq1DeleteItem(TListItem* item);
  void KXDataSeq1CanDeleteItem(TKXBasic* item, bool& canDelete);
  void KXDataSeq1MoveLine(TListItem* item, int step);
  void KXDataSeq1PasteItem(TKXBasic* item, TKXBasic* source);

  TKXLabel* KXLabel1 = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  TKXLabel* KXLabel2 = nullptr;
  TKXDataSeq* KXDataSeq1 = nullptr;

  bool Bound() const { return bound_; }
  TKXList* BoundList() const { return list_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowLine(TListItem& line, bool edited);
  void LayOut();

  int kind_ = 0;
  bool bound_ = false;
  TKXList* list_ = nullptr;
};

// Shows the attachment window modally; tests replace it to drive the window.
using TAttachmentWindowRunner = std::function<void(TFPrilohyItem& window)>;
TAttachmentWindowRunner SetAttachmentWindowRunner(TAttachmentWindowRunner runner);

// The page factory of "Podklady a přílohy".
TWinControl* CreateAttachmentListFrame(TForm* owner, TWinControl* parent);
