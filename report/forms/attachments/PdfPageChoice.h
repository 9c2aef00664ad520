#pragma once

#include <QDialog>

#include <vector>

class QListWidget;
class TPdfPages;

// The choice of the PDF pages that become pictures: every page listed with a small picture of
// it, all of them chosen at first.
class TFPdfPageChoice : public QDialog {
  Q_OBJECT

 public:
  explicit TFPdfPageChoice(const TPdfPages& pages, QWidget* parent = nullptr);

  // The chosen pages, 0-based and in order.
  std::vector<int> ChosenPages() const;
  QListWidget* PageList() const { return list_; }

 private:
  QListWidget* list_;
};

// Shows the choice modally; the chosen pages, none when cancelled.
std::vector<int> RunPdfPageChoice(const TPdfPages& pages);
