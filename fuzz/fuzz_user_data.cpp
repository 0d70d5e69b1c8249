// The user-data import over an export folder of arbitrary bytes ("_findex.tqx",
// "cindex.tqx", "zh_n.tqx", the record files, a settings file and a note),
// any of them a link to a file outside, and the module removal's planner
// over an arbitrary removal list. Every write of the import stays in the
// user folder under a plain name, takes nothing through a link, writes a
// note only as rich text and "settings.dat" only as the program reads it;
// every removal target is a name of the folder's listing.
#include "annotations/bookmark.h"
#include "annotations/text_marker.h"
#include "common/file_unit.h"
#include "common/settings_lines.h"
#include "core/app_state.h"
#include "core/import_information.h"
#include "output/module_removal.h"
#include "output/user_data_import.h"
#include "output/user_file_ops.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

// Writes go to memory, and only into the user folder; nothing is removed.
class SandboxOps : public output::UserFileOps {
 public:
  explicit SandboxOps(QString user) : user_(std::move(user)) {}
  std::optional<std::string> read(const QString& path) override {
    if (path.startsWith(user_)) {
      const auto it = written_.find(path);
      if (it == written_.end()) return std::nullopt;
      return it->second;
    }
    return UserFileOps::read(path);
  }
  bool write(const QString& path, std::string_view bytes) override {
    require(path.startsWith(user_));
    const QString rest = path.mid(user_.size());
    require(!rest.contains(QStringLiteral("..")) && !rest.contains(u'\\'));
    require(rest.count(u'/') <= 1);
    // Nothing of a linked file comes in.
    require(std::string_view(bytes).find("GEHEIM") == std::string_view::npos);
    if (rest.startsWith(QStringLiteral("anm/b"))) require(std::string_view(bytes).starts_with("{\\rtf"));
    if (rest == QStringLiteral("settings.dat"))
      require(common::unusableSettingsLines(bytes).empty());
    // Only records the formats allow come in: markers over at least one
    // character from 0 on, bookmarks of the two types.
    if (rest == QStringLiteral("textmarker.cbs")) {
      const size_t size = annotations::TextMarkerRecord::kSize;
      for (size_t at = 0; at + size <= bytes.size(); at += size) {
        const auto m = annotations::TextMarkerRecord::decode(bytes.substr(at, size));
        require(m && m->start >= 0 && m->end > m->start);
      }
    }
    if (rest == QStringLiteral("bookmark.cbs")) {
      const size_t size = annotations::BookmarkRecord::kSize;
      for (size_t at = 0; at + size <= bytes.size(); at += size) {
        const auto e = annotations::BookmarkRecord::decode(bytes.substr(at, size));
        require(e && (e->isCursor() || (e->type == QLatin1String("1") &&
                                        e->position == QLatin1String("-1"))));
      }
    }
    written_[path] = std::string(bytes);
    return true;
  }
  // A note is copied piece by piece beside its place, then renamed there.
  QString stageCopy(const QString& from, const QString& target, qint64 pieceBytes,
                    const std::function<bool(std::string_view piece)>& seen) override {
    require(target.startsWith(user_) && pieceBytes > 0);
    const auto bytes = UserFileOps::read(from);
    if (!bytes) return {};
    for (size_t at = 0; at < bytes->size(); at += size_t(pieceBytes)) {
      const std::string_view piece = std::string_view(*bytes).substr(at, size_t(pieceBytes));
      require(piece.size() <= size_t(pieceBytes));
      if (!seen(piece)) return {};
    }
    const QString staged = target + QStringLiteral(".tmp-fuzz00");
    staged_[staged] = *bytes;
    return staged;
  }
  bool sync(const QString& path) override { return staged_.contains(path); }
  bool rename(const QString& from, const QString& to) override {
    const auto it = staged_.find(from);
    if (it == staged_.end()) return false;
    // Only a copy made beside its place, a note of rich text and nothing of
    // a linked file.
    require(from == to + QStringLiteral(".tmp-fuzz00"));
    require(it->second.starts_with("{\\rtf") && it->second.find("GEHEIM") == std::string::npos);
    written_[to] = it->second;
    staged_.erase(it);
    return true;
  }
  // Only the commit record of a unit and a staged copy are ever removed.
  bool remove(const QString& path) override {
    if (staged_.erase(path) > 0) return true;
    require(path == user_ + QString::fromLatin1(common::kCommitRecordName.data(),
                                                qsizetype(common::kCommitRecordName.size())));
    return written_.erase(path) > 0;
  }
  bool makeFolder(const QString& path) override { return path.startsWith(user_); }

 private:
  QString user_;
  std::map<QString, std::string> written_;
  std::map<QString, std::string> staged_;
};

std::vector<std::string_view> sections(std::string_view bytes, size_t count) {
  std::vector<std::string_view> parts;
  while (parts.size() + 1 < count) {
    const size_t cut = bytes.find("\x01\x02");
    if (cut == std::string_view::npos) break;
    parts.push_back(bytes.substr(0, cut));
    bytes.remove_prefix(cut + 2);
  }
  parts.push_back(bytes);
  parts.resize(count);
  return parts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] % 2 == 0) {
    static const QStringList listing = {"inhalt.cbs", "Sp.tqx",       "pic.cbs", "k1.jpg",
                                        "config.tqx", "cbsfiles.tqx", "a b.",    "ä.rtf"};
    const auto plan = output::PlanRemoval(listing, bytes);
    require(!plan.targets.isEmpty() && plan.targets.front() == "inhalt.cbs");
    for (const QString& target : plan.targets)
      require(listing.contains(target) && plan.targets.count(target) == 1);
    core::ImportInformation::ModuleNameMap map;
    core::ImportInformation::ReadModuleRegistryLines(map, 0, bytes);
    for (const auto& [folder, name] : map.sides[0]) {
      require(folder >= 0);
      (void)name;
    }
    return 0;
  }

  // The secret's word marks what came through a link; an input that holds
  // it itself brings it in rightly.
  if (bytes.find("GEHEIM") != std::string_view::npos) return 0;
  static QTemporaryDir dir;
  const QString exportFolder = dir.path() + QStringLiteral("/ZH_Export");
  const QString secret = dir.path() + QStringLiteral("/geheim.dat");
  QDir(exportFolder).removeRecursively();
  QDir().mkpath(exportFolder);
  {
    QFile file(secret);
    if (!file.open(QIODevice::WriteOnly)) return 0;
    file.write("GEHEIM\r\n");
  }
  const char* names[] = {"_findex.tqx", "cindex.tqx", "zh_n.tqx", "zh_u_1.tqx",
                         "zh_u_2.tqx",  "b1_1.rtf",   "zh_1.tqx"};
  const auto parts = sections(bytes, 7);
  for (size_t i = 0; i < 7; ++i) {
    const QString path = exportFolder + u'/' + QLatin1String(names[i]);
    // The first byte's bits make some of the files links to the secret.
    if (i > 0 && (data[0] >> i) & 1) {
      if (!QFile::link(secret, path)) return 0;
      continue;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return 0;
    file.write(parts[i].data(), qint64(parts[i].size()));
  }
  core::AppState state;
  state.UserPath = dir.path() + QStringLiteral("/user/");
  state.NotesPath = state.UserPath + QStringLiteral("anm/");
  SandboxOps files(state.UserPath);
  output::UserDataImport engine(state, files);
  const auto result = engine.run(exportFolder, {true, true, true});
  require(result.indexFound && result.notTaken >= 0);
  return 0;
}
