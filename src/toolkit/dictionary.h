#pragma once
// The class library's Dictionary: keys are texts compared without regard to
// letter case, values are variants, and entries keep the order in which they
// were first added (replacing a value keeps its place).
#include <QHash>
#include <QString>
#include <QVariant>

#include <vector>

namespace toolkit {

class Dictionary {
 public:
  struct Entry {
    QString key;  // as first written
    QVariant value;
  };

  // Walks the live entries in insertion order.
  class const_iterator {
   public:
    const Entry& operator*() const { return (*entries_)[i_]; }
    const Entry* operator->() const { return &(*entries_)[i_]; }
    const_iterator& operator++() {
      ++i_;
      skipDead();
      return *this;
    }
    bool operator==(const const_iterator& o) const { return i_ == o.i_; }
    bool operator!=(const const_iterator& o) const { return i_ != o.i_; }

   private:
    friend class Dictionary;
    const_iterator(const std::vector<Entry>* e, const std::vector<bool>* dead, size_t i)
        : entries_(e), dead_(dead), i_(i) {
      skipDead();
    }
    void skipDead() {
      while (i_ < entries_->size() && (*dead_)[i_]) ++i_;
    }
    const std::vector<Entry>* entries_;
    const std::vector<bool>* dead_;
    size_t i_;
  };

  int Count() const { return static_cast<int>(entries_.size() - deadCount_); }
  bool HasKey(const QString& key) const;
  // The value stored under key, or fallback when there is none.
  QVariant Value(const QString& key, const QVariant& fallback = {}) const;
  QString Text(const QString& key, const QString& fallback = {}) const;
  void SetValue(const QString& key, const QVariant& value);
  // Removes the entry; answers whether there was one.
  bool Remove(const QString& key);
  void Clear();

  const_iterator begin() const { return const_iterator(&entries_, &dead_, 0); }
  const_iterator end() const { return const_iterator(&entries_, &dead_, entries_.size()); }

  // A key that hashes and compares with letter case folded away, without
  // making a folded copy; the hash is computed once.
  struct FoldedKey {
    explicit FoldedKey(const QString& t);
    QString text;
    size_t hash;
    bool operator==(const FoldedKey& o) const {
      return hash == o.hash && text.compare(o.text, Qt::CaseInsensitive) == 0;
    }
  };

 private:
  void compact();
  std::vector<Entry> entries_;
  std::vector<bool> dead_;
  size_t deadCount_ = 0;
  QHash<FoldedKey, size_t> index_;
};

size_t qHash(const Dictionary::FoldedKey& key, size_t seed = 0) noexcept;

}  // namespace toolkit
