#pragma once

#include "framework/controls/KXWinControl.h"
#include "framework/controls/panels/KXPanel.h"
#include "appraisal/identification/forms/FFCFunkcniCelky.h"
#include "platform/rtl/text/AnsiString.h"
#include "platform/rtl/text/AnsiText.h"

#include <QColor>
#include <QObject>
#include <QPointer>

#include <vector>

// One row of the functional-unit overview: the item it shows, the deeds in which its building
// links resolve, and the controls it made. Rows belong to their frame.
class TFunkcniCelkyRow : public QObject {
 public:
  using Handler = void (TFFCFunkcniCelky::*)(TFunkcniCelkyRow*);

  TFunkcniCelkyRow(TFFCFunkcniCelky* frame, TKXDataObject* identification, TKXDataObject* item, TKXList* lvs);

  // Types 0 to 2 make the row for that view mode, type 3 rewrites an existing row from its item.
  // Answers the row's panel (null when a refresh finds none).
  TKXPanel* BuildRow(QWidget* parent, int type, bool scale, QColor colour);

  TKXDataObject& Item() const { return *item_; }
  TKXPanel* RowPanel() const { return rowPanel_; }
  virtual TFFCFunkcniCelky::Section RowSection() const = 0;

 protected:
  struct Handlers {
    Handler edit;
    Handler remove;
    Handler add;
  };

  virtual std::vector<AnsiString> Values() = 0;
  virtual Handlers RowHandlers() const = 0;
  // The lines below the first; made with the row (refresh false) or rewritten (refresh true).
  virtual void BuildLines(bool refresh) = 0;

  // A line below the first with its caption and, when given, a bold value; placed at the row's
  // end (or after the line given) and scaled like the row.
  TKXPanel* MakeLine(AnsiText caption, TKXWinControl** value, QWidget* after = nullptr);
  void SetValue(TKXWinControl* control, const AnsiString& text) const;
  void DropLine(QPointer<TKXPanel>& line);

  TFFCFunkcniCelky* frame_;
  TKXDataObject* identification_;
  TKXDataObject* item_;
  TKXList* lvs_;
  QPointer<TKXPanel> rowPanel_;
  QPointer<TKXPanel> firstLine_;
  std::vector<QPointer<TKXWinControl>> values_;
  QColor colour_ = Qt::black;
  bool scaled_ = false;

 private:
  void MakeFirstLine(int type);
  void AddButton(int imageIndex, Handler handler, AnsiText hint, int& right);
};

class TFunkcniCelkyParcelaItem : public TFunkcniCelkyRow {
 public:
  using TFunkcniCelkyRow::TFunkcniCelkyRow;
  TFFCFunkcniCelky::Section RowSection() const override { return TFFCFunkcniCelky::parcels; }

 protected:
  std::vector<AnsiString> Values() override;
  Handlers RowHandlers() const override;
  void BuildLines(bool refresh) override;

 private:
  QPointer<TKXPanel> buildingLine_;
  QPointer<TKXWinControl> buildingCaption_;
  QPointer<TKXWinControl> buildingLabel_;
};

class TFunkcniCelkyStavbaItem : public TFunkcniCelkyRow {
 public:
  using TFunkcniCelkyRow::TFunkcniCelkyRow;
  TFFCFunkcniCelky::Section RowSection() const override { return TFFCFunkcniCelky::buildings; }

 protected:
  std::vector<AnsiString> Values() override;
  Handlers RowHandlers() const override;
  void BuildLines(bool) override {}
};

class TFunkcniCelkyJednotkaItem : public TFunkcniCelkyRow {
 public:
  using TFunkcniCelkyRow::TFunkcniCelkyRow;
  TFFCFunkcniCelky::Section RowSection() const override { return TFFCFunkcniCelky::units; }

 protected:
  std::vector<AnsiString> Values() override;
  Handlers RowHandlers() const override;
  void BuildLines(bool refresh) override;

 private:
  TKXDataObject* Building() const;
  TKXDataObject* LastParcel() const;

  QPointer<TKXWinControl> buildingLabel_;
  QPointer<TKXWinControl> buildingParcelsLabel_;
  QPointer<TKXWinControl> parcelLabel_;
  QPointer<TKXWinControl> partBuildingLabel_;
};

class TFunkcniCelkyPravoStavbyItem : public TFunkcniCelkyRow {
 public:
  using TFunkcniCelkyRow::TFunkcniCelkyRow;
  TFFCFunkcniCelky::Section RowSection() const override { return TFFCFunkcniCelky::buildingRights; }

 protected:
  std::vector<AnsiString> Values() override;
  Handlers RowHandlers() const override;
  void BuildLines(bool refresh) override;

 private:
  QPointer<TKXPanel> parcelsLine_;
  QPointer<TKXWinControl> parcelsLabel_;
  QPointer<TKXPanel> buildingLine_;
  QPointer<TKXWinControl> buildingLabel_;
};

// A column of a section: its place on the first line of every row and its caption in the
// section's header, on one line or two.
struct FcOverviewColumn {
  int left;
  int width;
  bool centred;
  const char* caption;
  const char* secondLine;
};
const std::vector<FcOverviewColumn>& FcSectionColumns(TFFCFunkcniCelky::Section section);
// The width of the rows and headers, and where the row buttons end.
inline constexpr int kFcRowWidth = 930;
// Places the visible panels inside the parent below each other, from the margin, and fits the
// parent's height to them; answers that height.
int FcStackPanels(QWidget* parent, int margin);
// The mark of the panels that rows make, which ClearRows removes.
inline constexpr const char* kFcRowPanelName = "Auto";
