#include "core/application.h"

#include "common/atomic_file.h"
#include "common/cp1252.h"
#include "common/lines.h"
#include "common/numbers.h"
#include "common/settings_lines.h"
#include "core/app_state.h"
#include "core/display_options_controls.h"
#include "core/product_title.h"
#include "core/text_file.h"
#include "platform/cp1252_text.h"
#include "platform/dialogs.h"
#include "platform/tool_registry.h"
#include "platform/write_failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <vector>

namespace core::Application {
namespace {

const QString kSettingsFile = QStringLiteral("settings.dat");
const QString kBackgroundFile = QStringLiteral("bdata.cbs");

bool canRead(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly);
}

// An application-data folder the user folder may be made in: known, absolute
// and not the top of the file system.
bool usableDataFolder(const QString& folder) {
  if (folder.isEmpty() || !QDir::isAbsolutePath(folder)) return false;
  return !QDir(QDir::cleanPath(folder)).isRoot();
}

const QString kOptionsFile = QStringLiteral("pdata.cbs");

// Copies the seed files `folder` lacks; a file there is never replaced.
void copyMissingSeedFiles(const QString& folder, const QString& seedFolder) {
  for (const char* name : kSeededUserFiles) {
    const QString target = joinPath(folder, QString::fromLatin1(name));
    if (QFileInfo::exists(target)) continue;
    QFile::copy(joinPath(seedFolder, QString::fromLatin1(name)), target);
  }
}

// The user's data go to the fallback folder, which gets what it lacks of
// the seed so the standard values are read there. A fallback that cannot
// take them and has no options of its own would show every article in
// empty settings: the seed folder is read instead.
void useFallbackFolder(AppState& state, const QString& fallbackFolder, const QString& seedFolder) {
  const QString folder = withTrailingSlash(fallbackFolder);
  state.UserPath = folder;
  if (canRead(joinPath(folder, kOptionsFile))) return;
  if (CanWriteFolder(state, folder)) {
    QDir().mkdir(joinPath(folder, QStringLiteral("anm")));
    copyMissingSeedFiles(folder, seedFolder);
    return;
  }
  if (canRead(joinPath(seedFolder, kOptionsFile))) state.UserPath = withTrailingSlash(seedFolder);
}

// A colour value of "bdata.cbs" as the article windows can take it.
bool isColourValue(const QString& value) {
  if (value.isEmpty() || value.size() > 3) return false;
  for (const QChar c : value)
    if (c < u'0' || c > u'9') return false;
  return value.toInt() <= 255;
}

// The three values of a "bdata.cbs", leading blanks removed; the lines
// (from 0) that are missing or no colour.
struct BackgroundFile {
  BackColour colour;
  std::vector<size_t> damaged;
};

BackgroundFile readBackgroundLines(const QStringList& lines) {
  BackgroundFile file;
  QString* values[3] = {&file.colour.R, &file.colour.G, &file.colour.B};
  for (qsizetype i = 0; i < 3; ++i) {
    if (i < lines.size()) *values[i] = trimLeadingBlanks(lines[i]);
    if (!isColourValue(*values[i])) file.damaged.push_back(size_t(i));
  }
  return file;
}

// The standard background: the installation's when its file is sound.
BackColour standardBackground(const AppState& state) {
  if (state.ContentPath.isEmpty()) return standardBackColour();
  const auto lines = readTextLines(joinPath(SeedFolder(state), kBackgroundFile));
  if (!lines) return standardBackColour();
  const BackgroundFile seed = readBackgroundLines(*lines);
  return seed.damaged.empty() ? seed.colour : standardBackColour();
}

void seedNotes(const QString& userFolder, const QString& seedFolder) {
  const QDir userNotes(joinPath(userFolder, QStringLiteral("anm")));
  if (!userNotes.exists() || !QFileInfo(userNotes.path()).isReadable()) return;
  if (!userNotes.entryList(QDir::Files).isEmpty()) return;
  const QDir seedNotes(joinPath(seedFolder, QStringLiteral("anm")));
  if (!seedNotes.exists()) return;
  for (const QString& name : seedNotes.entryList(QDir::Files))
    QFile::copy(seedNotes.filePath(name), userNotes.filePath(name));
}

double number(const QString& text) { return common::readLenientNumber(text.toStdString()); }

int colourValue(const QString& text) {
  const double v = number(text);
  if (!std::isfinite(v)) return v < 0 ? 0 : 255;
  return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0)));
}

Outcome badElement(int p) {
  return Outcome::failure(QStringLiteral("Unbekanntes Gestaltungselement %1.").arg(p));
}

// Reads a font name or control word of an RTF font table.
struct FontTableEntry {
  QString word;  // last control word before the name, without its backslash
  QString name;
};

std::vector<FontTableEntry> parseFontTable(const QString& rtf) {
  std::vector<FontTableEntry> entries;
  const qsizetype table = rtf.indexOf(QLatin1String("\\fonttbl"));
  if (table < 0) return entries;
  const qsizetype n = rtf.size();
  qsizetype i = table + 8;
  int depth = 1;
  QString word;
  QString name;
  bool inEntry = false;
  auto isLetter = [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
  while (i < n && depth > 0) {
    const QChar c = rtf[i];
    if (c == u'{') {
      if (i + 2 < n && rtf[i + 1] == u'\\' && rtf[i + 2] == u'*') {
        // An optional destination ({\*\panose ...}): skipped whole.
        int inner = 0;
        for (; i < n; ++i) {
          if (rtf[i] == u'\\') {
            ++i;
            continue;
          }
          if (rtf[i] == u'{') ++inner;
          if (rtf[i] == u'}' && --inner == 0) break;
        }
        ++i;
        continue;
      }
      ++depth;
      ++i;
      continue;
    }
    if (c == u'}') {
      --depth;
      ++i;
      continue;
    }
    if (c == u'\\' && i + 1 < n) {
      const QChar next = rtf[i + 1];
      if (isLetter(next)) {
        qsizetype j = i + 1;
        while (j < n && isLetter(rtf[j])) ++j;
        if (j < n && rtf[j] == u'-') ++j;
        while (j < n && rtf[j].isDigit()) ++j;
        const QString control = rtf.mid(i + 1, j - i - 1);
        if (j < n && rtf[j] == u' ') ++j;  // the delimiter belongs to the word
        i = j;
        const bool fontNumber =
            control.size() > 1 && control[0] == u'f' &&
            std::all_of(control.begin() + 1, control.end(), [](QChar d) { return d.isDigit(); });
        if (fontNumber) {
          inEntry = true;
          word.clear();
          name.clear();
        } else if (name.isEmpty()) {
          word = control;
        }
        continue;
      }
      if (next == u'\'' && i + 3 < n) {
        bool ok = false;
        const int byte = rtf.mid(i + 2, 2).toInt(&ok, 16);
        if (ok) name += QChar(common::cp1252ToUnicode(static_cast<unsigned char>(byte)));
        i += 4;
        continue;
      }
      if (next == u'\\' || next == u'{' || next == u'}') name += next;
      i += 2;
      continue;
    }
    if (c == u';') {
      if (inEntry) entries.push_back({word, name.trimmed()});
      inEntry = false;
      word.clear();
      name.clear();
      ++i;
      continue;
    }
    if (c != u'\r' && c != u'\n') name += c;
    ++i;
  }
  return entries;
}

}  // namespace

QString SeedFolder(const AppState& state) {
  return canRead(joinPath(state.ProgramPath, QStringLiteral("std/install.inf")))
             ? joinPath(state.ContentPath, QStringLiteral("std/"))
             : state.ContentPath;
}

bool ProgramFolderHasContent(const AppState& state) {
  if (QFileInfo(joinPath(state.ContentPath, QStringLiteral("b0"))).isDir()) return true;
  const QString seed = SeedFolder(state);
  for (const char* name : kSeededUserFiles)
    if (QFileInfo(joinPath(seed, QString::fromLatin1(name))).isFile()) return true;
  return false;
}

QString InitUserFolder(AppState& state, QString* cause) {
  return SetupUserFolder(state, state.ContentPath, SeedFolder(state), cause);
}

QString SetupUserFolder(AppState& state, const QString& fallbackFolder, const QString& seedFolder,
                        QString* cause) {
  const QString dataFolder = state.environment.appDataFolder;
  QString reason;
  if (usableDataFolder(dataFolder)) {
    QDir().mkpath(dataFolder);
    QString folder = withTrailingSlash(QDir::cleanPath(dataFolder));
    for (const char* part : {"Tamrisoft", "KQ_Corvana", "user"}) {
      folder = joinPath(folder, QString::fromLatin1(part) + u'/');
      QDir().mkdir(folder);
    }
    state.UserPath = folder;
    QDir().mkdir(joinPath(folder, QStringLiteral("anm")));

    const QString options = joinPath(folder, kOptionsFile);
    if (!canRead(options)) copyMissingSeedFiles(folder, seedFolder);
    if (!canRead(options)) {
      useFallbackFolder(state, fallbackFolder, seedFolder);
      const QFileInfo user(folder);
      const std::optional<QString> problem = FolderWriteProblem(state, folder);
      if (!user.isDir() || !user.isWritable() || problem) {
        reason = QStringLiteral("weil der Ordner \"%1\" nicht angelegt oder nicht beschrieben "
                                "werden kann")
                     .arg(folder);
        if (cause) *cause = problem.value_or(QString());
      } else
        reason = QStringLiteral("weil die Programmeinstellungen \"pdata.cbs\" nicht aus \"%1\" "
                                "in den Ordner \"%2\" kopiert werden konnten")
                     .arg(seedFolder, folder);
    }
  } else {
    useFallbackFolder(state, fallbackFolder, seedFolder);
    reason = QStringLiteral("weil kein Ordner für Anwendungsdaten bekannt ist");
  }
  seedNotes(state.UserPath, seedFolder);
  return reason;
}

namespace {
int folderWriteError(const AppState& state, const QString& folder) {
  if (!QFileInfo(folder).isDir()) return ENOENT;
  if (state.environment.folderWriteError) return state.environment.folderWriteError(folder);
  return platform::tryWriteInFolder(folder);
}
}  // namespace

bool CanWriteFolder(const AppState& state, const QString& folder) {
  return folderWriteError(state, folder) == 0;
}

std::optional<QString> FolderWriteProblem(const AppState& state, const QString& folder) {
  const int error = folderWriteError(state, folder);
  if (error == 0) return std::nullopt;
  return platform::folderFailureCause(folder, error);
}

QStringList RestoreDisplaySettingsFiles(const AppState& state) {
  QStringList restored;
  const QString seed = SeedFolder(state);
  for (const QString& name : {kSettingsFile, kBackgroundFile}) {
    const QString target = joinPath(state.UserPath, name);
    if (QFileInfo::exists(target)) continue;
    if (QFile::copy(joinPath(seed, name), target)) restored << target;
  }
  return restored;
}

namespace {

// The most "settings.dat" the program and the text library read.
constexpr size_t kLongestSettingsFile = size_t{16} << 20;
// A background file is three short lines; anything near this is no such file.
constexpr size_t kLongestBackgroundFile = size_t{1} << 20;

bool isSoundSettingsFile(const std::optional<std::string>& bytes) {
  return bytes && common::unusableSettingsLines(*bytes).empty();
}

bool isSoundBackgroundFile(const std::optional<std::string>& bytes) {
  if (!bytes) return false;
  QStringList lines;
  common::LineReader reader(*bytes);
  while (auto line = reader.next()) lines << platform::fromCp1252(*line);
  return readBackgroundLines(lines).damaged.empty();
}

std::optional<std::string> fileBytes(const QString& path, size_t longest) {
  if (QFileInfo(path).isDir()) return std::nullopt;
  return common::readFileBytes(QFile::encodeName(path).toStdString(), longest);
}

std::string standardSettingsBytes() {
  std::string bytes;
  for (size_t n = 0; n < common::kSettingsLines; ++n)
    bytes += std::string(common::standardSettingsValue(n)) + "\r\n";
  return bytes;
}

std::string standardBackgroundBytes() {
  const BackColour c = standardBackColour();
  return platform::toCp1252(c.R + QStringLiteral("\r\n") + c.G + QStringLiteral("\r\n") + c.B +
                            QStringLiteral("\r\n"));
}

// Moves the damaged file to a free name beside it and puts `standard` in its
// place; on failure everything stays as it was. Answers the kept name.
std::optional<QString> replaceDamagedFile(const QString& path, const std::string& standard) {
  const std::string target = QFile::encodeName(path).toStdString();
  for (int n = 1; n <= 99; ++n) {
    const QString keptAs = path + QStringLiteral(".beschädigt") +
                           (n == 1 ? QString() : QStringLiteral("-%1").arg(n));
    const std::string kept = QFile::encodeName(keptAs).toStdString();
    // A second name for the damaged file, never over an existing one; the
    // standard file then replaces the first name whole.
    if (::link(target.c_str(), kept.c_str()) == 0) {
      if (common::replaceFileAtomically(target, standard)) return keptAs;
      ::unlink(kept.c_str());
      return std::nullopt;
    }
    if (errno == EEXIST) continue;
    // A file system without second names, or a folder in the file's place:
    // it is moved instead, and moved back when the standard cannot follow.
    struct stat st {};
    if (::lstat(kept.c_str(), &st) == 0) continue;
    if (::rename(target.c_str(), kept.c_str()) != 0) return std::nullopt;
    if (common::replaceFileAtomically(target, standard)) return keptAs;
    ::rename(kept.c_str(), target.c_str());
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::vector<RepairedFile> RepairDisplaySettingsFiles(const AppState& state) {
  std::vector<RepairedFile> repaired;
  if (state.UserPath.isEmpty()) return repaired;
  const QString seed = SeedFolder(state);
  if (QDir(state.UserPath).canonicalPath() == QDir(seed).canonicalPath()) return repaired;
  struct Kind {
    QString name;
    size_t longest;
    bool (*sound)(const std::optional<std::string>&);
    std::string (*builtIn)();
  };
  const Kind kinds[] = {
      {kSettingsFile, kLongestSettingsFile, isSoundSettingsFile, standardSettingsBytes},
      {kBackgroundFile, kLongestBackgroundFile, isSoundBackgroundFile, standardBackgroundBytes}};
  for (const Kind& kind : kinds) {
    const QString path = joinPath(state.UserPath, kind.name);
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) continue;  // missing
    if (kind.sound(fileBytes(path, kind.longest))) continue;
    const auto seedBytes = fileBytes(joinPath(seed, kind.name), kind.longest);
    const std::string standard = kind.sound(seedBytes) ? *seedBytes : kind.builtIn();
    if (const auto keptAs = replaceDamagedFile(path, standard)) repaired.push_back({path, *keptAs});
  }
  return repaired;
}

QString repairedSettingsMessage(const std::vector<RepairedFile>& files) {
  QStringList parts;
  for (const RepairedFile& f : files) {
    const QString what = QFileInfo(f.path).fileName() == kBackgroundFile
                             ? QStringLiteral("der Hintergrundfarbe")
                             : QStringLiteral("den Schriften und Farben");
    parts << QStringLiteral(
                 "Die Datei \"%1\" mit %2 der Artikel war beschädigt. Es gelten jetzt die "
                 "Standardeinstellungen. Die beschädigte Datei wurde als \"%3\" aufbewahrt.")
                 .arg(f.path, what, QFileInfo(f.keptAs).fileName());
  }
  return parts.join(QStringLiteral("\r\n\r\n"));
}

QString missingSettingsMessage(const QStringList& paths) {
  return QStringLiteral("Die Bildschirmeinstellungen \"%1\" fehlen. Dafür werden die "
                        "Standardeinstellungen verwendet.")
      .arg(paths.join(QStringLiteral("\" und \"")));
}

Outcome LoadDisplaySettings(AppState& state) {
  const QString path = joinPath(state.UserPath, kSettingsFile);
  const auto lines = readTextLines(path);
  if (!lines)
    return Outcome::failure(
        QStringLiteral("Die Bildschirmeinstellungen \"%1\" konnten nicht gelesen werden.")
            .arg(path));
  qsizetype next = 0;
  for (int row = 0; row <= 5; ++row) {
    for (int column = 0; column < 10; ++column) {
      if (next >= lines->size())
        return Outcome::failure(
            QStringLiteral(
                "Die Bildschirmeinstellungen \"%1\" sind unvollständig (%2 von 60 Zeilen).")
                .arg(path)
                .arg(lines->size()));
      state.DisplaySettings[row][column] = (*lines)[next++];
    }
  }
  // A value the articles' RTF cannot take is shown and saved as the standard.
  std::vector<size_t> damaged;
  for (size_t n = 0; n < common::kSettingsLines; ++n) {
    QString& value = state.DisplaySettings[n / 10][n % 10];
    if (common::isUsableSettingsValue(n, platform::toCp1252(value))) continue;
    value = QString::fromLatin1(common::standardSettingsValue(n).data(),
                                qsizetype(common::standardSettingsValue(n).size()));
    damaged.push_back(n);
  }
  for (int k = 0; k < 30; ++k) state.DisplayColours[k] = state.DisplaySettings[2 + k / 10][k % 10];
  if (!damaged.empty()) return Outcome::failure(damagedSettingsMessage(path));
  return Outcome::success();
}

QString damagedSettingsMessage(const QString& path) {
  return QStringLiteral(
             "Die Bildschirmeinstellungen \"%1\" sind beschädigt. Dafür werden die "
             "Standardeinstellungen verwendet.")
      .arg(path);
}

std::optional<QString> CheckDisplaySettingsFile(const AppState& state) {
  const QString path = joinPath(state.UserPath, kSettingsFile);
  if (!QFileInfo::exists(path)) return std::nullopt;
  if (isSoundSettingsFile(fileBytes(path, kLongestSettingsFile))) return std::nullopt;
  return damagedSettingsMessage(path);
}

Outcome SaveDisplaySettings(const AppState& state) {
  QStringList lines;
  for (int row = 0; row <= 5; ++row)
    for (int column = 0; column < 10; ++column)
      lines << trimLeadingBlanks(state.DisplaySettings[row][column]);
  return writeTextLines(joinPath(state.UserPath, kSettingsFile), lines);
}

Outcome LoadBackgroundColour(AppState& state) {
  const QString path = joinPath(state.UserPath, kBackgroundFile);
  const auto lines = readTextLines(path);
  if (!lines) {
    state.TextBackColour = standardBackground(state);
    return Outcome::failure(QStringLiteral("Die Bildschirmeinstellungen \"%1\" konnten nicht "
                                           "gelesen werden. Dafür werden die "
                                           "Standardeinstellungen verwendet.")
                                .arg(path));
  }
  const BackgroundFile file = readBackgroundLines(*lines);
  if (!file.damaged.empty()) {
    // One damaged value makes the whole colour the standard one: a
    // colour mixed of the user's and the standard values was never chosen.
    state.TextBackColour = standardBackground(state);
    return Outcome::failure(damagedSettingsMessage(path));
  }
  state.TextBackColour = file.colour;
  return Outcome::success();
}

Outcome LoadBackgroundColourAtStart(AppState& state) {
  Outcome loaded = LoadBackgroundColour(state);
  if (!loaded && loaded.error != state.BackgroundFailureTold && state.services.dialogs) {
    state.BackgroundFailureTold = loaded.error;
    state.services.dialogs->message(nullptr, loaded.error, platform::MessageIcon::Exclamation,
                                    platform::MessageButtons::Ok,
                                    productTitle() + QStringLiteral(" - Hinweis"));
  }
  return loaded;
}

Outcome SaveBackgroundColour(const AppState& state) {
  const BackColour& c = state.TextBackColour;
  return writeTextLines(joinPath(state.UserPath, kBackgroundFile), {c.R, c.G, c.B});
}

Outcome ShowDisplaySetting(AppState& state, DisplayOptionsControls& controls, int p) {
  if (p < 0 || p > 10) {
    controls.setElementControlsEnabled(true);
    return badElement(p);
  }
  if (p == 10) {
    controls.setElementControlsEnabled(false);
    const BackColour& c = state.TextBackColour;
    const int r = colourValue(c.R);
    const int g = colourValue(c.G);
    const int b = colourValue(c.B);
    controls.setSampleColour(QColor(r, g, b));
    controls.setColourBars(r, g, b);
    return Outcome::success();
  }
  controls.setElementControlsEnabled(true);
  const QString entry = state.DisplaySettings[0][p];
  const qsizetype blank = entry.indexOf(u' ');
  controls.setFontName(blank < 0 ? entry : entry.mid(blank + 1));
  controls.setSizeText(sizeTextFromHalfPoints(state.DisplaySettings[5][p]));
  controls.setColourBars(colourValue(state.DisplayColours[3 * p]),
                         colourValue(state.DisplayColours[3 * p + 1]),
                         colourValue(state.DisplayColours[3 * p + 2]));
  const QString style = state.DisplaySettings[1][p];
  controls.setStyleBoxes(style == QLatin1String("b"), style == QLatin1String("i"),
                         style == QLatin1String("u"));
  return Outcome::success();
}

Outcome TakeDisplaySetting(AppState& state, DisplayOptionsControls& controls, int p) {
  if (p < 0 || p > 10) return badElement(p);
  QString style = QStringLiteral("plain");
  if (controls.boldTicked()) style = QStringLiteral("b");
  if (controls.italicTicked()) style = QStringLiteral("i");
  if (controls.underlineTicked()) style = QStringLiteral("u");
  if (p <= 9) {
    const auto entry = GetPreviewFontName(state, controls);
    if (!entry) return Outcome::failure(QStringLiteral("Fehler beim Wählen der Schriftart"));
    state.DisplaySettings[0][p] = *entry;
    state.DisplaySettings[1][p] = style;
    state.DisplayColours[3 * p] = QString::number(controls.redBar());
    state.DisplayColours[3 * p + 1] = QString::number(controls.greenBar());
    state.DisplayColours[3 * p + 2] = QString::number(controls.blueBar());
    state.DisplaySettings[5][p] = halfPointsFromSizeText(controls.sizeText());
  }
  for (int k = 0; k < 30; ++k) state.DisplaySettings[2 + k / 10][k % 10] = state.DisplayColours[k];
  return Outcome::success();
}

std::optional<QString> GetPreviewFontName(AppState& state, DisplayOptionsControls& controls) {
  const QString rtf = controls.previewRtf();
  const QString name = controls.previewSelectionFontName();
  if (auto entry = fontEntryFromRtf(rtf, name)) return entry;
  if (state.services.dialogs)
    state.services.dialogs->message(nullptr, QStringLiteral("Fehler beim Wählen der Schriftart"),
                                    platform::MessageIcon::Critical, platform::MessageButtons::Ok,
                                    productTitle());
  return std::nullopt;
}

std::optional<QString> fontEntryFromRtf(const QString& rtf, const QString& name) {
  if (name.isEmpty()) return std::nullopt;
  for (const FontTableEntry& entry : parseFontTable(rtf)) {
    if (entry.name != name) continue;
    return (entry.word.isEmpty() ? QStringLiteral("fcharset0") : entry.word) + u' ' + entry.name;
  }
  return std::nullopt;
}

QString sizeTextFromHalfPoints(const QString& halfPoints, const QLocale& locale) {
  QLocale shown = locale;
  shown.setNumberOptions(QLocale::OmitGroupSeparator);
  return shown.toString(number(halfPoints) / 2, 'g', 12);
}

QString halfPointsFromSizeText(const QString& sizeText, const QLocale& locale) {
  QString text = sizeText;
  const QString decimal = locale.decimalPoint();
  if (decimal != QLatin1String(".")) text.replace(decimal, QStringLiteral("."));
  const double points = number(text);
  if (!std::isfinite(points)) return QStringLiteral("0");
  const double half = std::clamp(points * 2, -2147483648.0, 2147483647.0);
  return QString::number(static_cast<long long>(std::llround(half)));
}

}  // namespace core::Application

namespace core::Application {

void ResetMenus(platform::ToolRegistry& tools) {
  for (const char* name : kResetMenusEnabled) tools.setEnabled(QString::fromUtf8(name), true);
  for (const char* name : kResetMenusDisabled) tools.setEnabled(QString::fromUtf8(name), false);
}

int ResizeAllWindows(const QList<QWidget*>& windowsInOpeningOrder) {
  struct Kind {
    const char* className;
    const char* member;
  };
  static constexpr Kind kKinds[] = {{"TextWindow", "Text_Resize"},
                                    {"NoteWindow", "Note_Resize"},
                                    {"GraphicWindow", "Graphic1_Resize"},
                                    {"BookInfo", "Bookinfo_Resize"},
                                    {"AuthorInfo", "Author_Resize"}};
  // The list is taken once: a member that opens or closes a window does not
  // change which windows are visited.
  const QList<QPointer<QWidget>> windows(windowsInOpeningOrder.begin(),
                                         windowsInOpeningOrder.end());
  int called = 0;
  for (const QPointer<QWidget>& window : windows) {
    if (!window) continue;
    QString className = QString::fromLatin1(window->metaObject()->className());
    if (const qsizetype sep = className.lastIndexOf(QLatin1String("::")); sep >= 0)
      className = className.mid(sep + 2);
    for (const Kind& kind : kKinds) {
      if (className != QLatin1String(kind.className)) continue;
      if (QMetaObject::invokeMethod(window, kind.member, Qt::DirectConnection)) ++called;
      break;
    }
  }
  return called;
}

void BeforeExit() {}

}  // namespace core::Application
