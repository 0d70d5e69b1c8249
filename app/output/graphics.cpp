#include "output/graphics.h"

#include "article/text_window.h"
#include "core/app_state.h"
#include "core/global_fe_functions.h"
#include "core/module_def.h"
#include "output/graphic_window.h"
#include "platform/cp1252_text.h"
#include "platform/dialogs.h"

#include "common/lines.h"
#include "common/paths.h"

#include <QImageReader>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace output {

namespace {

QString dropLeadingBlanks(const QString& line) {
  qsizetype i = 0;
  while (i < line.size() && line[i] == QLatin1Char(' ')) ++i;
  return line.mid(i);
}

QString trimBlanksAndCr(const QString& text) {
  qsizetype from = 0;
  qsizetype to = text.size();
  const auto isTrim = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\r'); };
  while (from < to && isTrim(text[from])) ++from;
  while (to > from && isTrim(text[to - 1])) --to;
  return text.mid(from, to - from);
}

// The code of a catalogue line (leading blanks already dropped), or nothing.
std::optional<QString> codeOfLine(const QString& line, const QString& id) {
  const qsizetype blank = line.indexOf(QLatin1Char(' '));
  if (blank >= 0) return core::GlobalFEFunctions::TrimBlanks(line.left(blank));
  if (line == id && line.size() < 4) return line;
  return std::nullopt;
}

}  // namespace

std::optional<PictureEntry> lookupPicture(const QStringList& lines, const QString& id) {
  if (id.isEmpty()) return std::nullopt;
  // A line whose code is the id names the picture; the text of another
  // line's description may hold the same letters by chance ("07" in
  // "Foto 2007"), so it counts only when no code matches.
  std::optional<QString> found;
  for (const QString& raw : lines) {
    const QString line = dropLeadingBlanks(raw);
    if (codeOfLine(line, id) == id) found = line;
  }
  if (!found) {
    for (const QString& raw : lines)
      if (raw.contains(id)) found = dropLeadingBlanks(raw);
  }
  if (!found) return std::nullopt;
  const auto code = codeOfLine(*found, id);
  if (!code || code->isEmpty()) return std::nullopt;
  return PictureEntry{*code, found->size() > 3 ? found->mid(3) : QString()};
}

std::optional<PictureEntry> lookupPicture(std::string_view catalogue, const QString& id) {
  QStringList lines;
  for (const std::string& line : common::splitLines(catalogue)) lines << platform::fromCp1252(line);
  return lookupPicture(lines, id);
}

QString pictureIdOfLink(const QString& linkText) { return trimBlanksAndCr(linkText.mid(5)); }

bool picturesInSharedFolder(const QString& label) {
  return label.contains(QLatin1String("KGL")) || label == QLatin1String("0");
}

QString printVersionOf(const QString& picDatName) {
  const qsizetype slash = picDatName.lastIndexOf(QLatin1Char('/'));
  QString file = picDatName.mid(slash + 1);
  file.replace(QLatin1String(".dat"), QLatin1String(".jpg"));
  return picDatName.left(slash + 1) + QLatin1Char('p') + file;
}

Graphics::Graphics(core::AppState& state, QMdiArea* area)
    : QObject(area), state_(state), area_(area), printers_(state) {}

QMdiArea* Graphics::area() const { return area_.data(); }

QString Graphics::loadErrorMessage() {
  return QStringLiteral(
      "Fehler beim Öffnen der Abbildung. Bitte informieren Sie die Hotline über diesen Fehler "
      "(E-Mail: hotline@corvana.example).");
}

void Graphics::showLoadError() {
  if (state_.services.dialogs)
    state_.services.dialogs->message(area_ ? area_->window() : nullptr, loadErrorMessage(),
                                     platform::MessageIcon::Critical, platform::MessageButtons::Ok,
                                     QStringLiteral("Warnung"));
}

GraphicWindow* Graphics::ShowPicture(const QString& linkText) {
  if (!area_) return nullptr;
  article::TextWindow* articleWindow = article::activeTextWindow(area_);
  if (!articleWindow) return nullptr;
  const QString ref = articleWindow->thisRef();
  const QString caption = articleWindow->caption();

  // Every way in which the picture cannot be found ends in the one message
  // for a picture that cannot be shown, and no window.
  const auto fail = [this]() -> GraphicWindow* {
    showLoadError();
    return nullptr;
  };
  if (linkText.size() < 5) return fail();
  const QString id = pictureIdOfLink(linkText);
  QString refCopy = ref;
  const auto row = core::GlobalFEFunctions::RefModuleNo(refCopy);
  if (id.isEmpty() || !row || !state_.Modules) return fail();
  const auto label = state_.Modules->moduleTable().GetModuleLabel(*row);
  const auto modulePath = state_.Modules->GetModulePath(*row);
  if (!label || !modulePath) return fail();

  std::optional<std::string> folder;
  if (picturesInSharedFolder(*label))
    folder = common::resolveCaseInsensitive(state_.ContentPath.toStdString(), "xrk");
  else
    folder = modulePath->toStdString();
  if (!folder) return fail();
  const auto catalogue = common::resolveCaseInsensitive(*folder, "pic.cbs");
  const auto bytes = catalogue ? common::readFileBytes(*catalogue, size_t{16} << 20) : std::nullopt;
  if (!bytes) return fail();
  const auto entry = lookupPicture(*bytes, id);
  if (!entry) return fail();
  // The code becomes a file name: no folder may hide in it.
  const std::string code = entry->code.toStdString();
  if (!common::isPlainFileName(code)) return fail();
  const auto pictureFile = common::resolveCaseInsensitive(*folder, code + ".jpg");
  if (!pictureFile) return fail();
  QImageReader reader(QString::fromStdString(*pictureFile));
  reader.setDecideFormatFromContent(true);
  const QImage picture = reader.read();
  if (picture.isNull()) return fail();

  auto* window = new GraphicWindow(*this);
  window->PicDatName = QString::fromStdString(common::joinPath(*folder, code + ".dat"));
  window->PicFileName.clear();
  window->setDescription(entry->description);
  window->setPicture(picture);
  QMdiSubWindow* sub = area_->addSubWindow(window);
  sub->show();
  window->ThisPicRef = ref;
  window->setWindowTitle(caption);
  area_->setActiveSubWindow(sub);
  window->Form_Resize1();
  return window;
}

}  // namespace output
