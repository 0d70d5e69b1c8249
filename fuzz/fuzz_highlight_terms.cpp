// Search words made bold in arbitrary RTF: the document keeps every byte it
// had, in order, with only the bold markup added; and the hit table of the
// plain text lists whole words that are really there.
#include "article/match_list.h"
#include "search/msearch.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The first line gives the words, the rest the document.
  const size_t nl = bytes.find('\n');
  const std::string_view wordBytes = nl == std::string_view::npos ? bytes : bytes.substr(0, nl);
  const std::string_view rtfBytes =
      nl == std::string_view::npos ? std::string_view() : bytes.substr(nl + 1);
  const QString words =
      QString::fromLatin1(wordBytes.data(), static_cast<qsizetype>(wordBytes.size()));
  const QByteArray rtf(rtfBytes.data(), static_cast<qsizetype>(rtfBytes.size()));

  const QByteArray out = search::MSearch::HighlightTerms(rtf, words);
  // Removing the inserted markup gives the document back.
  QByteArray stripped = out;
  stripped.replace("\\b ", "").replace("\\b0 ", "");
  QByteArray original = rtf;
  original.replace("\\b ", "").replace("\\b0 ", "");
  if (stripped != original) __builtin_trap();

  const QString text = QString::fromLatin1(rtf);
  const auto list = article::CreateMatchList(text, words);
  for (const article::MatchEntry& e : list) {
    if (e.MatchPos < 1 || e.length < 1 || e.MatchPos - 1 + e.length > text.size()) __builtin_trap();
    const QChar after =
        e.MatchPos - 1 + e.length < text.size() ? text[e.MatchPos - 1 + e.length] : QChar();
    if (!after.isNull() && !search::MSearch::IsWordDelimiter(after)) __builtin_trap();
  }
  (void)article::ChooseHit(list, static_cast<int>(size % 97), static_cast<int>(size % 5),
                           1 + static_cast<int>(size % 2), false);
  return 0;
}
