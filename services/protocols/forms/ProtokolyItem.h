#pragma once

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXForm.h"
#include "services/protocols/compute/ProtocolContext.h"
#include "services/protocols/editor/ProtocolEditorLayout.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class ProtocolRefresh;
class TFFCIdentifikaceFrame;
class TFIdentifikaceFrame;
class TFPrilohy;
class TKXButton;
class TKXCheckBox;
class TKXDoubleEdit;
class TKXGroupBox;
class TKXLabel;
class TKXPageControl;
class TKXRichText;
class TKXReview;
class TKXScrollBox;
class TKXSelection;
class TKXSheet;
class TKXStringEdit;
class TKXTabSheet;
class TKXWinControl;
class TFormRows;
class TKXImage;
struct TPictureMatrix;

// "Dohlídka nemovitosti": the editor of one construction-progress inspection protocol of an
// appraisal. Every field is bound to an item of the protocol record (the window's data object);
// the window shapes itself for the appraisal's methodology and the protocol's type, refuses
// values its checks reject, and recomputes completion, costs and prices after the user's edits.
// It is a window on the appraisal: the identification frames inside find the appraisal through it.
class TFProtokolyItem : public TKXForm, public TKXReviewWindow {
  Q_OBJECT

 public:
  // The protocol record comes through SetNextFormData; the appraisal is the one the window
  // serves (its root record holds the protocol).
  TFProtokolyItem(QWidget* owner, TKXReview& review);
  ~TFProtokolyItem() override;

  // Shapes the window for the appraisal's methodology and property type.
  void SetupInterface(std::int16_t methodology, std::int16_t propertyType);
  // The refresh of the list row the protocol was opened from, run when the window closes.
  void AttachListLine(std::function<void()> refreshRow);

  TKXReview& Review() const { return *review_; }
  TKXReview* GetReview() const override { return review_; }
  TKXDataObject& Protocol() const { return *GetDataObject(); }
  const ProtocolEditorSetup& Setup() const { return setup_; }

  // The commands of the buttons.
  void KXButton1Click();  // "Prohlédnout/Upravit dohlídku"
  void KXButton3Click();  // "Převzít data z předcházející dohlídky"
  void KXButton4Click();  // send the protocol
  void KXButton6Click();  // "Aktualizovat dohlídku podle odhadu"
  void KXButton10Click();  // "Nastavit rozestavěnost na 100 %"
  // "Umožnit zadat změnu do identifikace nemovité věci": shows or hides the identification page.
  void KXCheckBox4ChangeData(bool fromLoading);
  // The title-deed page's "Ověřit v katastru nemovitostí" over the protocol's "IdentCasual".
  void FIdentifikaceFrame1KXButton1Click();
  // The functional unit's page over the protocol's "IdentXML": the check of the unit, its
  // transfer into the future state, its overview and the import of a REV package.
  void FFCFunkcniCelky1KXButton12Click();
  void FFCIdentifikaceFrame1CopyFCButtonClick();
  void FFCIdentifikaceFrame1ShowFCButtonClick();
  void FFCIdentifikaceFrame1KXButton2Click();

  // An inserted photo is reduced to the print size at the resolution of the settings ("DPI").
  void KXImage1GetPictureMatrix(TKXImage* sender, TPictureMatrix& matrix);

  // Puts the buttons of a radio group side by side, each of the width, and fits the group.
  static void CompactChoices(TKXGroupBox* box, int buttonWidth);

  // Controls by their names, for the rules and for tests.
  QWidget* Panel(const char* name) const;
  // The identification pages' frames reuse the window's names (KXPanel5, KXLabel16, ...); their
  // controls are no controls of the window's rules.
  template <typename Control>
  Control* Find(const char* name) const {
    for (Control* found : findChildren<Control*>(QString::fromLatin1(name)))
      if (!OnIdentificationPage(found)) return found;
    return nullptr;
  }

  TKXPageControl* KXPageControl1 = nullptr;
  TKXTabSheet *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr,
              *TabSheet5 = nullptr;
  TKXSheet *KXSheet2 = nullptr, *KXSheet3 = nullptr;
  TFPrilohy* FPrilohy1 = nullptr;
  // "Identifikace nemovité věci": the functional unit's page and the title deeds' page.
  TKXTabSheet *TabSheet6 = nullptr, *TabSheet7 = nullptr;
  TFIdentifikaceFrame* FIdentifikaceFrame1 = nullptr;
  TFFCIdentifikaceFrame* FFCIdentifikaceFrame1 = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // The first page's panels ("Zpráva o stavu stavby").
  void BuildReportPage();
  void BuildHeaderPanels(TFormRows& rows, QWidget* column);
  void BuildPricePanels(TFormRows& rows, QWidget* column);
  void BuildBudgetPanel(TFormRows& rows, QWidget* column);
  void BuildStatePanel(TFormRows& rows, QWidget* column);
  void BuildBankPanels(TFormRows& rows, QWidget* column);
  void BuildEnergyPanel(TFormRows& rows, QWidget* column);
  // The other pages.
  void BuildConstructionPage();
  void BuildMonitoringPage();
  void BuildAttachmentsPage();
  void BindHandlers();
  void BindSheetHandlers(TKXSheet* sheet, bool main);
  // The identification pages (ProtokolyItemIdentification.cpp).
  void BuildIdentificationPages();
  bool FunctionalUnitMode() const;
  void ShowIdentificationPages(bool shown);
  void PrepareCasualIdentification();
  void PrepareFcIdentification();
  bool OnIdentificationPage(const QObject* control) const;
  // The protocol's identification record of the name, made when the protocol has none yet.
  TKXDataObject& IdentificationRecord(const char* item);
  // The consistency of the functional unit's current state, which its transfer and overview
  // need; false after telling the user and marking the unit unverified.
  bool FcCurrentStateConsistent(TKXDataObject& identification);
  void KXPageControl1Change();

  // Applies the rules' answers to the window.
  void ApplyCreation();
  void ApplyProtocolType(bool fromLoading);
  void ApplyBudget(bool fromLoading);
  void ApplySwitch(const char* item, bool fromLoading);
  void ApplyEnergyCategory();
  void StackReportPage();
  void StackConstructionPage();
  void StackMonitoringPage(QWidget* column);
  void ShowPanel(const char* name, bool shown);
  void SetEditable(const char* name, bool editable);
  void SetLabel(const char* name, const AnsiString& text);
  // The fields of the refreshed items show their values again.
  void ShowRefreshed(const ProtocolRefresh& refresh);
  void ReloadSheets();
  void OpenCalendar(const char* edit);

  TKXDoubleEdit* Double(QWidget* parent, const char* name, const char* reference, int decimals, int x, int y,
                        int width = 130);
  TKXRichText* Text(TFormRows& rows, const char* name, const char* reference, const char* caption, int height);

  TKXReview* review_;
  TKXScrollBox* reportScroll_ = nullptr;
  QWidget* reportColumn_ = nullptr;
  ProtocolEditorSetup setup_;
  bool setUp_ = false;
  ProtocolContext context_;
  std::uint32_t group_ = 0;
  std::int16_t methodology_ = 0;
  std::int16_t propertyType_ = 0;
  // The panels of the first page in the order they stack now.
  std::vector<const char*> order_;
  std::function<void()> refreshRow_;
};

// Opens the protocol of the appraisal in a new editor, registered as a child of the appraisal's
// window; the refresh runs when the editor closes.
TFProtokolyItem* OpenProtocolEditor(TKXDataObject& protocol, TKXReview& review, TKXForm* appraisalWindow,
                                    std::int16_t methodology, std::int16_t propertyType,
                                    std::function<void()> refreshRow);
// The editors open now, oldest first.
std::vector<TFProtokolyItem*> OpenProtocolEditors();
// Closes every editor of the protocol (before the protocol is deleted).
void CloseProtocolEditorsOf(const TKXDataObject* protocol);
// "Výstup → Odeslat protokol": sends from the active editor, or the last one opened.
void SendFromActiveProtocolEditor();
// Makes the list of "Dohlídky" open its protocols in the editor.
void InstallProtocolEditorWindow();
