#pragma once

#include "appraisal/sections/forms/Rpriiframe.h"
#include "appraisal/identification/texts/ChoiceTable.h"

#include <QString>

#include <cstdint>
#include <functional>

class TFFCFunkcniCelky;
class TKXBasic;
class TKXButton;
class TKXCheckBox;
class TKXDataObject;
class TKXDataSeq;
class TKXIntEdit;
class TKXLabel;
class TKXList;
class TKXPanel;
class TKXReview;
class TKXSheet;
class TKXStringEdit;
class TListItem;

// "Identifikace nemovité věci" of an appraisal whose functional unit is assembled from title
// deeds of the current and the future state: the location taken from the first deed, the list
// of the inserted deeds, the current state's unregistered properties and, below, the overview of
// the future state. Its record is the appraisal's "Listy vlastnictvi".
class TFFCIdentifikaceFrame : public TKXRiiFrame {
  Q_OBJECT

 public:
  explicit TFFCIdentifikaceFrame(QWidget* owner);

  void UpdateFromData(std::uint16_t propertyType, std::uint8_t buildingType, std::uint8_t flag,
                      std::uint16_t methodologyCode) override;
  bool SyncObjectsWhenLeft() const override { return true; }

  void SetValidated(bool validated);
  // Stacks the page's blocks again after one was shown or hidden.
  void Relayout();
  void TakeLocationFromFirstLv();
  // Shows one deed as the cadastre's extract, then takes the location of the first deed again.
  void ShowLvSheet(TKXDataObject& lv);
  // Reads a deed into lv, numbered as the next deed, from a file the user chooses in its own
  // dialog. True when lv is to be added; false when nothing was read or a deed already in the
  // list was offered an update instead (the one load that looks for the deed in the list).
  bool LoadLvFromXmlFile(TKXDataObject& lv);
  // The deed just read: true when it is to be added, false when the deed of the same number and
  // area in the list was offered an update instead.
  bool TakeNewLv(TKXDataObject& lv);
  // The place of a deed just read: the lexicon's, or the extract's where the lexicon lacks its area.
  void PlaceNewLv(TKXDataObject& lv);
  // "Načíst LV z WSDP do KN", "Vložit datový balíček/LV ze systému REV" and its twin, which
  // reads the package's deeds alone into the page's identification.
  void KXButton1Click();
  void KXButton2Click();
  void KXButton3Click();

  void KXDataSeq1AttachData();
  void KXDataSeq1SetColumns();
  void KXDataSeq1FillItems();
  void KXDataSeq1UpdateItem(TListItem* item);
  void KXDataSeq1CreateItem(TKXBasic*& dest);
  void KXDataSeq1CreateInterface(TKXBasic* item);
  void KXDataSeq1CanDeleteItem(bool& canDelete);
  void KXDataSeq1DeleteItem();
  void KXDataSeq1MoveLine(TListItem* item, int step);
  void KXCheckBox1ChangeData(bool value, bool fromLoaded);
  void KXCheckBox2ChangeData(bool value);
  void KXCheckBox3ChangeData(bool value, bool fromLoaded);
  void KXSheet1LineInserted(TKXDataObject* line);
  void DeleteFCButtonClick();
  void KXButton4Click();
  void FFCFunkcniCelky1KXCheckBox1ChangeData(bool value, bool fromLoaded);
  // "Zkontrolovat identifikaci nemovitostí a aktualizovat ocenění": the checks in a progress
  // window, the future state prepared when the unit has none of its own, and the property
  // located in the parcel service; the page's mark tells the outcome.
  void FFCFunkcniCelky1KXButton12Click();
  // "Přenést funkční celek do budoucího stavu", "Přehled nemovitostí ve funkčním celku" and
  // "Přidat nemovitost ze současného stavu".
  void CopyFCButtonClick();
  void ShowFCButtonClick();
  void FFCFunkcniCelky1KXButton13Click();

  // Where the page asks for a file to read: the dialog's title, its filters separated by ";;",
  // the default suffix and the folder to start in; the chosen path (empty when the user
  // cancelled) and the 1-based filter chosen. Tests answer without a dialog.
  struct FileRequest {
    QString title;
    QString filters;
    QString suffix;
    QString folder;
  };
  struct ChosenFile {
    QString path;
    int filter = 0;
  };
  using FileChooser = std::function<ChosenFile(const FileRequest& request)>;
  static FileChooser SetFileChooser(FileChooser chooser);
  static ChosenFile ChooseFile(const FileRequest& request);

  TKXPanel *KXPanel2, *KXPanel5, *KXPanel6, *KXPanel3;
  TKXLabel *KXLabel16, *KXLabel2;
  TKXStringEdit *KXStringEdit1, *KXStringEdit2, *KXStringEdit3, *KXStringEdit4, *KXStringEdit5;
  TKXStringEdit *KXStringEdit6, *KXStringEdit7, *KXStringEdit8, *KXStringEdit9, *KXStringEdit10;
  TKXIntEdit *KXIntEdit1, *KXIntEdit2, *KXIntEdit3, *KXIntEdit4;
  TKXCheckBox *KXCheckBox1, *KXCheckBox2, *KXCheckBox3;
  TKXButton *KXButton1, *KXButton2, *KXButton3, *KXButton4;
  TKXButton *ShowFCButton, *DeleteFCButton, *CopyFCButton;
  TKXDataSeq* KXDataSeq1;
  TKXSheet* KXSheet1;
  TFFCFunkcniCelky* FFCFunkcniCelky1;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The window shows the page again after its controls reloaded the record.
  void showEvent(QShowEvent* event) override;

 private:
  void BuildLocation();
  void BuildDeedList();
  void BuildUnitButtons();
  void BuildUnregistered();
  void BuildOverview();
  TKXDataObject* Record() const;
  TKXReview* Appraisal();
  // The appraisal's identification (the page's record outside an appraisal) and title page.
  TKXDataObject* DocumentIdentification();
  TKXDataObject* TitlePage();
  void LocateFcProperty(TKXDataObject& identification);
  TKXList* CurrentLvs() const;
  // The location edits read the record; while no place was chosen or brought by a deed they
  // stay empty rather than show the placeholder place a new identification starts in.
  void ShowLocation();
  void SyncObjects();
  void RefreshDeedList();
  // The future state is shown afresh after it was emptied.
  void ForgetFutureState(bool scale);
  // A title deed added to the current state: shown, listed, the identification unverified and
  // the valuation brought into line.
  void AfterLvAdded(TKXDataObject& lv);
  // Reads the package's deeds (and with withRisks its risk document) into lvs; false when the
  // package could not be read or held nothing.
  struct PackageCounts {
    int lvs = 0;
    int risks = 0;
  };
  bool ReadRevPackage(const QString& file, TKXList& lvs, bool withRisks, PackageCounts& counts);
  static ChosenFile ChooseRevFile();

  // 0 until the page is told the building type: the change box lays nothing out before.
  std::uint8_t buildingClass_ = 0;
  bool relayingOut_ = false;
  ChoiceTable lvChoices_;
};

// Makes the page the appraisal window's identification section shows for a functional unit.
void InstallFcIdentificationFrame();
