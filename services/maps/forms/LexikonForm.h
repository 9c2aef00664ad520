#pragma once

#include "framework/controls/KXForm.h"

#include <functional>
#include <memory>

#include "services/maps/LexikonNameIndex.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// "Lexikon měst a obcí ČR": the municipalities of the lexicon it is given, browsed from the
// region down or found by name, with the chosen cadastral area's names, codes, postcode,
// population at the key date and price of agricultural land. Its modal result is the chosen
// area's code ("Vybrat"), or 0 ("Zavřít"). The program keeps it: closing hides it.
class TFLexikon : public TKXForm {
  Q_OBJECT

 public:
  explicit TFLexikon(std::shared_ptr<ILexikon> lexikon, QWidget* parent = nullptr);
  ~TFLexikon() override;

  // Shows another lexicon (the same one again changes nothing), keeping the key date.
  void SetLexikon(std::shared_ptr<ILexikon> lexikon);
  const std::shared_ptr<ILexikon>& Lexikon() const { return lexikon_; }
  // The date the population refers to, in days since 30 December 1899; 0 means today.
  void SetKeyDate(LONG datum);
  // Shows the cadastral area with the places above it, as if the user had picked it.
  void ShowKU(DWORD kodKU);
  // The area shown, 0 while none is.
  DWORD ShownKU() const { return shownKU_; }

  // Asks the user for a data file to load, the empty text when none is chosen; a file dialog
  // unless replaced.
  std::function<QString(QWidget* parent)> ChooseDataFile;

  QLineEdit* EditHledat;
  QListWidget* ListNalezene;
  QListWidget* ListKraje;
  QListWidget* ListOkresy;
  QListWidget* ListObce;
  QListWidget* ListKU;
  QListWidget* ListCastiObce;
  QDateEdit* EditDatum;
  QLabel* LabelUdaje;
  // Where the full data come from.
  QLabel* LabelZdroj;
  QPushButton* ButtonNacist;
  QPushButton* ButtonVybrat;
  QPushButton* ButtonZavrit;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildLayout();
  // "Načíst data lexikonu ...": a checked file becomes the program's data and is shown.
  void LoadDataFile();
  void Search(const QString& text);
  void FoundChosen(QListWidgetItem* item);
  void FillKraje();
  void KrajChosen();
  void OkresChosen();
  void ObecChosen();
  void KUChosen();
  void DateChanged();
  void ShowDetails();
  // Makes the row with the code current in the list, which fills the lists below it.
  static bool SelectCode(QListWidget* list, DWORD code);

  std::shared_ptr<ILexikon> lexikon_;
  LexikonNameIndex index_;
  DWORD shownKU_ = 0;
};
