#include "core/global_fe_functions.h"

#include "common/numbers.h"
#include "core/book_registry.h"
#include "core/module_table.h"

namespace core::GlobalFEFunctions {
namespace {

constexpr QChar kCR(13);
constexpr QChar kLF(10);

std::optional<int32_t> toWholeNumber(const QString& text) {
  return common::readStrictInt(text.toStdString());
}

// One step of the trimming sequences; each removes at most one character.
void leadingStep(QString& s, QChar target) {
  if (!s.isEmpty() && s.front() == target) s.remove(0, 1);
}
// Looks at the last-but-one character, not the last: on a text ending in CR LF
// the line feed goes and the carriage return stays.
void tailStep(QString& s, QChar target) {
  if (s.size() > 1 && s[s.size() - 2] == target) s.chop(1);
}
void lastCharacterStep(QString& s, QChar target) {
  if (s.size() > 1 && s.back() == target) s.chop(1);
}

QString trimSequence(const QString& text, QChar target) {
  QString s = text;
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 3; ++i) leadingStep(s, target);
    for (int i = 0; i < 3; ++i) tailStep(s, target);
  }
  return s;
}

}  // namespace

std::optional<QString> RefFolderPart(const QString& ref) {
  if (ref.isEmpty()) return std::nullopt;
  const qsizetype star = ref.indexOf(u'*');
  return star < 0 ? ref : ref.left(star);
}

std::optional<int32_t> RefModuleNo(QString& ref) {
  if (ref.size() < 2) return std::nullopt;
  for (int i = 0; i < 2; ++i)
    if (ref.size() >= 2 && ref[ref.size() - 2] == kCR) ref.chop(1);
  const QString rest = ref.mid(1);
  const qsizetype star = rest.indexOf(u'*');
  if (star < 0) return std::nullopt;
  return toWholeNumber(rest.left(star));
}

std::optional<int32_t> RefFolderNo(const QString& ref) {
  const auto part = RefFolderPart(ref);
  if (!part) return std::nullopt;
  QString digits = *part;
  digits.remove(u'b');
  return toWholeNumber(digits);
}

std::optional<int32_t> RefArticleNo(const QString& ref) {
  const qsizetype star = ref.indexOf(u'*');
  return toWholeNumber(star < 0 ? ref : ref.mid(star + 1));
}

std::optional<int> FindModuleByTitle(const ModuleTable& table, const QString& label) {
  return table.FindModuleByLabel(label);
}

std::optional<int> KeyModuleRow(const ModuleTable& table, const QString& key) {
  const auto folder = RefFolderPart(key);
  if (!folder) return std::nullopt;
  return table.FindModuleByFolder(*folder);
}

std::optional<int32_t> RegistryModuleNo(const BookRegistry& registry, const QString& name) {
  for (const BookRegistry::Row& row : registry.rows)
    if (row[0] == name) return common::readLenientInt(row[2].mid(1).toStdString());
  return std::nullopt;
}

QString NumToText(int64_t number) { return QString::number(number); }

QString TrimBlanks(const QString& text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && text[begin] == u' ') ++begin;
  while (end > begin && text[end - 1] == u' ') --end;
  return text.mid(begin, end - begin);
}

QString RemoveBlanks(const QString& text) {
  QString out = text;
  out.remove(u' ');
  return out;
}

std::optional<QString> CutChars(int32_t mode, const QString& text, int16_t n) {
  if (mode != 0 && mode != 1) return QString();
  if (n < 0 || n > text.size()) return std::nullopt;
  return mode == 0 ? text.left(text.size() - n) : text.mid(n);
}

QString TrimCR(const QString& text) { return trimSequence(text, kCR); }

QString TrimLF(const QString& text) { return trimSequence(text, kLF); }

QString TrimCRAll(const QString& text) {
  QString s = text;
  auto whileLong = [&s](void (*step)(QString&, QChar)) {
    if (s.size() > 1) step(s, kCR);
  };
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 3; ++i) whileLong(leadingStep);
    for (int i = 0; i < 3; ++i) whileLong(tailStep);
  }
  for (int i = 0; i < 3; ++i) whileLong(lastCharacterStep);
  return s;
}

}  // namespace core::GlobalFEFunctions
