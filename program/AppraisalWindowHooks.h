#pragma once

#include "appraisal/document/methodology/MethodologyRegistry.h"

// The appraisal window and its page frames belong to the user interface, which installs them
// at start-up; the general methodology holds routines that pass each call on to what is
// installed, so its pages are complete before any window exists. Without an installed routine
// a page has no frame and a document no window.

// The frame routines of the general methodology's pages, one for each kind of page.
enum class AppraisalPageFrame {
  TitlePage,
  Identification,
  MethodsText,
  MarketAnalysisText,
  Findings,
  Risks,
  LandOverview,
  UnitOverview,
  UnitOverviewFuture,
  HouseOverview,
  CostCurrent,
  CostFuture,
  Land,
  ComparisonCurrent,
  ComparisonFuture,
  YieldCurrent,
  YieldFuture,
  RentAnalysis,
  RentRoll,
  CostAssessment,
  Recapitulation,
  Attachments,
  Supervision,
  Protocols,
};

// Installs the frame of a kind of page (null: none) and returns the one it replaces.
TKXPageFrameRoutine SetAppraisalPageFrame(AppraisalPageFrame kind, TKXPageFrameRoutine frame);
// The routine that a page of that kind holds: it calls the installed frame.
TKXPageFrameRoutine AppraisalPageFrameRoutine(AppraisalPageFrame kind);

// Installs the maker of the appraisal window (null: none) and returns the one it replaces.
TKXReviewWindowBuilder SetAppraisalWindowBuilder(TKXReviewWindowBuilder builder);
// The general methodology's window builder: the installed one's window, or null.
TKXForm* CreateAppraisalWindow(TKXReview* document);
