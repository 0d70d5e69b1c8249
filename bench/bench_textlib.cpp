// GetText of a 200 KB article that holds every markup code, in bytes of the
// article per second, beside a plain copy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "testkit/article_data.h"
#include "testkit/display_settings.h"
#include "testkit/temp_dir.h"
#include "textlib/article_store.h"
#include "textlib/library_state.h"
#include "textlib/markup_converter.h"

namespace {

constexpr size_t kArticleSize = 200 * 1024;

// One section with every code, repeated until the article has 200 KB.
std::string makeArticle() {
  const std::string section =
      "|Ux1Erster Sonntag nach Trinitatis\r\n"
      "|Ux2Predigt \xFC"
      "ber Lukas 16,19-31\r\n"
      "|K|N|AMartina Beispiel-M\xFC"
      "ller\r\n"
      "|NLiebe Gemeinde, die Geschichte vom reichen Mann und dem armen Lazarus "
      "ist schwer zu h\xF6ren. Sie steht in |VLk 16,19-31|Y und erinnert an "
      "|I|VAm 6,1-7|Y; vergleiche auch |aJohannes Autor|Y und |SRubrik Predigt|Y.\r\n"
      "|BFettgedruckt |Fweiter fett |Iund kursiv\r\n"
      "|>Gebet\r\n"
      "|QEin einger\xFC"
      "ckter Absatz mit \x84"
      "Anf\xFC"
      "hrungszeichen\x93 und \x96 Strich.\r\n"
      "|ZErster Punkt der Aufz\xE4hlung\r\n"
      "|ZZweiter Punkt\r\n"
      "|MDie Gemeinde steht auf.|OHerr, erbarme dich.|N\r\n"
      "|WSprecher: Wir bitten dich, erh\xF6re uns.\r\n"
      "|L01Initiale |XHinweis|Y \x80 20 |PBild 7|N\r\n"
      "|Ux5Abschnitt\r\n"
      "|NText mit einem Nullbyte \0 und einem Code, den es nicht gibt: |G.\r\n";
  std::string article;
  while (article.size() < kArticleSize) article += section;
  article.resize(kArticleSize);
  return article;
}

class Module {
 public:
  Module() : article(makeArticle()) {
    testkit::writeDisplaySettings(dir.path() + "/user", testkit::standardDisplaySettings());
    testkit::writeArticleData(dir.path() + "/b1", {article}, testkit::Substitution::Shuffled);
    state.setAppPath((dir.path() + "/user/").c_str());
    state.readSetting();
    state.setMPath((dir.path() + "/b1/").c_str());
  }
  testkit::TempDir dir;
  std::string article;
  textlib::LibraryState state;
};

Module& module() {
  static Module m;
  return m;
}

void BM_GetText(benchmark::State& st) {
  Module& m = module();
  size_t answerSize = 0;
  for (auto _ : st) {
    const char* answer = m.state.getText(1, 0);
    benchmark::DoNotOptimize(answer);
    answerSize = std::strlen(answer);
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * m.article.size()));
  st.counters["answer_bytes"] = static_cast<double>(answerSize);
}
BENCHMARK(BM_GetText);

// Reading and decoding alone, without the conversion.
void BM_ReadDecodedArticle(benchmark::State& st) {
  Module& m = module();
  for (auto _ : st) {
    std::string bytes = textlib::readDecodedArticle(m.state.modulePaths(), 1);
    benchmark::DoNotOptimize(bytes.data());
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * m.article.size()));
}
BENCHMARK(BM_ReadDecodedArticle);

// The conversion alone, from the decoded bytes.
void BM_ConvertArticle(benchmark::State& st) {
  Module& m = module();
  textlib::FragmentState fragments;
  textlib::PictureState pictures;
  std::string answer;
  for (auto _ : st) {
    textlib::convertArticle(m.article, m.state.styles(), fragments, pictures, answer);
    benchmark::DoNotOptimize(answer.data());
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * m.article.size()));
}
BENCHMARK(BM_ConvertArticle);

void BM_CopyArticleBytes(benchmark::State& st) {
  Module& m = module();
  std::string copy(m.article.size(), '\0');
  for (auto _ : st) {
    std::memcpy(copy.data(), m.article.data(), m.article.size());
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * m.article.size()));
}
BENCHMARK(BM_CopyArticleBytes);

}  // namespace
