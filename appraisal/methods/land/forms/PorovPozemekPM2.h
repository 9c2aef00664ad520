#pragma once

#include "framework/controls/KXForm.h"

#include <QPointer>

class TKXButton;
class TKXDoubleEdit;
class TKXImage;
class TKXLabel;
class TKXList;
class TKXRichText;
class TKXStringEdit;
class TPozemkyPMMainFrame;

// One comparable parcel of the land valuation (the form's data object, handed over by
// SetNextFormData): its price, area and unit price, the eight coefficients with their reasons,
// the adjusted unit price, description, source and main photo. It steps through the
// comparables list, takes the coefficients of the one before, words the reasoning and offers
// the comparable to the comparables database. Every edit goes straight into the comparable.
class TFPorovPozemekPM2 : public TKXForm {
  Q_OBJECT

 public:
  explicit TFPorovPozemekPM2(QWidget* owner = nullptr);
  ~TFPorovPozemekPM2() override;

  void SetList(TKXList* list) { list_ = list; }
  // Called after creation, with the list already set.
  void SetContext(TPozemkyPMMainFrame* frame, TKXDataObject* previous);
  // True when the comparable may be kept; otherwise the message has been shown.
  bool Validate();

  void KXButton1Click();
  void FormClose();
  void KXDoubleEdit1ChangeData(bool fromLoaded);
  void KXDoubleEdit2ChangeData(bool fromLoaded);
  void KXDoubleEdit3ChangeData(bool fromLoaded);
  void KXDoubleEdit4ChangeData(bool fromLoaded);
  void PrevzitKoefClick();
  void PrevNemClick();
  void PrevButtonClick();
  void NextButtonClick();
  void AddToDPNClick();

  TKXDataObject* Comparable() const { return GetDataObject(); }
  TKXButton* Button(const char* name) const;
  TKXDoubleEdit* Edit(const char* name) const;
  TKXLabel* Label(const char* name) const;
  TKXRichText* Justification() const { return justification_; }
  TKXImage* Photo() const { return photo_; }

 private:
  void BuildLayout();
  void BuildCoefficients(int top);
  void BindHandlers();
  int Position() const;
  void EnableStepping();
  void MoveTo(int position);
  void ReadDerived();

  TKXList* list_ = nullptr;
  QPointer<TPozemkyPMMainFrame> frame_;
  TKXDataObject* previous_ = nullptr;
  QWidget* justificationEditor_ = nullptr;
  TKXRichText* justification_ = nullptr;
  TKXImage* photo_ = nullptr;
};
