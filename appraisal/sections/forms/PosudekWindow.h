#pragma once

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXForm.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "platform/rtl/text/AnsiString.h"

#include <QPointer>

#include <cstdint>
#include <vector>

class TKXDataObject;
class TKXReview;

// Hands the appraisal to the next appraisal window that is made; that window takes it and
// empties the slot, so no later window takes the same appraisal by accident.
void SetPendingPosudekDocument(TKXReview* document);
// The appraisal waiting for its window; null when none.
TKXReview* PendingPosudekDocument();

// The document window of one open appraisal: it holds the appraisal, shows one section of it
// at a time and asks what to do with unsaved work when it closes. It is made only as one of
// its two navigations, the side bar (TFPosudekBar) or the tabs (TFPosudekTab), which list the
// appraisal's pages and build the section the user picks.
//
// Its own record is the appraisal's root record, taken as the next form's record when the
// window is made (SetNextFormData); a section's record is found below it by the page's path
// and handed to the section's frame as the record for the next frame. The window owns the one
// section shown, a frame or a plain control. A section that is left is hidden and kept for
// its page: opened again while the appraisal has not changed since (every edit marks it
// changed), on the same record, in the same context and zoom, it reloads its controls'
// values instead of being built anew; otherwise it is freed and built again. Controls inside
// the window find the appraisal through FindDocumentContext.
class TFPosudek : public TKXForm, public TKXReviewWindow {
  Q_OBJECT

 public:
  // Takes the pending appraisal, if any.
  explicit TFPosudek(QWidget* owner = nullptr);
  ~TFPosudek() override;

  TKXReview* GetReview() const override { return document_; }

  // Empties the navigation and fills it again from the appraisal's pages; with openFirst the
  // first listed section opens. The section on screen stays until another is opened.
  virtual void RebuildNavigation(bool openFirst) = 0;

  // The section shown now: a frame (from a page's frame factory, or the empty frame of a page
  // whose frame is not part of the program) or a plain control; null when none.
  QWidget* CurrentSectionFrame() const { return sectionFrame_; }
  QWidget* CurrentSectionControl() const { return sectionControl_; }

  // Set while a section is being built: a request to open another one meanwhile (a factory
  // may let events through) is ignored.
  bool IsBusy() const { return busy_; }

  // The close action: the window is destroyed when it closes.
  void FormClose(TKXForm* sender, TCloseAction& action);
  // The close question about unsaved work, through the program's services.
  void FormCloseQuery(TKXForm* sender, bool& canClose);

 protected:
  // Holds the busy flag and the wait cursor while a section is built, and gives both back
  // however the building ends.
  class BuildingSection {
   public:
    explicit BuildingSection(TFPosudek& window);
    BuildingSection(const BuildingSection&) = delete;
    BuildingSection& operator=(const BuildingSection&) = delete;
    ~BuildingSection();
    void RestoreCursor();

   private:
    TFPosudek& window_;
    bool cursorSet_ = true;
  };

  // The steps both navigations take to open a page's section, in order.
  // Ends the edit of the active control; false when it refuses its value.
  bool CommitSectionEdit();
  // Detaches the main window's editor tool bar from the section's editor.
  void DetachEditorCommands();
  // Hides the section shown and keeps it for its page; a frame that asks for it first brings
  // the valued objects into line with the title deeds and is freed, and so is every kept
  // section, since the objects may have changed. Kept sections that no longer fit their page
  // are freed.
  void FreeCurrentSection();
  // Frees the kept sections of pages that are no longer listed, and forgets the page of the
  // one on screen when it is not listed (it is freed when left); the navigation calls it
  // before it lists the pages again.
  void KeepSectionsOfListedPages();
  // Shows the page's section inside the parent: the kept one, its controls' values reloaded,
  // when it still fits the page (see the class), else a new one (BuildSection).
  void OpenPageSection(TKXReviewInterfaceItem& page, QWidget* parent);
  // Puts the new section at the top left of its parent, scales it by the zoom, shows it and
  // gives it the focus when it takes it; a kept section keeps its place and scale.
  void PresentSection();

 private:
  // What a section was built for; it is shown again only while all of it still holds.
  struct SectionBinding {
    TKXReviewInterfaceItem* page = nullptr;
    TKXPageFrameRoutine dataFrame = nullptr;
    TKXPageFrameRoutine pageFrame = nullptr;
    QWidget* parent = nullptr;
    TKXDataObject* record = nullptr;
    std::uint16_t propertyType = 0;
    std::uint8_t buildingType = 0;
    std::uint8_t flag = 0;
    std::uint16_t methodologyCode = 0;
    int zoom = 100;
    std::uint64_t changeCount = 0;
    bool operator==(const SectionBinding&) const = default;
  };
  struct KeptSection {
    SectionBinding binding;
    QPointer<QWidget> frame;
    QPointer<QWidget> control;
  };

  // Builds the page's section inside the parent: hands the page's record to the next frame,
  // calls its factory, tells a section frame the page's context. A factory that makes nothing
  // gets an empty frame. Raises what the factory or the frame raises.
  void BuildSection(TKXReviewInterfaceItem& page, QWidget* parent);
  // The binding the page's section would get now inside the parent.
  SectionBinding BindingNow(TKXReviewInterfaceItem& page, QWidget* parent);
  // Takes the page's kept section back on screen when it still fits; false when none does.
  bool RebindKeptSection(TKXReviewInterfaceItem& page);
  // Frees every kept section, and the one on screen once it is left.
  void FreeKeptSections();
  // Whether a section so bound still fits its page: first by the appraisal's change count,
  // so that the page is looked at only while it is sure to exist.
  bool StillFits(const SectionBinding& binding);
  // Frees the kept sections that no longer fit their pages.
  void FreeStaleKeptSections();

  TKXReview* document_ = nullptr;
  QPointer<QWidget> sectionControl_;
  QPointer<QWidget> sectionFrame_;
  SectionBinding sectionBinding_;
  bool sectionRebound_ = false;
  std::vector<KeptSection> kept_;
  bool busy_ = false;
};

// The texts under which the navigations show a failure, caption "Upozornění".
AnsiString NavigationFailureText(const char* reason);
AnsiString SectionFailureText(const AnsiString& caption, const char* reason);
// Shows the failure being handled (inside a catch block) with its message.
void ShowNavigationFailure();
void ShowSectionFailure(const AnsiString& caption);
