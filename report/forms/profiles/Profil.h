#pragma once

#include "framework/controls/KXForm.h"
#include "platform/rtl/text/AnsiString.h"
#include "report/profiles/ProfileManager.h"

#include <cstdint>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QAction;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TKXReporter;
class TKXRichText;

// "Správa profilů - ADMIN MODE": the template profile manager. It edits the report engine's
// profile file in place (profiles, templates, variants and their texts, the version of the
// template set) and writes it with "Zapsat změny" or reads it again with "Zrušit změny"; a
// window closed without saving drops the changes as "Zrušit změny" does. WProfil holds the
// window while it lives.
class TFProfil : public TKXForm {
  Q_OBJECT

 public:
  // Tree node roles: whether the node is a template, its template's or variant's id, and the
  // image it shows.
  static constexpr int kIsTemplateRole = Qt::UserRole;
  static constexpr int kIdRole = Qt::UserRole + 1;
  static constexpr int kImageRole = Qt::UserRole + 2;

  explicit TFProfil(TKXReporter& engine, QWidget* owner = nullptr);
  ~TFProfil() override;

  TProfileManager& Manager() { return manager_; }

  // ---- profiles
  void KXSelection1Change();
  void KXButton1Click();
  void KXButton2Click();
  void KXButton3Click();
  void KXButton4Click();

  // ---- version
  void KXIntEdit1ChangeData();
  void KXIntEdit2ChangeData();

  // ---- tree
  // The node a right click found (null for none) decides the menu's items.
  void KXTreeView1ContextPopup(QTreeWidgetItem* node);
  void NastavitVariantuClick();
  void PrejmenovatClick();
  void NovaSablonaClick();
  void NovaVariantaClick();
  void OdebratSablonuClick();
  void OdebratVariantuClick();
  void LockEditingClick();
  void KXButton8Click();
  QTreeWidgetItem* TemplateNode(std::int32_t idSablony) const;
  QTreeWidgetItem* VariantNode(std::int32_t idVarianty) const;

  // ---- saving
  void KXButton5Click();
  void KXButton6Click();
  void KXButton7Click();

  // ---- the template tools
  void HideButtonClick();
  void UnHideButtonClick();
  void KXCheckBox1Click();
  void KXCheckBox2Click();
  void KXListView1Click(QListWidgetItem* item);
  void StyleButtonClick();
  void PageBreakSetButtonClick();
  void PageBreakResetButtonClick();
  void ShadingButtonClick(int row);
  void WhiteButtonClick(bool shift);
  void CombineCellButtonClick();
  void SplitCellButtonClick();
  void VertAllignClick(int alignment);
  void CreatePictureClick();
  void GetPictureReferenceClick();
  void SetPictureReferenceClick();
  void GetPictureSizeClick();
  void SetPictureSizeClick();
  void KXButton9Click();
  void KXButton10Click();
  void KXButton11Click();
  void FindButtonClick();
  void FindNextButtonClick();

  // The program's services: the main window's status bar text and style box, and the find
  // dialog, which fills the text and answers false when cancelled. None installed: no text,
  // no box, and the search never starts.
  static std::function<void(const AnsiString& text)> ShowStatusText;
  static std::function<void(const AnsiString& styleName)> ShowStyleName;
  static std::function<bool(AnsiString& text)> AskFindText;

  QComboBox* KXSelection1;
  QLabel* ProfileImage;
  QPushButton* KXButton1;
  QPushButton* KXButton2;
  QPushButton* KXButton3;
  QPushButton* KXButton4;
  QLineEdit* KXIntEdit1;
  QLineEdit* KXIntEdit2;
  QLineEdit* KXIntEdit3;
  QTreeWidget* KXTreeView1;
  QMenu* KXPopupMenu1;
  QAction* NastavitVariantu;
  QAction* Prejmenovat;
  QAction* NovaSablona;
  QAction* NovaVarianta;
  QAction* OdebratSablonu;
  QAction* OdebratVariantu;
  QAction* LockEditing;
  TKXRichText* KXRichText1;
  QLabel* RTFPositinLabel;
  QListWidget* KXListView1;
  QPushButton* KXButton8;
  QPushButton* KXButton5;
  QPushButton* KXButton6;
  QPushButton* KXButton7;
  QPushButton* HideButton;
  QPushButton* UnHideButton;
  QCheckBox* KXCheckBox1;
  QCheckBox* KXCheckBox2;
  QPushButton* StyleButton;
  QPushButton* CombineCellButton;
  QPushButton* SplitCellButton;
  QPushButton* VertAllignUpButton;
  QPushButton* VertAllignCentreButton;
  QPushButton* VertAllignBottomButton;
  QPushButton* WhiteButton;
  QPushButton* GrayButton;
  QPushButton* BlueButton;
  std::vector<QPushButton*> BankButtons;
  QPushButton* PageBreakButton;
  QPushButton* KXButton12;
  QPushButton* FindButton;
  QPushButton* FindNextButton;
  QLineEdit* KXStringEdit1;
  QPushButton* GetPictureReference;
  QPushButton* SetPictureReference;
  QPushButton* CreatePicture;
  QLineEdit* KXDoubleEdit1;
  QLineEdit* KXDoubleEdit2;
  QPushButton* KXButton13;
  QPushButton* KXButton14;
  QPushButton* KXButton9;
  QPushButton* KXButton10;
  QPushButton* KXButton11;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  QWidget* BuildProfileGroup();
  QWidget* BuildVersionRow();
  QWidget* BuildToolPanel();
  void BuildPopupMenu();
  void ShowVersion();
  void FillProfiles();
  void FillTree();
  void RefreshTree();
  void ShowVariantNode(QTreeWidgetItem* node);
  void ShowTemplateNode(QTreeWidgetItem* node);
  void SetNodeText(QTreeWidgetItem* node, const AnsiString& text);
  QTreeWidgetItem* AddVariantNode(QTreeWidgetItem* parent, std::int32_t idVarianty);
  void EnableProfileButtons(bool enable);
  void MarkChanged();
  void ShowChangeMark();

  void KXTreeView1Changing(QTreeWidgetItem* node, QTreeWidgetItem* leaving);
  void KXTreeView1Edited(QTreeWidgetItem* node);
  void StartEditing(QTreeWidgetItem* node);
  void StoreEditorInto(std::int32_t idVarianty);
  void LoadVariantIntoEditor(std::int32_t idVarianty);
  void ShowEditorState(std::int32_t idVarianty);
  void StatusOfNode(QTreeWidgetItem* node);
  void KXRichText1Change();
  void KXRichText1XYPosChanged();
  // The selected variant's id; -1 when a template or nothing is selected.
  std::int32_t SelectedVariant() const;
  bool EditorWritable() const;
  void AfterToolChange();
  // Searches the variants in tree order from the variant's position on (-1: from the first).
  void FindFrom(std::int32_t idVarianty, int position);

  bool Save();
  void Discard();
  void FormCloseQuery(bool& canClose);
  void FormDestroy();

  TProfileManager manager_;
  // The node of the last right click and the template and variant it stands for.
  QTreeWidgetItem* popupNode_ = nullptr;
  std::int32_t popupTemplate_ = -1;
  std::int32_t popupVariant_ = -1;
  // One in-place edit of a template's name is allowed at a time.
  bool templateRenameAllowed_ = false;
  // Changes of the tree and the editor made by the form itself, not by the user.
  bool loading_ = false;
  // The variant whose text the editor holds; -1 for none.
  std::int32_t shownVariant_ = -1;
  AnsiString searchText_;
  std::int32_t searchVariant_ = -1;
  int searchPosition_ = -1;
};

// The open profile manager; null when none is open.
extern TFProfil* WProfil;

// Opens the manager on the engine, or brings the open one to the front.
TFProfil* ShowProfil(TKXReporter& engine, QWidget* owner);
