#pragma once

class QWidget;
class TKXReview;

// What an appraisal window offers to the controls inside it: the appraisal it shows. The
// appraisal windows implement it; the frames of every subsystem find their appraisal through
// it without knowing the window.
class TKXReviewWindow {
 public:
  virtual ~TKXReviewWindow() = default;
  virtual TKXReview* GetReview() const = 0;
};

// The appraisal of the appraisal window that holds the control: through the owners and then the
// parent forms of library forms (a dialog opened from the window) and the parents of every other
// widget. Null for a control of no appraisal window, or for null.
TKXReview* FindDocumentContext(QWidget* control);

// Makes the focused control of the form (the library control that holds the focus widget)
// hand its pending input to its data object before a command runs; a grid's cell editor hands
// it to its cell through the grid and stays on the cell. False when the control refused its
// input; true otherwise, also when the form is not the active one or no data-bound control
// holds the focus.
bool CommitActiveEdit(QWidget* form);
