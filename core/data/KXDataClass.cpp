/*
 * Lays out the rows of a data class in a record and finds them by name or by dotted path. Declare
 * and InsertItem hand rows to AddRow, which assigns the offset, enlarges size_ and enters the row
 * in index_ and rows_. The lookups try recently found rows first and then index_. The write plan
 * and the start image are derived from the rows on first use and dropped when a row is added, so
 * the layout may change only while no records exist.
 */
#include "core/data/KXDataClass.h"

#include "core/data/KXDataSlots.h"
#include "core/data/KXRecentRows.h"
#include "core/data/KXRecordStartImage.h"
#include "core/data/KXRecordWritePlan.h"
#include "core/data/KXRefArray.h"
#include "core/errors/KXException.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>
#include <cstring>

namespace {

std::uint32_t AlignUp(std::uint32_t value, std::uint32_t align) { return (value + align - 1) / align * align; }

// The view need not end in a zero byte, so equal leading characters are not enough: the row's name
// must also end there, or "Price" would match a row named "PriceList".
bool RowIsNamed(const DataItem& row, std::string_view name) {
  return std::strncmp(row.name, name.data(), name.size()) == 0 && row.name[name.size()] == '\0';
}

}  // namespace

// Kinds 1, 2 and 3 use the bits 1, 2 and 4; any other kind leaves the flag unchanged.
void SetItemFlag(std::uint8_t& flag, std::uint8_t kind, bool on) {
  if (kind < 1 || kind > 3) return;
  const auto bit = std::uint8_t(1u << (kind - 1));
  flag = on ? std::uint8_t(flag | bit) : std::uint8_t(flag & ~bit);
}

bool GetItemFlag(std::uint8_t flag, std::uint8_t kind) {
  if (kind < 1 || kind > 3) return false;
  return (flag & (1u << (kind - 1))) != 0;
}

namespace kxdata {

bool IsKnownType(std::uint8_t type) { return type >= dtBool && type <= dtQword; }

bool IsLeafType(std::uint8_t type) {
  return (type >= dtBool && type <= dtReserved18) || type == dtFile || type == dtBookCode || type == dtInt64 ||
         type == dtQword;
}

bool IsPlainType(std::uint8_t type) {
  return (type >= dtBool && type <= dtDouble) || type == dtInt64 || type == dtQword;
}

bool IsStreamElementType(std::uint8_t type) {
  return (type >= dtBool && type <= dtExpression) || type == dtTemplate || type == dtFile || type == dtBookCode ||
         type == dtInt64 || type == dtQword;
}

std::uint32_t ValueWidth(std::uint8_t type) {
  switch (type) {
    case dtBool:
    case dtByte:
    case dtInt8:
      return 1;
    case dtWord:
    case dtInt16:
      return 2;
    case dtDword:
    case dtInt32:
    case dtReserved13:
    case dtReserved14:
    case dtReserved15:
    case dtReserved18:
      return 4;
    // An Array has no width of its own; AddRow derives its space from the element type and the
    // count.
    case dtArray:
      return 0;
    default:
      return IsKnownType(type) ? 8 : 0;
  }
}

std::uint32_t ValueAlign(std::uint8_t type) {
  const std::uint32_t width = ValueWidth(type);
  return width == 0 ? 1 : width;
}

// An element is a flag byte and its value, rounded up so that the values of all elements stay
// aligned: a 4-byte type takes 5 bytes and a stride of 8, an 8-byte type 9 and 16.
std::uint32_t ArrayStride(std::uint8_t elementType) {
  return AlignUp(1 + ValueWidth(elementType), ValueAlign(elementType));
}

}  // namespace kxdata

TKXDataClass::TKXDataClass(const char* name, std::uint16_t version, DataItem* items, std::uint8_t kind,
                           TKXDataInitFunction init, TKXDataConvertFunction convert, bool registerClass) {
  Declare(name, version, items, kind, init, convert, registerClass);
}

// Every kind of item container finds its rows by name: the kinds without a lookup of their
// own would leave a class unable to find anything.
void TKXDataClass::Declare(const char* name, std::uint16_t version, DataItem* items, std::uint8_t,
                           TKXDataInitFunction init, TKXDataConvertFunction convert, bool registerClass) {
  // Only the first declaration counts; a repeated one changes nothing.
  if (declared_) return;
  declared_ = true;
  register_ = registerClass;
  name_ = name;
  version_ = version;
  init_ = init;
  convert_ = convert;
  size_ = 0;
  delete startImage_.exchange(nullptr);
  EnsureRegistry();
  index_ = std::make_unique<std::unordered_map<std::string_view, DataItem*>>();
  if (!items) return;
  // The table ends at the first row with a null name.
  for (DataItem* row = items; row->name; ++row) AddRow(row);
  if (name_ && register_) RegisterDataClass(this);
}

TKXDataClass::~TKXDataClass() {
  kxrecentrows::classesGone.fetch_add(1, std::memory_order_relaxed);
  delete writePlan_.exchange(nullptr);
  delete startImage_.exchange(nullptr);
  // Only Declare sets up and enters the registry, so an undeclared class has nothing to take back.
  if (!declared_) return;
  UnRegisterDataClass(this);
  DeleteRegistryWhenEmpty();
}

DataItem* TKXDataClass::GetItem(const char* name) const {
  return name ? GetItem(std::string_view(name)) : nullptr;
}

DataItem* TKXDataClass::GetItem(std::string_view name) const {
  if (!index_) return nullptr;
  // EntryOf receives only the start of the text, not its length, so the size and the characters
  // are compared before the remembered row is used.
  const kxrecentrows::Entry* recent = kxrecentrows::EntryOf(this, name.data());
  if (recent && kxrecentrows::SizeOf(*recent) == name.size() && kxrecentrows::IsCurrent(*recent) &&
      RowIsNamed(*recent->row, name))
    return recent->row;
  const auto found = index_->find(name);
  if (found == index_->end()) return nullptr;
  // Names with a dot are not kept: this lookup takes the whole text as the name, while
  // GetLeadingItem ends the name at the first dot.
  if (name.find('.') == std::string_view::npos) kxrecentrows::Keep(this, name.data(), found->second, false, name.size());
  return found->second;
}

// Finds the row named by the part before the first dot and reports that part's length:
// "Price.Value" looks up "Price" and gives 5. A path without a dot is taken whole.
DataItem* TKXDataClass::GetLeadingItem(const char* path, std::size_t& length) const {
  if (!index_ || !path) return nullptr;
  if (DataItem* row = kxrecentrows::LeadingRowFoundBefore(this, path, length)) return row;
  const std::size_t size = std::strcspn(path, ".");
  const auto found = index_->find(std::string_view(path, size));
  if (found == index_->end()) return nullptr;
  kxrecentrows::Keep(this, path, found->second, kxrecentrows::IsProgramConstant(path), size);
  length = size;
  return found->second;
}

// Walks the path one class at a time, calling itself on the class of each sub-object with the rest
// of the path. A path of one part returns its row whatever the type.
DataItem* TKXDataClass::GetItemEx(const char* path, std::uint16_t index) const {
  const TRefArray ref(path, index);
  if (ref.GetCount() == 0 || !ref.IsName(0)) return nullptr;
  DataItem* row = GetItem(ref.Name(0));
  if (!row || ref.GetCount() == 1) return row;
  // A leaf or an Array ends the walk, and further parts of the path are ignored.
  if (kxdata::IsLeafType(row->type) || row->type == dtArray) return row;
  switch (row->type) {
    case dtDataObject:
    case dtDataLink: {
      const TKXDataClass* sub = row->sub.Class();
      return sub ? sub->GetItemEx(ref.Rest(1), index) : nullptr;
    }
    case dtList:
    case dtReserved20: {
      const TKXDataClass* sub = row->sub.Class();
      // The part after the list's name is skipped, and the item is sought from the third part on.
      // A path of only two parts therefore gives null.
      return sub && ref.GetCount() > 2 ? sub->GetItemEx(ref.Rest(2), 0xFFFF) : nullptr;
    }
    default:
      return nullptr;
  }
}

std::uint32_t TKXDataClass::InsertItem(DataItem* row) {
  RequireNoObjects(0);
  AddRow(row);
  return std::uint32_t(row->offset);
}

std::uint32_t TKXDataClass::InsertItem(const char* name, std::uint8_t type, DataSub sub, std::uint16_t count) {
  RequireNoObjects(0);
  return std::uint32_t(AddRuntimeRow(name, type, sub, count)->offset);
}

// Existing records were laid out with the present size and offsets, which a new row would change;
// with more than the allowed number of them this throws.
void TKXDataClass::RequireNoObjects(std::uint32_t allowed) const {
  if (objects_ > allowed)
    throw EKXException("Do datové třídy nelze přidat položku, dokud existují její záznamy"_cp);
}

// Rows are added only while no other record of the class exists, so no write uses the plan
// that is dropped here.
DataItem* TKXDataClass::AddRow(DataItem* row) {
  delete writePlan_.exchange(nullptr);
  delete startImage_.exchange(nullptr);
  if (!index_) index_ = std::make_unique<std::unordered_map<std::string_view, DataItem*>>();
  std::uint32_t width = 0;
  std::uint32_t align = 1;
  if (row->type == dtArray) {
    const std::uint8_t element = ElementType(*row);
    align = kxdata::ValueAlign(element);
    // Element 0's storage exists even for an empty Array: it carries the item's flag byte.
    width = kxdata::ArrayStride(element) * std::max<std::uint32_t>(row->count, 1);
  } else if (kxdata::IsKnownType(row->type)) {
    align = kxdata::ValueAlign(row->type);
    width = 1 + kxdata::ValueWidth(row->type);
  }
  // The offset is that of the flag byte, placed directly before the aligned value. With size_ 5
  // and a 4-byte type, AlignUp(6, 4) - 1 = 7: the flag is at 7, the value at 8 to 11, and size_
  // becomes 12. A row of width 0 takes no space.
  const std::uint32_t offset = width == 0 ? size_ : AlignUp(size_ + 1, align) - 1;
  row->offset = std::int32_t(offset);
  size_ = offset + width;
  // The index keys point into the rows' own names, so those texts must stay in place as long as
  // the class. The first row with a name keeps it; a duplicate is not entered.
  if (!row->name || !index_->emplace(std::string_view(row->name), row).second) return nullptr;
  rows_.push_back(row);
  return row;
}

// Built on first use without a lock. Threads may build plans at the same time, but the exchange
// keeps one; a loser's plan is freed with its unique_ptr and the kept one returned.
const TKXRecordWritePlan& TKXDataClass::WritePlan() const {
  if (const TKXRecordWritePlan* plan = writePlan_.load(std::memory_order_acquire)) return *plan;
  auto made = std::make_unique<TKXRecordWritePlan>(rows_);
  const TKXRecordWritePlan* kept = nullptr;
  if (writePlan_.compare_exchange_strong(kept, made.get(), std::memory_order_acq_rel)) return *made.release();
  return *kept;
}

// Published in the same way as the write plan. The reference is valid until AddRow, Declare or the
// destructor deletes the image.
const TKXRecordStartImage& TKXDataClass::StartImage() const {
  if (const TKXRecordStartImage* image = startImage_.load(std::memory_order_acquire)) return *image;
  auto made = std::make_unique<TKXRecordStartImage>(rows_, size_);
  const TKXRecordStartImage* kept = nullptr;
  if (startImage_.compare_exchange_strong(kept, made.get(), std::memory_order_acq_rel)) return *made.release();
  return *kept;
}

DataItem* TKXDataClass::AddRuntimeRow(const char* name, std::uint8_t type, DataSub sub, std::uint16_t count) {
  auto owned = std::make_unique<OwnedRow>();
  owned->name = name ? name : "";
  const bool array = type == dtArray;
  const bool counted = array || type == dtReserved20;
  // For an Array only the number in sub is kept, and the count is stored just for Arrays and
  // dtReserved20; other types get 0.
  owned->item = DataItem{nullptr, type, array ? DataSub(int(sub.Number())) : sub, counted ? count : std::uint16_t(0),
                         0, 0, nullptr};
  // The row and its name live in one heap object, so both addresses stay valid while owned_ grows;
  // the index and rows_ rely on that.
  owned->item.name = owned->name.c_str();
  DataItem* row = &owned->item;
  owned_.push_back(std::move(owned));
  AddRow(row);
  return row;
}
