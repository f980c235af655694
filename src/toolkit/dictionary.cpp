#include "toolkit/dictionary.h"

namespace toolkit {

Dictionary::Dictionary(const Dictionary& other) { *this = other; }

Dictionary& Dictionary::operator=(const Dictionary& other) {
  if (this == &other) return *this;
  Clear();
  for (const Entry& e : other.entries_) SetValue(e.key, e.value);
  return *this;
}

bool Dictionary::HasKey(const QString& key) const { return index_.count(fold(key)) != 0; }

QVariant Dictionary::Value(const QString& key, const QVariant& fallback) const {
  auto it = index_.find(fold(key));
  return it == index_.end() ? fallback : it->second->value;
}

QString Dictionary::Text(const QString& key, const QString& fallback) const {
  auto it = index_.find(fold(key));
  return it == index_.end() ? fallback : it->second->value.toString();
}

void Dictionary::SetValue(const QString& key, const QVariant& value) {
  const QString folded = fold(key);
  auto it = index_.find(folded);
  if (it != index_.end()) {
    it->second->value = value;
    return;
  }
  entries_.push_back(Entry{key, value});
  index_.emplace(folded, std::prev(entries_.end()));
}

bool Dictionary::Remove(const QString& key) {
  auto it = index_.find(fold(key));
  if (it == index_.end()) return false;
  entries_.erase(it->second);
  index_.erase(it);
  return true;
}

void Dictionary::Clear() {
  entries_.clear();
  index_.clear();
}

}  // namespace toolkit
