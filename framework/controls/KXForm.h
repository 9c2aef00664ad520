#pragma once

#include "KXComponent.h"

#include <QWidget>

#include <cstdint>
#include <functional>

class TKXDataObject;

enum TCloseAction : std::uint8_t { caNone, caHide, caFree, caMinimize };

// The base of every window of the program. A form receives its data object and extra data
// object when it is made (SetNextFormData) or later (SetDataObjects) and hands them down to
// its frames and bound controls; it scales itself by the configured percentage, keeps itself
// on the screen, tells the application status when it becomes active and when it goes, and
// closes its child windows with it. A closed form frees itself unless OnClose keeps it.
class TKXForm : public QWidget, public TKXComponent {
  Q_OBJECT

 public:
  using CloseQueryEvent = std::function<void(TKXForm* sender, bool& canClose)>;
  using CloseEvent = std::function<void(TKXForm* sender, TCloseAction& action)>;

  // A window of its own; the owner, when given, destroys it with itself.
  explicit TKXForm(QWidget* owner = nullptr);
  ~TKXForm() override;

  // To be called at the end of the derived form's constructor, once its controls are made:
  // scales the form, fits it to the screen and loads the controls it holds outside frames.
  void Loaded();

  void SetFrameData(QWidget* container, TKXDataObject* data, TKXDataObject* extraData);
  TKXDataObject* TakeFrameData();
  TKXDataObject* TakeFrameExtraData();
  // Sets the form's objects and makes every frame and bound control below take them.
  void SetDataObjects(TKXDataObject* data, TKXDataObject* extraData);

  int GetModalResult() const { return modalResult_; }
  // Also unregisters the window.
  void SetModalResult(int result);
  // Shows the form application-modal until it closes and returns the result EndModal gave it,
  // 0 when it closed without one. For a window the program keeps and lists among its popup
  // windows: closing hides it and only its modal registration ends, so that the Window menu can
  // bring it back, then without the modal run.
  int ShowModal();
  // Ends ShowModal's run with the result; the window stays registered (SetModalResult does not).
  void EndModal(int result);
  // Asks the child windows (last first), then OnCloseQuery.
  virtual bool CloseQuery();
  // Closes when CloseQuery allows it, without asking OnCloseQuery a second time. A document's
  // window first stores the entry in progress, as the close by its frame does.
  void CloseIfAllowed();
  // The user accepts the form and closes it (Ctrl+Enter): the entry in progress is stored first,
  // in any form, as leaving its box would store it; an entry its box refuses keeps the form
  // open. Otherwise as CloseIfAllowed.
  void CloseAsAccepted();
  // Closes the child windows, then removes the form from the application status.
  void UnregisterWindow();
  // The form became the window the user works in.
  virtual void Activate();

  TKXDataObject* GetDataObject() const { return dataObject_; }
  TKXDataObject* GetExtraDataObject() const { return extraDataObject_; }
  QWidget* GetFrameContainer() const { return frameContainer_; }
  std::uint8_t GetFormMode() const { return formMode_; }
  void SetFormMode(std::uint8_t mode) { formMode_ = mode; }
  QWidget* GetParentForm() const { return parentForm_; }
  // Whether the form scrolls its content, and may therefore be made smaller than it is.
  bool AutoScroll = false;
  // The form edits program-wide settings, never a document's data: what is changed in it leaves
  // every open document as it was saved.
  bool EditsProgramWideData = false;

  CloseQueryEvent OnCloseQuery;
  CloseEvent OnClose;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Makes the form P % of its size, with its controls and fonts.
  void ScaleBy(int numerator, int denominator);
  void FitToScreen();
  void CloseChildWindows();
  // False when the window is to stay open.
  bool StoreEntryBeforeClosing();

  TKXDataObject* dataObject_ = nullptr;
  TKXDataObject* extraDataObject_ = nullptr;
  QWidget* frameContainer_ = nullptr;
  TKXDataObject* nextFrameData_ = nullptr;
  TKXDataObject* nextFrameExtraData_ = nullptr;
  std::uint8_t formMode_ = 0;
  QWidget* parentForm_ = nullptr;
  int modalResult_ = 0;
  bool unregistered_ = false;
};

// Reserves the objects for the next library form that is made.
void SetNextFormData(TKXDataObject* data, TKXDataObject* extraData);

// Hands the objects of the owner down to the frames and bound controls it holds.
void PassDataDown(QWidget* owner, TKXDataObject* data, TKXDataObject* extraData);

// Makes the control and everything inside it (places, sizes, fonts) numerator/denominator of
// their size; the control keeps its place.
void ScaleControlBy(QWidget* control, int numerator, int denominator);

// Calls Loaded on the bound controls the owner holds, but not on those of its frames, which
// load their own.
void LoadOwnedControls(QWidget* owner);
