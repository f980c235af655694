/*
 * Entries live in a vector in insertion order, and index_ maps each case-folded key to its
 * position there. Remove does not erase from the vector, which would shift every later position
 * stored in index_. Instead it blanks the slot and flags it in dead_, which iteration and Count
 * skip. Once enough slots are dead, compact() rebuilds the vector and the index together.
 */
#include "toolkit/dictionary.h"

#include <QVarLengthArray>

namespace toolkit {

namespace {
// The same fold as QString's case-insensitive comparison, code point by code
// point (ASCII without a table), hashed as one block.
size_t foldedHash(const QString& text) {
  // Up to 128 UTF-16 units fit inline, so short keys are folded without a heap allocation.
  QVarLengthArray<char16_t, 128> folded;
  folded.reserve(text.size());
  const QChar* p = text.constData();
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t u = p[i].unicode();
    // ASCII fast path: only A to Z change, by adding 32.
    if (u < 0x80) {
      folded.append((u >= 'A' && u <= 'Z') ? char16_t(u + 32) : u);
    } else if (QChar::isHighSurrogate(u) && i + 1 < n && p[i + 1].isLowSurrogate()) {
      const char32_t c = QChar::toCaseFolded(QChar::surrogateToUcs4(u, p[i + 1].unicode()));
      folded.append(QChar::highSurrogate(c));
      folded.append(QChar::lowSurrogate(c));
      ++i;
    } else {
      folded.append(static_cast<char16_t>(QChar::toCaseFolded(char32_t(u))));
    }
  }
  // Hashes the folded bytes with seed 0. The seed that QHash passes is mixed in later by qHash.
  return qHashBits(folded.constData(), size_t(folded.size()) * sizeof(char16_t), 0);
}
}  // namespace

Dictionary::FoldedKey::FoldedKey(const QString& t) : text(t), hash(foldedHash(t)) {}

// Every lookup builds a FoldedKey, so the fold and hash run once per call, not once per hash
// probe.
size_t qHash(const Dictionary::FoldedKey& key, size_t seed) noexcept { return key.hash ^ seed; }

bool Dictionary::HasKey(const QString& key) const { return index_.contains(FoldedKey{key}); }

QVariant Dictionary::Value(const QString& key, const QVariant& fallback) const {
  auto it = index_.constFind(FoldedKey{key});
  return it == index_.constEnd() ? fallback : entries_[*it].value;
}

QString Dictionary::Text(const QString& key, const QString& fallback) const {
  auto it = index_.constFind(FoldedKey{key});
  return it == index_.constEnd() ? fallback : entries_[*it].value.toString();
}

void Dictionary::SetValue(const QString& key, const QVariant& value) {
  auto it = index_.find(FoldedKey{key});
  if (it != index_.end()) {
    entries_[*it].value = value;
    return;
  }
  // The position is taken before push_back, so it is the index of the entry being added.
  index_.insert(FoldedKey{key}, entries_.size());
  entries_.push_back(Entry{key, value});
  dead_.push_back(false);
}

bool Dictionary::Remove(const QString& key) {
  auto it = index_.find(FoldedKey{key});
  if (it == index_.end()) return false;
  const size_t at = *it;
  index_.erase(it);
  // Replacing the slot with an empty Entry releases the key and value while keeping later
  // positions unchanged.
  entries_[at] = Entry{};
  dead_[at] = true;
  ++deadCount_;
  // Compaction needs more than 32 dead slots and more than half the vector dead. For example, 40
  // dead of 70 compacts (80 > 70), but 20 dead of 30 does not.
  if (deadCount_ > 32 && deadCount_ * 2 > entries_.size()) compact();
  return true;
}

// Live entries keep their relative order but get new positions, so a const_iterator held across a
// Remove that compacts no longer points at the same entry.
void Dictionary::compact() {
  std::vector<Entry> live;
  live.reserve(entries_.size() - deadCount_);
  index_.clear();
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (dead_[i]) continue;
    index_.insert(FoldedKey{entries_[i].key}, live.size());
    live.push_back(std::move(entries_[i]));
  }
  entries_ = std::move(live);
  dead_.assign(entries_.size(), false);
  deadCount_ = 0;
}

void Dictionary::Clear() {
  entries_.clear();
  dead_.clear();
  deadCount_ = 0;
  index_.clear();
}

}  // namespace toolkit
