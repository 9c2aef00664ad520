/*
 * Turns a print job's page choice into page indexes and draws those pages on a paged device.
 * SelectPages gathers page numbers from 1 in a set, which sorts them and removes duplicates, then
 * filters by side and shifts them to indexes from 0. PrintPages takes such a list and scales the
 * paginator's 96 dpi layout to the device.
 */
#include "WPPrintPages.h"

#include "WPPaginator.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cctype>
#include <set>
#include <string_view>

namespace {

constexpr double kLayoutDpi = 96.0;

// A number at the position, moving past it; -1 when none stands there.
int ReadNumber(std::string_view text, std::size_t& at) {
  while (at < text.size() && text[at] == ' ') ++at;
  if (at >= text.size() || !std::isdigit(static_cast<unsigned char>(text[at]))) return -1;
  long value = 0;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
    // The cap keeps a long row of digits from overflowing; page counts limit the result later.
    value = std::min(value * 10 + (text[at] - '0'), 1000000L);
    ++at;
  }
  while (at < text.size() && text[at] == ' ') ++at;
  return int(value);
}

// Adds the pages of one item such as "5", "2-4" or "7-". With 9 pages, "7-" gives 7, 8 and 9. An
// item with no leading number or with anything left after the range adds nothing, and so does a
// reversed range like "5-2".
void AddListItem(std::string_view item, int pageCount, std::set<int>& pages) {
  std::size_t at = 0;
  const int first = ReadNumber(item, at);
  if (first < 0) return;
  int last = first;
  if (at < item.size() && item[at] == '-') {
    ++at;
    last = ReadNumber(item, at);
    if (last < 0) last = pageCount;
  }
  if (at != item.size()) return;
  for (int page = std::max(first, 1); page <= std::min(last, pageCount); ++page) pages.insert(page);
}

}  // namespace

std::vector<int> SelectPages(const TWPPrintParameters& parameters, int pageCount) {
  std::set<int> pages;
  if (parameters.Range == wprAllPages) {
    for (int page = 1; page <= pageCount; ++page) pages.insert(page);
  } else {
    std::string_view list = parameters.PageList;
    while (!list.empty()) {
      const std::size_t end = list.find_first_of(",;");
      AddListItem(list.substr(0, end), pageCount, pages);
      list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
    }
  }
  std::vector<int> indexes;
  for (const int page : pages) {
    // Even and odd go by the page number counted from 1, so the test comes before the shift to an
    // index.
    if (parameters.Sides == wpsEven && page % 2 != 0) continue;
    if (parameters.Sides == wpsOdd && page % 2 == 0) continue;
    indexes.push_back(page - 1);
  }
  return indexes;
}

bool PrintPages(const TWPPaginator& paginator, QPagedPaintDevice& device, const std::vector<int>& pageIndexes) {
  if (pageIndexes.empty()) return false;
  const QSizeF size = paginator.PageSize();
  // Layout units are 1/96 inch: a width of 96 becomes 25.4 mm. The layout is set before painting
  // begins so that the first page has it too.
  device.setPageLayout(QPageLayout(QPageSize(QSizeF(size.width() / kLayoutDpi * 25.4, size.height() / kLayoutDpi * 25.4),
                                             QPageSize::Millimeter),
                                   QPageLayout::Portrait, QMarginsF()));
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const double scale = device.logicalDpiX() / kLayoutDpi;
  bool first = true;
  for (const int index : pageIndexes) {
    // Beginning to paint already provides the first page, so a new one is asked for only from the
    // second index on.
    if (!first && !device.newPage()) return false;
    first = false;
    // Saving and restoring keeps the scale from multiplying from page to page.
    painter.save();
    painter.scale(scale, scale);
    paginator.PaintPage(painter, index);
    painter.restore();
  }
  return painter.end();
}
