#pragma once
// The class library's Dictionary: keys are texts compared without regard to
// letter case, values are variants, and entries keep the order in which they
// were first added (replacing a value keeps its place).
#include <QString>
#include <QVariant>

#include <list>
#include <unordered_map>

namespace toolkit {

class Dictionary {
 public:
  struct Entry {
    QString key;  // as first written
    QVariant value;
  };
  using const_iterator = std::list<Entry>::const_iterator;

  Dictionary() = default;
  Dictionary(const Dictionary& other);
  Dictionary& operator=(const Dictionary& other);
  Dictionary(Dictionary&&) noexcept = default;
  Dictionary& operator=(Dictionary&&) noexcept = default;

  int Count() const { return static_cast<int>(entries_.size()); }
  bool HasKey(const QString& key) const;
  // The value stored under key, or fallback when there is none.
  QVariant Value(const QString& key, const QVariant& fallback = {}) const;
  QString Text(const QString& key, const QString& fallback = {}) const;
  void SetValue(const QString& key, const QVariant& value);
  // Removes the entry; answers whether there was one.
  bool Remove(const QString& key);
  void Clear();

  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

 private:
  static QString fold(const QString& key) { return key.toCaseFolded(); }
  struct Hash {
    size_t operator()(const QString& s) const noexcept { return qHash(s); }
  };
  std::list<Entry> entries_;
  std::unordered_map<QString, std::list<Entry>::iterator, Hash> index_;
};

}  // namespace toolkit
