#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

// One entry: the key is the text of the value's own name; neither is owned.
template <class T>
struct ContainerItem {
  const char* key;
  T* value;
};

// Values keyed by name, kept in insertion order. Duplicate names are refused; keys and
// values belong to their owners. How an entry is looked up is the variant's choice.
template <class T>
class TKXContainer {
 public:
  // Reports whether the key is present; position receives where it is, or where a new
  // entry with that key goes.
  virtual bool _find(std::uint32_t& position, const char* key) const = 0;
  // False, with nothing changed, when the key is null or already present.
  virtual bool Insert(const char* key, T* value);
  virtual ~TKXContainer() = default;

  std::uint32_t GetSize() const { return std::uint32_t(items_.size()); }
  // The value at that insertion-order position; null past the end.
  T* GetItem(std::uint32_t index) const { return index < items_.size() ? items_[index].value : nullptr; }
  T* Find(const char* key) const;
  // Takes the entry out and returns its value; null when there is none.
  T* Extract(const char* key);
  bool Remove(const char* key);

 protected:
  TKXContainer() = default;
  explicit TKXContainer(std::uint32_t capacity) { items_.reserve(capacity); }

  std::vector<ContainerItem<T>> items_;
};

// Linear search, keys compared byte for byte (case-sensitive); new entries go to the end.
template <class T>
class TKXContainerN : public TKXContainer<T> {
 public:
  TKXContainerN() = default;

  bool _find(std::uint32_t& position, const char* key) const override {
    const auto& items = this->items_;
    for (position = 0; position < items.size(); ++position)
      if (key && std::strcmp(items[position].key, key) == 0) return true;
    return false;
  }

 protected:
  explicit TKXContainerN(std::uint32_t capacity) : TKXContainer<T>(capacity) {}
};

// The kinds a data class may ask for besides the plain one. They find their entries as
// TKXContainerN does, so a class of any kind finds its rows.
template <class T>
class TKXContainerS : public TKXContainerN<T> {};

template <class T>
class TKXContainerH : public TKXContainerN<T> {
 public:
  // The number is the expected count of entries, reserved at once.
  explicit TKXContainerH(std::uint32_t capacity = 256) : TKXContainerN<T>(capacity) {}
};

template <class T>
bool TKXContainer<T>::Insert(const char* key, T* value) {
  std::uint32_t position;
  if (!key || _find(position, key)) return false;
  items_.insert(items_.begin() + position, ContainerItem<T>{key, value});
  return true;
}

template <class T>
T* TKXContainer<T>::Find(const char* key) const {
  std::uint32_t position;
  return key && _find(position, key) ? items_[position].value : nullptr;
}

template <class T>
T* TKXContainer<T>::Extract(const char* key) {
  std::uint32_t position;
  if (!key || !_find(position, key)) return nullptr;
  T* value = items_[position].value;
  items_.erase(items_.begin() + position);
  return value;
}

template <class T>
bool TKXContainer<T>::Remove(const char* key) {
  std::uint32_t position;
  if (!key || !_find(position, key)) return false;
  items_.erase(items_.begin() + position);
  return true;
}
