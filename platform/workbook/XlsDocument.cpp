#include "platform/workbook/XlsDocument.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"
#include "platform/workbook/WorkbookCells.h"
#include "platform/workbook/WorkbookSheet.h"
#include "platform/workbook/XlsLogicals.h"
#include "platform/workbook/XlsxDocument.h"

#include <fcntl.h>
#include <freexl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>

namespace {

[[noreturn]] void XlsDamaged() { throw EWorkbookError("Sešit XLS se nepodařilo přečíst."_cp); }

// The bytes in an anonymous file in memory, which FreeXL opens by its /proc name: FreeXL
// reads only named files, and a workbook from outside must not go to a shared folder.
class XlsMemoryFile {
 public:
  explicit XlsMemoryFile(const std::string& bytes) : fd_(memfd_create("workbook", MFD_CLOEXEC)) {
    if (fd_ < 0) XlsDamaged();
    std::size_t written = 0;
    while (written < bytes.size()) {
      const ssize_t n = write(fd_, bytes.data() + written, bytes.size() - written);
      if (n <= 0) {
        close(fd_);
        XlsDamaged();
      }
      written += std::size_t(n);
    }
  }
  ~XlsMemoryFile() { close(fd_); }
  XlsMemoryFile(const XlsMemoryFile&) = delete;
  XlsMemoryFile& operator=(const XlsMemoryFile&) = delete;

  std::string Path() const { return "/proc/self/fd/" + std::to_string(fd_); }

 private:
  int fd_;
};

// A FreeXL handle, closed when it goes.
class XlsHandle {
 public:
  XlsHandle(const std::string& path, bool infoOnly) {
    const int result = infoOnly ? freexl_open_info(path.c_str(), &handle_) : freexl_open(path.c_str(), &handle_);
    if (result != FREEXL_OK) {
      if (handle_) freexl_close(handle_);
      XlsDamaged();
    }
  }
  ~XlsHandle() { freexl_close(handle_); }
  XlsHandle(const XlsHandle&) = delete;
  XlsHandle& operator=(const XlsHandle&) = delete;

  const void* Get() const { return handle_; }

  unsigned SheetCount() const {
    unsigned count = 0;
    if (freexl_get_info(handle_, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) XlsDamaged();
    return count;
  }

  std::string SheetName(unsigned index) const {
    const char* name = nullptr;
    if (freexl_get_worksheet_name(handle_, static_cast<unsigned short>(index), &name) != FREEXL_OK || !name)
      XlsDamaged();
    return name;
  }

  // Selects the sheet and answers its rows and columns.
  std::pair<unsigned, unsigned> Select(unsigned index) const {
    unsigned rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(handle_, static_cast<unsigned short>(index)) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle_, &rows, &columns) != FREEXL_OK)
      XlsDamaged();
    return {rows, columns};
  }

 private:
  const void* handle_ = nullptr;
};

// FreeXL allocates every declared cell of every sheet when it opens a workbook: the declared
// sizes are checked first, from the workbook's directory alone.
void CheckXlsDeclaredCells(const std::string& path) {
  const XlsHandle info(path, true);
  std::uint64_t cells = 0;
  for (unsigned sheet = 0; sheet < info.SheetCount(); ++sheet) {
    const auto [rows, columns] = info.Select(sheet);
    cells += std::uint64_t(rows) * columns;
    if (cells > kWorkbookMaxCells) throw EWorkbookError("Sešit má příliš mnoho buněk."_cp);
  }
}

// "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS" or "HH:MM:SS" as a day count from 30 December 1899.
double XlsDateTimeSerial(const char* text, bool hasDate, bool hasTime) {
  int year = 1899, month = 12, day = 30, hour = 0, minute = 0, second = 0;
  int read = 0;
  if (hasDate && hasTime)
    read = std::sscanf(text, "%d-%d-%d %d:%d:%d", &year, &month, &day, &hour, &minute, &second) == 6;
  else if (hasDate)
    read = std::sscanf(text, "%d-%d-%d", &year, &month, &day) == 3;
  else
    read = std::sscanf(text, "%d:%d:%d", &hour, &minute, &second) == 3;
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(unsigned(month)),
                                         std::chrono::day(unsigned(day))};
  if (!read || !date.ok()) XlsDamaged();
  const auto days = std::chrono::sys_days(date) - std::chrono::sys_days(std::chrono::year(1899) / 12 / 30);
  return double(days.count()) + (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

TWorkbookCell XlsCell(const FreeXL_CellValue& value) {
  switch (value.type) {
    case FREEXL_CELL_INT:
      return {TWorkbookCellKind::Whole, {}, double(value.value.int_value)};
    case FREEXL_CELL_DOUBLE:
      return {TWorkbookCellKind::Decimal, {}, value.value.double_value};
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
      return {TWorkbookCellKind::Text, value.value.text_value ? value.value.text_value : "", 0};
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME: {
      if (!value.value.text_value) return {};
      const bool hasDate = value.type != FREEXL_CELL_TIME, hasTime = value.type != FREEXL_CELL_DATE;
      const TWorkbookCellKind kind = !hasTime  ? TWorkbookCellKind::Date
                                     : !hasDate ? TWorkbookCellKind::Time
                                                : TWorkbookCellKind::DateTime;
      return {kind, {}, XlsDateTimeSerial(value.value.text_value, hasDate, hasTime)};
    }
    default:
      return {};
  }
}

// The sheet's cells read in this process.
std::optional<TWorkbookCells> XlsSheetCellsHere(const std::string& bytes, const std::string& sheet) {
  const XlsMemoryFile file(bytes);
  CheckXlsDeclaredCells(file.Path());
  const XlsHandle book(file.Path(), false);
  for (unsigned index = 0; index < book.SheetCount(); ++index) {
    if (book.SheetName(index) != sheet) continue;
    const auto [rows, columns] = book.Select(index);
    // FreeXL reads logical values as whole numbers; the sheet's own records tell them.
    const auto logicals = XlsLogicalCells(bytes, sheet);
    TWorkbookCells cells;
    for (unsigned row = 0; row < rows; ++row) {
      for (unsigned column = 0; column < columns; ++column) {
        FreeXL_CellValue value{};
        if (freexl_get_cell_value(book.Get(), row, static_cast<unsigned short>(column), &value) != FREEXL_OK)
          XlsDamaged();
        TWorkbookCell cell = XlsCell(value);
        if (cell.Kind == TWorkbookCellKind::Whole && logicals.contains({row + 1, column + 1}))
          cell.Kind = TWorkbookCellKind::Logical;
        cells.Set(row + 1, column + 1, std::move(cell));
      }
    }
    return cells;
  }
  return std::nullopt;
}

// What the reading process answers: a kind byte, then the text or the message.
constexpr char kXlsAnswerCells = 'C';
constexpr char kXlsAnswerNoSheet = 'N';
constexpr char kXlsAnswerRefused = 'E';
// A workbook that takes longer than this is given up.
constexpr int kXlsReadTimeoutMs = 120000;

void XlsWriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = write(fd, data, size);
    if (n <= 0) return;
    data += n;
    size -= std::size_t(n);
  }
}

[[noreturn]] void XlsAnswerAndExit(int fd, char kind, const AnsiString& text) {
  XlsWriteAll(fd, &kind, 1);
  XlsWriteAll(fd, text.data(), text.size());
  close(fd);
  _exit(0);
}

// A fault in the child is the workbook's and answered by the parent's refusal. The fault
// handlers the child inherits (the program's crash report, a sanitizer's) would take it for a
// crash of the program itself.
void XlsLeaveFaultsToTheParent() {
  for (const int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGABRT}) ::signal(fault, SIG_DFL);
}

// Runs in the child: reads the workbook and writes its answer.
[[noreturn]] void XlsReadInChild(int fd, const std::string& bytes, const std::string& sheet) {
  XlsLeaveFaultsToTheParent();
  try {
    const std::optional<TWorkbookCells> cells = XlsSheetCellsHere(bytes, sheet);
    if (!cells) XlsAnswerAndExit(fd, kXlsAnswerNoSheet, {});
    XlsAnswerAndExit(fd, kXlsAnswerCells, cells->Encode());
  } catch (const Exception& failure) {
    XlsAnswerAndExit(fd, kXlsAnswerRefused, failure.Message());
  } catch (...) {
    XlsAnswerAndExit(fd, kXlsAnswerRefused, "Sešit XLS se nepodařilo přečíst."_cp);
  }
}

// The child's whole answer, bounded in size and time; nothing when it gave none in time.
std::optional<std::string> XlsReadAnswer(int fd) {
  std::string answer;
  char buffer[65536];
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kXlsReadTimeoutMs);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd wait{fd, POLLIN, 0};
    const int ready = poll(&wait, 1, int(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return std::nullopt;
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) return answer;
    answer.append(buffer, std::size_t(n));
    // The cells of a sheet within kWorkbookMaxCells, their texts within a part's bound.
    if (answer.size() > 2 * kWorkbookMaxPartSize + 1) return std::nullopt;
  }
}

}  // namespace

// FreeXL is a C library that a damaged workbook can make read out of bounds: it runs in a
// child process, so that such a workbook is refused instead of ending the program.
std::optional<TWorkbookCells> XlsSheetCells(const std::string& bytes, const std::string& sheet) {
  int channel[2];
  if (pipe2(channel, O_CLOEXEC) != 0) XlsDamaged();
  const pid_t child = fork();
  if (child < 0) {
    close(channel[0]);
    close(channel[1]);
    XlsDamaged();
  }
  if (child == 0) {
    close(channel[0]);
    XlsReadInChild(channel[1], bytes, sheet);
  }
  close(channel[1]);
  const std::optional<std::string> answer = XlsReadAnswer(channel[0]);
  close(channel[0]);
  if (!answer) kill(child, SIGKILL);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!answer || answer->empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) XlsDamaged();
  const std::string_view body = std::string_view(*answer).substr(1);
  switch ((*answer)[0]) {
    case kXlsAnswerCells:
      return TWorkbookCells::Decode(body);
    case kXlsAnswerNoSheet:
      return std::nullopt;
    default:
      throw EWorkbookError(AnsiString(body));
  }
}
