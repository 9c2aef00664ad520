#pragma once

#include "Rpriiframe.h"

#include "appraisal/document/methodology/BankTitleLayout.h"
#include "core/text/KXString.h"
#include "platform/rtl/text/AnsiString.h"


#include "core/classes/KXBasic.h"

#include <array>
#include <memory>
#include <optional>
#include <cstdint>
#include <utility>
#include <vector>

class QLabel;
class QMenu;
class TForm;
class TKXButton;
class TKXCheckBox;
class TKXDataObject;
class TKXGroupBox;
class TKXImage;
class TKXLabel;
class TKXReview;
struct ChangedComparisonValue;
class TKXSelection;
class TKXSheet;
class TKXStringEdit;
class TWinControl;
struct TBankTitlePanels;
struct TPicture;
struct TPictureMatrix;
struct TitleLayoutRow;
class TSheetModel;

// The title page of an appraisal ("Titulní strana"), bound to its "Titulni strana" record:
// the bank methodology, the subject and the type of valuation that drive the rest of the
// appraisal, the dates and numbers of the appraisal, the ordering client and the client, the
// bank's own fields, the property's address, the title photos and the parts of the
// appraisal. The frame lays itself out in the change handlers of its choices, which also run
// when a choice loads its value; what writes data runs only on the user's own change, and a
// rule that finds the value right already writes nothing.
class TFTitulniStranaFrame : public TKXRiiFrame {
  Q_OBJECT

 public:
  explicit TFTitulniStranaFrame(QWidget* owner);

  void MetodikaSelectionChangeData(TKXSelection* sender, std::int32_t value, bool fromLoaded);
  void MetodikaSelectionSetParams(TKXSelection* sender);
  void MetodikaSelectionCanChange(TKXSelection* sender, std::int32_t value, bool& canChange);
  void PredmetOceneniSelectionChangeData(TKXSelection* sender, std::int32_t value, bool fromLoaded);
  void PredmetOceneniSelectionSetParams(TKXSelection* sender);
  void TypOceneniSelectionChangeData(TKXSelection* sender, std::int32_t value, bool fromLoaded);
  void TypOceneniSelectionSetParams(TKXSelection* sender);
  void KXSelection5SetParams(TKXSelection* sender);
  void KXSelection1SetParams(TKXSelection* sender);
  void KXSelection2SetParams(TKXSelection* sender);
  void TypStavbySelection1SetParams(TKXSelection* sender);
  void KXPanel39Update();
  void UseInAppraisalChangeData(TKXCheckBox* sender, bool value, bool fromLoaded);
  void KXCheckBox4ChangeData(TKXCheckBox* sender, bool value, bool fromLoaded);
  void KXGroupBox6ChangeData(TKXGroupBox* sender, std::int32_t value, bool fromLoaded);
  void KXGroupBox7ChangeData(TKXGroupBox* sender, std::int32_t value, bool fromLoaded);
  void KXCheckBox23ChangeData(TKXCheckBox* sender, bool value, bool fromLoaded);
  void KXGroupBox1ChangeData(TKXGroupBox* sender, std::int32_t value, bool fromLoaded);

  void KXStringEditDatumValidate(TKXStringEdit* sender, const char* text, TKXString& message, bool& result);
  void KXStringEdit7Validate(TKXStringEdit* sender, const char* text, TKXString& message, bool& result);
  void KXStringEdit3ChangeData(TKXStringEdit* sender, const char* text, bool fromLoaded);
  void KXCheckBox2ChangeData(TKXCheckBox* sender, bool value, bool fromLoaded);
  void KXCheckBox3ChangeData(TKXCheckBox* sender, bool value, bool fromLoaded);
  void KXCheckBox1ChangeData(TKXCheckBox* sender, bool value, bool fromLoaded);
  void KXStringEdit1Validate(TKXStringEdit* sender, const char* text, TKXString& message, bool& result);
  void KXButton7Click(TKXButton* sender);
  void MenuItem1Click();
  void MenuItem2Click();
  void MenuItem3Click();
  void KXButton2Click(TKXButton* sender);
  void KXStringEdit19ChangeData(TKXStringEdit* sender, const char* text, bool fromLoaded);
  void KXSelection4SetParams(TKXSelection* sender);
  void ZAZIPobockaSelectionSetParams(TKXSelection* sender);
  void KXSelection4ChangeData(TKXSelection* sender, std::int32_t value, bool fromLoaded);
  void KXSheet1LineInserted(TSheetModel* sender, TKXDataObject* line, TKXDataObject* source, int position);
  void KXImageConvert(TPicture& picture, AnsiString& newName, TKXImage* sender);
  void KXImageGetPictureMatrix(TKXImage* sender, TPictureMatrix& matrix);

  // The rules that lay the frame out.
  void ApplyTitleFlags(const TBankTitlePanels& flags);
  // Offers one pair of document types; with move, a stored value of the other pair moves.
  void SetDocumentTypeChoice(bool firstPair, bool move);
  void UpdateMethodVariants();
  void UpdateSections();

  // The widgets the rules show and hide, for tests and pictures.
  QWidget* HeadGroup() const { return head_; }
  QWidget* ShortHeadGroup() const { return shortHead_; }
  QWidget* ClientGroup() const { return client_; }
  QWidget* AddressGroup() const { return address_; }
  QWidget* PhotosGroup() const { return photos_; }
  QWidget* PartsGroup() const { return parts_; }
  // The bank's group of fields below the ordering client that the fields name (not None).
  QWidget* BankGroupPanel(TitleBankFields fields) const { return bankGroups_.at(std::size_t(fields) - 1); }
  QLabel* Logo() const { return logo_; }
  QMenu* PurposeMenu() const { return purposeMenu_; }

 private:
  void BuildHead();
  void BuildShortHead();
  void BuildOrderingClient();
  void BuildAddressGroup(QWidget* parent, const char* name, const char* prefix, const char* caption);
  void BuildBankGroups();
  void BuildAddressAndPhotos();
  void BuildParts();
  void BindHandlers();
  void BindEditHandlers();

  TKXReview* Review();
  TKXDataObject* Title();
  // The text the edit's item holds.
  static TKXString StoredText(TKXStringEdit* edit);
  TKXDataObject* Root();
  std::uint8_t AppraisalKind();
  std::int16_t Methodology();
  // Writes a value of the title page that a rule decides; marks the appraisal changed only
  // when a value really changed.
  void MarkChanged(bool changed);
  void Relayout();
  void LayOutForMethodology(std::int16_t code, bool fromLoaded);
  // Puts the methodology the page is laid out for back into the title page and its selections.
  void RestoreMethodology(TKXDataObject& title, std::int16_t code);
  void TellChangedComparisonValues(const std::vector<ChangedComparisonValue>& changes, bool typedValuesKept);
  void ShowLogo(std::int16_t code);
  void ApplyMortgageBankRows(bool internal);
  void ApplyMainCommands(const TitleLayoutRow& row);
  void ReloadEdit(TKXStringEdit* edit);
  void CopyInspectionDate(TKXCheckBox* box, TKXStringEdit* edit, bool value, bool fromLoaded);
  void WritePurpose(int index);
  void RebuildNavigation();
  void RefreshPropertyTypes();

  // The methodology the page was last laid out for, from loading or the user's choice.
  std::optional<std::int16_t> shownMethodology_;

  QWidget* head_ = nullptr;
  QWidget* shortHead_ = nullptr;
  QWidget* ordering_ = nullptr;
  QWidget* client_ = nullptr;
  QWidget* address_ = nullptr;
  QWidget* photos_ = nullptr;
  QWidget* parts_ = nullptr;
  // The banks' groups of fields, at most one shown, in the order of TitleBankFields after None.
  std::array<QWidget*, std::size_t(TitleBankFields::Count) - 1> bankGroups_{};
  // The branches of the list the methodology's group offers, made when the branch choice asks.
  std::unique_ptr<SelItem[]> branchItems_;
  QLabel* logo_ = nullptr;
  QLabel* shortLogo_ = nullptr;

  // Head.
  TKXSelection* metodika_ = nullptr;
  TKXStringEdit* cisloOdhadu_ = nullptr;
  TKXSelection* predmet_ = nullptr;
  TKXSelection* typOceneni_ = nullptr;
  TKXStringEdit* ucel_ = nullptr;
  QWidget* cisloOdhadceRow_ = nullptr;
  QWidget* pravoStavbyRow_ = nullptr;
  TKXSelection* typDokumentu_ = nullptr;
  QWidget* detailRow_ = nullptr;
  TKXGroupBox* detail_ = nullptr;
  QWidget* zaPritomnostiRow_ = nullptr;
  QWidget* nazevRow_ = nullptr;
  QWidget* pocetRow_ = nullptr;
  TKXStringEdit* datumProhlidky_ = nullptr;
  TKXStringEdit* datumVyhotoveni_ = nullptr;
  TKXStringEdit* datumZapocteni_ = nullptr;
  TKXStringEdit* datumPrevzeti_ = nullptr;
  QWidget* prevzetiRow_ = nullptr;
  TKXCheckBox* vyhotoveniDtto_ = nullptr;
  TKXCheckBox* zapocteniDtto_ = nullptr;
  TKXCheckBox* prevzetiDtto_ = nullptr;

  // Short head.
  TKXSelection* shortMetodika_ = nullptr;
  TKXSelection* shortPredmet_ = nullptr;
  TKXStringEdit* shortUcel_ = nullptr;
  TKXSelection* shortTypStavby_ = nullptr;
  TKXSelection* shortTypOceneni_ = nullptr;
  QWidget* shortDetailRow_ = nullptr;
  TKXGroupBox* shortDetail_ = nullptr;
  TKXStringEdit* shortDatumVyhotoveni_ = nullptr;

  // Ordering client, client and the bank groups.
  TKXLabel* orderingCaption_ = nullptr;
  TKXLabel* clientCaption_ = nullptr;
  TKXLabel* contactCaption_ = nullptr;
  QWidget* klientChckRow_ = nullptr;
  TKXButton* bankButton_ = nullptr;
  std::vector<TKXStringEdit*> orderingEdits_;
  QWidget* inexRow_ = nullptr;
  QWidget* workflowRow_ = nullptr;
  TKXLabel* workflowCaption_ = nullptr;
  QWidget* branchRow_ = nullptr;
  TKXCheckBox* inex_ = nullptr;
  std::vector<QWidget*> usageRows_;
  std::array<TKXCheckBox*, 6> usage_{};

  // Parts.
  TKXGroupBox* druhCasti_ = nullptr;
  TKXSheet* casti_ = nullptr;

  // The choice lists the selections point at, rebuilt whenever a selection asks.
  std::vector<SelItem> propertyItems_;
  std::vector<SelItem> shortPropertyItems_;
  std::vector<SelItem> valuationItems_;
  std::vector<SelItem> shortValuationItems_;
  std::vector<SelItem> buildingTypeItems_;
  // The town edits of the ordering client and the client with their postal-code edits.
  std::vector<std::pair<TKXStringEdit*, TKXStringEdit*>> townEdits_;
  bool usageShown_ = false;

  QMenu* purposeMenu_ = nullptr;
  // Set while the frame is being built: its controls load their values.
  bool building_ = true;
};

// The title page's factory: the frame with the window as owner, placed on the parent.
TWinControl* CreateTitlePageFrame(TForm* window, TWinControl* parent);
