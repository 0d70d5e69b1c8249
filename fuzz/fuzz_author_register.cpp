// The readers of the author register and of the content files around it:
// "author.lst" with "author.cbs" (lookup, blocks, the author list), the
// tables of contents the register is built from, "eauthor.lst",
// "ljinfo.cbs" and "zhsh.cbs".
#include "overview/author.h"
#include "overview/author_register.h"
#include "overview/mro_lesejahr.h"
#include "overview/short_cuts.h"
#include "platform/cp1252_text.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

QStringList lines(std::string_view bytes) { return platform::fromCp1252(bytes).split(u'\n'); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
  switch (data[0] % 4) {
    case 0: {
      // The register: the first byte says where the start table begins.
      const size_t cut = std::min<size_t>(bytes.size(), static_cast<size_t>(data[1]) * 4);
      const overview::AuthorRegister reg(std::string(bytes.substr(cut)),
                                         std::string(bytes.substr(0, cut)));
      for (int k = 0; k <= reg.authorCount() + 1; ++k) (void)reg.block(k);
      (void)reg.find(QStringLiteral("a"));
      (void)overview::author::SortedAuthorNames(reg);
      (void)overview::AuthorRegister::consistent(bytes.substr(cut), bytes.substr(0, cut));
      break;
    }
    case 1: {
      // Tables of contents of up to four modules.
      std::vector<std::string> contents;
      std::string_view rest = bytes;
      for (int i = 0; i < 4 && !rest.empty(); ++i) {
        const size_t end = rest.find('\f');
        contents.emplace_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
      }
      if (const auto files = overview::AuthorRegister::build(contents)) {
        const overview::AuthorRegister reg(files->records, files->starts);
        if (!overview::AuthorRegister::consistent(files->records, files->starts)) __builtin_trap();
        (void)reg.find(QStringLiteral("A"));
      }
      break;
    }
    case 2: {
      const QStringList l = lines(bytes);
      (void)overview::author::MapAuthorNameIn(l, l.value(data[1] % (l.size() + 1)));
      (void)overview::author::AuthorSortKey(l.value(0));
      (void)overview::author::SubtitleIn(l, l.value(1));
      (void)overview::author::ArticleNumberOfTitle(l, l.value(2));
      break;
    }
    default: {
      const QStringList l = lines(bytes);
      (void)overview::MROLesejahr::LesejahrIn(l, l.value(data[1] % (l.size() + 1)).mid(2));
      (void)overview::ShortCuts::parse(l);
      break;
    }
  }
  return 0;
}
