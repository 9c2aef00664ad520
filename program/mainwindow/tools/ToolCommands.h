#pragma once

#include "platform/rtl/system/WinTypes.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class IToolCommandHost;
class QAction;
class QMenu;
class QToolBar;
class QWidget;
class ILexikon;
class TCOMILexikonT;
class TFAbout;
class TFKalendar;
class TFLexikon;
class TKXStringEdit;

// The main window's tools, options, help, guides, web pages and system tools.
class TToolCommands : public QObject {
 public:
  explicit TToolCommands(IToolCommandHost& host);
  ~TToolCommands() override;

  // Connects the tool commands among the holders' actions.
  void ConnectToolCommands(const QList<QWidget*>& holders);
  // Connects the help menu's items and the tool bar's help buttons.
  void ConnectHelpCommands(QWidget* mainMenu, QToolBar* toolBar);

  void Znaleckdenk1Click();
  void Kalkulaka1Click();
  void Kalend1Click();
  void LexikonClick();
  void Editorstandard1Click();
  void Editorzsobnkutext1Click();
  void DUrsClick();
  void DRtsClick();
  void DPorovnavaciClick();
  void Aktualizaceprogramu1Click();
  void Options1Click();
  // The calendar while it exists.
  TFKalendar* Calendar() const;
  // The shared calendar, made on first use, set to today and aimed at the edit, shown modally.
  void ShowCalendar(TKXStringEdit* target);
  // The shared lexicon window, made on first use over the program's lexicon data at today.
  TFLexikon* LexikonWindow();
  // The lexicon window over the appraisal's lexicon at its data date, shown modally: the
  // chosen cadastral area's code, 0 for none. The lexicon's date is left as it was.
  DWORD ChooseCadastralArea(TCOMILexikonT& lexikon);

  void MHelpClick();
  void BTextClick();
  void OprogramuClick();
  void OpenGuide(const char* path);
  void KreditFluvioReportClick();
  void SpravceCertifikatu1Click();
  void MonostiInternetu2Click();
  void VzdalenaPomocClick();
  // "Elektronická pošta" and "Poslat e-mail" write to the program's support, offering the open
  // document as attachment; the program's own composer is installed as the e-mail route.
  void ConnectMailCommands();
  // The command itself: the active document's file, when it has one, may go along.
  void Mail1Click();
  // The profile and context-menu editors, the web browser and the conversion test.
  void EditProfileClick();
  void Editorkontextovchnabdek1Click();
  void Internetovprohle1Click();
  void TestproMAC1Click();

  // The help commands' items.
  QMenu* Navody = nullptr;
  QAction *MHelp = nullptr, *BHelp = nullptr, *BText = nullptr, *OprogramuTXR30001 = nullptr;
  QAction *SpravceCertifikatu1 = nullptr, *MonostiInternetu2 = nullptr, *KreditFluvioReport = nullptr;
  QAction* VzdalenaPomoc = nullptr;
  // The about box, made on first use.
  QPointer<TFAbout> FAbout;

 private:
  IToolCommandHost& host_;
  QPointer<TFKalendar> calendar_;
  QPointer<TFLexikon> lexikonWindow_;
  // The lexicon of "Lexikon měst a obcí ČR", over the program's data rather than an appraisal's.
  std::shared_ptr<ILexikon> programLexikon_;
};
