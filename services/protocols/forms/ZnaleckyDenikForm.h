#pragma once

#include "framework/controls/KXForm.h"
#include "platform/rtl/text/AnsiString.h"
#include "services/protocols/journal/ZnaleckyDenik.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>

class QAction;
class QToolBar;
class TKXListView;
class TKXPageControl;
class TKXTabSheet;
class TZnaleckyDenik;

// "Znalecký deník": the expert's journal and the client database of the journal store, with
// a tool bar that adds, deletes, edits and filters. Mode 2 is the full journal; mode 1 picks a
// client for a target record. The first open window makes the store and the last one closes it,
// which writes what changed.
class TFZnaleckyDenik : public TKXForm {
  Q_OBJECT

 public:
  explicit TFZnaleckyDenik(QWidget* owner);
  ~TFZnaleckyDenik() override;

  void SetMode(std::uint8_t mode, TKXDataObject* target);
  std::uint8_t Mode() const { return mode_; }

  void AddButtonClick();
  void SubButtonClick();
  void EditButtonClick();
  void FilterButtonClick();
  // A header click of either list.
  void KXListView2ColumnClick(int column);
  void KXListView3ColumnClick(int column);
  void KXListView2DblClick();
  void KXListView3DblClick();
  // "Převzít do odhadu" and "Zrušit" of the client picker.
  void KXButton1Click();
  void KXButton2Click();

  void SortClients(std::uint8_t mode);
  void SortJournal(std::uint8_t mode);
  std::uint8_t ClientSort() const { return clientSort_; }
  std::uint8_t JournalSort() const { return journalSort_; }
  // Both lists read their records again.
  void RefillLists();

  // The window served as the client picker.
  bool IsPicker = false;

  QToolBar* ToolBar = nullptr;
  QAction *AddButton = nullptr, *SubButton = nullptr, *EditButton = nullptr, *FilterButton = nullptr;
  TKXPageControl* PageControl = nullptr;
  TKXTabSheet *JournalPage = nullptr, *ClientPage = nullptr;
  TKXListView *KXListView3 = nullptr, *KXListView2 = nullptr;
  QWidget* PickerPanel = nullptr;

  static TZnaleckyDenik* Store();

 private:
  bool OnClientPage() const;
  // The record of the selected row of the list; null for none or the placeholder.
  std::optional<std::uint16_t> SelectedIndex(TKXListView* list) const;
  void EditClient(std::uint16_t index);
  void EditEntry(std::uint16_t index);
  void ShowSortImages();

  std::uint8_t mode_ = 0;
  TKXDataObject* target_ = nullptr;
  // The client sort starts unsorted so that the constructor's sort takes effect.
  std::uint8_t clientSort_ = 0xFF;
  std::uint8_t journalSort_ = 0;
};

// The journal windows open now, in the order they were opened.
const std::set<TFZnaleckyDenik*>& OpenJournalWindows();

// What the journal windows need of the program: the folder of "denik.dat" and "objednatele.dat"
// (ending with "/"), and the saving of the program options after the filter changed. Installs
// too the windows' refresh and the entry dialog that the store asks for.
void InstallJournalWindows(std::function<AnsiString()> folder, std::function<void()> saveOptions);

// "Nástroje → Znalecký deník": the one full journal window, made on first use and shown.
TFZnaleckyDenik* ShowJournalWindow();

// After an appraisal was saved: its client and entry go into the journal as the journal
// options say (asking where they say so and the appraisal's answers hold none yet), through the
// open store or one opened for it.
void UpdateJournalFromSavedAppraisal(TKXDataObject& root, JournalAnswers& answers);
