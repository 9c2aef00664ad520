#pragma once

#include "KeptAppraisalWindowHooks.h"

#include "appraisal/sections/forms/ExcelFrame.h"
#include "report/forms/attachments/AttachmentPageFrames.h"
#include "report/forms/attachments/AttachmentServices.h"
#include "tests/support/ScopedHook.h"

// Whatever the program's installation of the attachment pages (InstallAttachmentFrameServices)
// sets, kept as it was found and put back when this goes: the attachments' page frame, their
// services, the spreadsheets' printing and the photo pages' layouts.
struct KeptAttachmentFrameServices {
  ScopedHook<TKXPageFrameRoutine> pageFrame{AppraisalPageFrameSetter(AppraisalPageFrame::Attachments)};
  ScopedHook<TAttachmentServices*> services{InstallAttachmentServices};
  ScopedHook<TSpreadsheetPrinter> spreadsheets{SetSpreadsheetPrinter};
  ScopedHook<TPhotoPageMaker> photoPages{SetPhotoPageMaker};
};
