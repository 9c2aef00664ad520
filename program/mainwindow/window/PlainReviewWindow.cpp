/*
 * Gives an appraisal a window that shows just its title in enlarged bold type and asks before it
 * closes. The label has no text of its own: changeEvent copies each new window title into it.
 */
#include "PlainReviewWindow.h"

#include "ReviewWindowClosing.h"

#include "program/AppraisalWindowHooks.h"
#include "appraisal/review/model/Posudek.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

TFPlainReviewWindow::TFPlainReviewWindow(TKXReview* review) : review_(review) {
  auto* layout = new QVBoxLayout(this);
  caption_ = new QLabel(this);
  caption_->setAlignment(Qt::AlignCenter);
  caption_->setWordWrap(true);
  QFont font = caption_->font();
  font.setPointSize(font.pointSize() + 4);
  font.setBold(true);
  caption_->setFont(font);
  layout->addWidget(caption_);
  resize(560, 360);
  OnCloseQuery = [this](TKXForm*, bool& canClose) {
    if (review_) AskBeforeClosingReview(*this, *review_, canClose);
  };
}

void TFPlainReviewWindow::changeEvent(QEvent* event) {
  TKXForm::changeEvent(event);
  if (event->type() == QEvent::WindowTitleChange) caption_->setText(windowTitle());
}

TKXForm* CreatePlainReviewWindow(TKXReview* review) { return new TFPlainReviewWindow(review); }

void InstallPlainReviewWindow() {
  // Setting a builder returns the one it replaces, so an appraisal window that was installed
  // earlier is put straight back.
  if (TKXReviewWindowBuilder installed = SetAppraisalWindowBuilder(CreatePlainReviewWindow))
    SetAppraisalWindowBuilder(installed);
}
