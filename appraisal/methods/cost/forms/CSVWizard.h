#pragma once

#include "framework/controls/KXForm.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class QProgressBar;
class TKXButton;
class TKXDataObject;

// The CSV import wizards of the cost method: instructions, a button opening the spreadsheet
// template, a button reading a CSV file saved from it and, for rooms and floors, one opening
// the legend. Each is created for one use, given the record to fill and shown modally.
//
// A file is read and checked whole before the record changes: the answer to the clearing
// question is only acted on once the file has been read, so a cancelled dialog or an unreadable
// file leaves the record as it was.
class TFCSVWizardBase : public TKXForm {
  Q_OBJECT

 public:
  void SetData(TKXDataObject* data) { data_ = data; }
  TKXDataObject* Data() const { return data_; }

  TKXButton* KXButton1 = nullptr;  // the template
  TKXButton* KXButton2 = nullptr;  // the import
  TKXButton* KXButton3 = nullptr;  // the legend; null where there is none
  QLabel* KXLabel1 = nullptr;
  QLabel* WPRichText1 = nullptr;
  QProgressBar* ProgressBar1 = nullptr;

 protected:
  struct Texts {
    const char* caption;
    const char* instructions;
    const char* templateButton;
    const char* importButton;
    const char* legendButton;  // null: no legend
  };
  TFCSVWizardBase(QWidget* owner, const Texts& texts);

  // "Titulni strana.Typ nemovitosti" of the appraisal the wizard was opened from; 0 without one.
  std::int16_t PropertyType() const;
  // Opens the workbook of the program's folder; on failure the error box naming the subject
  // ("místností", "podlaží", "jednotek").
  void OpenWorkbook(const char* fileName, const char* subject);

  struct Import {
    bool hasData;           // whether to ask about clearing first
    const char* question;   // its first line
    const char* overview;   // "jednotek", "podlaží": the overview its second line names
    const char* title;      // of the file dialog
    const char* filter;
    // Reads the lines into the record, cleared first when asked: false with the refusal, the
    // record unchanged.
    std::function<bool(const std::vector<AnsiString>& lines, bool clearFirst, std::vector<AnsiString>& messages,
                       AnsiString& refusal)>
        apply;
  };
  void RunImport(const Import& import);
  // What a wizard does to its record when the user cancels the file dialog; nothing here.
  virtual void FileChoiceCancelled() {}
  // The decimal separator of the user's settings.
  static char DecimalSeparator();

 private:
  TKXDataObject* data_ = nullptr;
};

// Rooms of a floor or a unit ("Jednotky").
class TFCSVWizardMistnosti : public TFCSVWizardBase {
  Q_OBJECT

 public:
  explicit TFCSVWizardMistnosti(QWidget* owner);
  void KXButton1Click();
  void KXButton2Click();
  void KXButton3Click();
};

// Floors of a building record with their rooms ("Podlazi").
class TFCSVWizardPodlazi : public TFCSVWizardBase {
  Q_OBJECT

 public:
  explicit TFCSVWizardPodlazi(QWidget* owner);
  void KXButton1Click();
  void KXButton2Click();
  void KXButton3Click();
};

// The unit overview of a developer project ("Byty", "Nebyty", "Garaze").
class TFCSVWizard : public TFCSVWizardBase {
  Q_OBJECT

 public:
  explicit TFCSVWizard(QWidget* owner);
  void KXButton1Click();
  void KXButton2Click();

 protected:
  // The garages are linked to their units again even without a file.
  void FileChoiceCancelled() override;
};

// The unit list of an apartment building ("Jednotky" of the overview).
class TFCSVWizardBD : public TFCSVWizardBase {
  Q_OBJECT

 public:
  explicit TFCSVWizardBD(QWidget* owner);
  void KXButton1Click();
  void KXButton2Click();
};

// Connects the wizards to the buttons of the rooms, floors and unit-list frames.
void InstallCSVImportWizards();
