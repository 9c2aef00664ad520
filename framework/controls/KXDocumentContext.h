#pragma once

class QWidget;
class TKXReview;
class TKXWinControl;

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
// holds the focus. The active form is the program's active window or the main window's current
// document window; while another program holds the activation, also the program's topmost form.
bool CommitActiveEdit(QWidget* form);

// The program's topmost form, whose control holds what the user is typing whether or not the
// program is the active one: the modal library form on top, or else the form the application
// status names active (a document window, a tool window). Null when there is neither.
QWidget* TopmostForm();

// The library control that holds what the user is typing in the form: the one that holds the
// form's focus when it is being edited; in a window of the work space behind another, which
// keeps no focus of its own, the one its user left being edited. Null when there is none.
TKXWinControl* ControlBeingEdited(QWidget* form);

// Makes the control being edited in the form (ControlBeingEdited) store what the user typed
// into it (a grid's cell through its grid), with the control's own checks, whether or not
// the form is the active one: a window about to close keeps its entry before anyone decides
// whether the window's document needs saving, and so does a window behind others when the
// session ends. False when the control refused the entry: the form is brought forward with the
// focus in the control for the user to correct it, before the control's box says why, so that
// the box stands over the form.
bool StorePendingEntry(QWidget* form);
