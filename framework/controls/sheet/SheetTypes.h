#pragma once

#include "framework/controls/KXAlignment.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <functional>
#include <variant>

class QImage;
class TGridCell;
class TGridColumn;
class TGridLine;
class TKXDataObject;
class TKXString;
class TKXWinControl;
class TSheetModel;
struct BookCodeItem;
struct SelItem;

// How a column shows its cells and which editor it gets; gctAuto follows the item's type.
enum TGridColumnType : std::uint8_t {
  gctAuto,
  gctStatic,
  gctCheck,
  gctSelection,
  gctEdit,
  gctExprResult,
  gctExpression,
  gctImage,
  gctButton,
  gctMemo,
};

// A line is edited (its cells carry the columns' editors) or only shown.
enum TGridLineMode : std::int8_t { glmEdit = 0, glmView = 1 };

// The presets of the sheet's look switches.
enum TSheetVisualStyle : std::uint8_t { svsNone, svsTable, svsGrid };

// What a frame lets a cell do, asked before the cell is painted or its editor set up.
enum eEnableCell : std::uint8_t { ecEnabled = 0, ecDisabled = 1, ecHidden = 2, ecReadOnly = 3 };

// Whoever raises a sheet event: the sheet, a column, a line, a cell or a cell's editor.
using TSheetSender = std::variant<TSheetModel*, TGridColumn*, TGridLine*, TGridCell*, TKXWinControl*>;

using TSelectionParamsEvent =
    std::function<void(TSheetSender sender, int row, int col, const AnsiString& colName, const SelItem*& params)>;
using TSelectionSpecParamsEvent =
    std::function<void(TSheetSender sender, int row, int col, const AnsiString& colName, const BookCodeItem*& params)>;
using TCellTextEvent = std::function<void(TGridCell* sender, int row, int col, const AnsiString& colName, AnsiString& text)>;
using TCellImageEvent =
    std::function<void(TSheetSender sender, int row, int col, const AnsiString& colName, QImage& image)>;
using TSheetButtonClickEvent = std::function<void(TSheetModel* sender, int row, int col, const AnsiString& colName)>;
using TEditControlEnableEvent =
    std::function<void(TSheetSender sender, int row, int col, const AnsiString& colName, eEnableCell& enabled)>;
using TColumnShowEvent = std::function<void(TSheetModel* sender, int col, const AnsiString& colName, bool& visible)>;
using TLineInsertedEvent =
    std::function<void(TSheetModel* sender, TKXDataObject* lineObj, TKXDataObject* srcObj, int pos)>;
using TLineDeletedEvent = std::function<void(TSheetModel* sender, int rowIdx, TKXDataObject* item)>;
using TSheetDataChangedEvent = std::function<void(TSheetModel* sender, int row, int col, const AnsiString& colName)>;
using TValidateFieldEvent = std::function<void(TKXWinControl* sender, int col, int row, const void* val,
                                               const AnsiString& ref, TKXString& msg, bool& rslt)>;
using TSheetNotifyEvent = std::function<void(TSheetModel* sender)>;
using TCanLineEvent = std::function<void(TSheetModel* sender, int index, bool& can)>;
using TButtonTextChangedEvent = std::function<void(TSheetModel* sender, int col, int row, AnsiString& text)>;
using TSelMenuBreakCountEvent = std::function<void(TSheetModel* sender, int& menuBreakCount)>;
using TMoveLineEvent = std::function<void(TSheetModel* sender, int curSel)>;
