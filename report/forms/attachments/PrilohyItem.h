#pragma once

#include "framework/controls/KXForm.h"

#include "platform/rtl/text/AnsiString.h"

#include <QHash>

#include <array>
#include <cstdint>
#include <functional>

class QMenu;
class QToolButton;
class TKXButton;
class TKXCheckBox;
class TKXDataObject;
class TKXLabel;
class TKXPageControl;
class TKXReview;
class TKXStringEdit;
class TKXTabSheet;
class TMemoryStream;
struct TComparablePage;

// The window of one attachment: its name, its use with the report and its pages, one tab each,
// with the commands that add pages on the left. The attachment is the form's data object.
// Closing drops the pages removed meanwhile and writes the attachment's page and file counts.
class TFPrilohyItem : public TKXForm {
  Q_OBJECT

 public:
  // The attachment is the one handed to the next form; the appraisal gives the comparables,
  // the title deeds and the methodology.
  TFPrilohyItem(QWidget* owner, TKXReview* document);

  // Shows the check boxes the methodology offers and makes a tab for every page.
  void Setup(std::uint16_t methodologyCode);
  std::uint16_t MethodologyCode() const { return methodologyCode_; }

  // The insertions.
  void ImageClick(std::uint8_t kind);
  void ImageWizardClick();
  void TextImageClick();
  void Image11Click();
  void Image12Click();
  void KXButton1Click();
  void KXButton2Click();
  void KXButton3Click();
  void KMapaButtonClick();
  void OMapaButtonClick();
  void KXButton6Click();
  void KXButton7Click();
  // The results of the cadastre browser and of the map form.
  void ReceiveCadastralMapCopy(const AnsiString& description, const AnsiString& secondText, TMemoryStream* picture);
  void ReceiveAreaMaps(const AnsiString& firstDescription, const AnsiString& secondDescription,
                       TMemoryStream* firstPicture, TMemoryStream* secondPicture);

  // The title menu and its choice by image index.
  void KXButton5Click();
  void MenuItemClick(int imageIndex);
  void KXCheckBox1ChangeData();

  // Hides the active tab; its page goes when the window closes.
  void KXButton14Click();
  void KXButton4Click();
  // The tab menu's items: enabled states and moves.
  bool CanMovePageLeft() const;
  bool CanMovePageRight() const;
  void MovePageLeftMIClick();
  void MovePageRightMIClick();

  TKXDataObject* Attachment() const { return GetDataObject(); }
  // The page a tab shows; null for none.
  TKXDataObject* PageOf(int tabIndex) const;
  QWidget* PageFrameOf(int tabIndex) const;

  TKXLabel* KXLabel1 = nullptr;
  TKXStringEdit* KXStringEdit1 = nullptr;
  TKXButton* KXButton5 = nullptr;
  TKXCheckBox* KXCheckBox1 = nullptr;
  TKXCheckBox* KXCheckBox2 = nullptr;
  TKXCheckBox* KXCheckBox3 = nullptr;
  TKXButton* KXButton4 = nullptr;
  TKXButton* KXButton14 = nullptr;
  TKXButton* KXButton1 = nullptr;
  TKXButton* KXButton2 = nullptr;
  TKXButton* KXButton3 = nullptr;
  TKXButton* KMapaButton = nullptr;
  TKXButton* OMapaButton = nullptr;
  TKXButton* KXButton6 = nullptr;
  TKXButton* KXButton7 = nullptr;
  std::array<QToolButton*, 12> Images{};
  TKXPageControl* KXPageControl1 = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The common steps of an insertion: a tab (active) and a page of the kind at the end, and its
  // frame; the caption is the kind's unless one is given.
  TKXDataObject& InsertPage(std::uint8_t kind, const AnsiString& caption = AnsiString());
  // A Word, Excel or PDF page whose file is chosen at once; the page goes again when no file
  // was taken.
  void InsertDocumentPage(std::uint8_t kind, const std::function<void(QWidget*)>& chooseFile);
  // Makes the page frame of the tab's page by its kind; null for a kind without one.
  QWidget* CreatePageFrame(TKXTabSheet* tab, TKXDataObject& page, const char* name = nullptr);
  // Marks the attachment as used with the report and sent, through the check boxes.
  void MarkUsed();
  // "Strana " and the count of tabs.
  AnsiString NextPageCaption() const;
  void InsertPictures(const std::vector<AnsiString>& files, bool grouped);
  void AddComparablePage(const TComparablePage& card);
  void FormClose();
  void MoveActivePage(int step);
  void LayOut();
  void MakeInsertionColumn();
  TKXDataObject* TitleDeeds() const;

  TKXReview* document_;
  std::uint16_t methodologyCode_ = 9999;
  bool pdfBusy_ = false;
  bool closing_ = false;
  QWidget* insertionColumn_ = nullptr;
  QHash<QWidget*, TKXDataObject*> pages_;
  QHash<QWidget*, QWidget*> frames_;
};
