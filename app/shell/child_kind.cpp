#include "shell/child_kind.h"

#include "article/text_window.h"
#include "output/graphic_window.h"
#include "search/index_window.h"
#include "search/module2.h"
#include "core/child_access.h"
#include "shell/graphic_window_access.h"
#include "shell/text_window_access.h"

#include <QMdiSubWindow>
#include <QMetaObject>
#include <QVariant>
#include <QWidget>

namespace shell {
namespace {

struct KindName {
  const char* name;
  ChildKind kind;
};

// Class names (or "childKind" property values) of the windows, one line per
// kind of window.
constexpr KindName kKindNames[] = {
    {"TextWindow", ChildKind::Article},    {"NoteWindow", ChildKind::Note},
    {"GraphicWindow", ChildKind::Picture}, {"NewBook", ChildKind::Overview},
    {"AuthorInfo", ChildKind::AuthorInfo}, {"BookInfo", ChildKind::BookInfo},
    {"bibView", ChildKind::BibView},       {"swView", ChildKind::SwView},
    {"bibViewTS", ChildKind::BibViewTS},
};

ChildKind kindOfName(QStringView name) {
  for (const KindName& entry : kKindNames)
    if (name == QLatin1String(entry.name)) return entry.kind;
  return ChildKind::Other;
}

QString withoutNamespace(const char* className) {
  QString name = QString::fromLatin1(className);
  if (const qsizetype sep = name.lastIndexOf(QLatin1String("::")); sep >= 0)
    name = name.mid(sep + 2);
  return name;
}

template <typename Access>
Access* accessOf(QWidget* child) {
  QWidget* content = childContent(child);
  if (!content) return nullptr;
  if (auto* direct = dynamic_cast<Access*>(content)) return direct;
  for (QObject* part : content->children())
    if (auto* adapter = dynamic_cast<Access*>(part)) return adapter;
  return nullptr;
}

}  // namespace

QWidget* childContent(QWidget* child) {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(child)) return sub->widget();
  return child;
}

ChildKind childKind(const QWidget* child) {
  const QWidget* content = childContent(const_cast<QWidget*>(child));
  if (!content) return ChildKind::None;
  // The three index windows share one class and tell their kind themselves.
  if (const auto* index = qobject_cast<const search::IndexWindow*>(content)) {
    switch (index->kind()) {
      case search::IndexKind::Bib: return ChildKind::BibView;
      case search::IndexKind::Sw: return ChildKind::SwView;
      case search::IndexKind::BibTs: return ChildKind::BibViewTS;
    }
  }
  if (const QVariant named = content->property("childKind"); named.isValid())
    return kindOfName(named.toString());
  for (const QMetaObject* meta = content->metaObject(); meta; meta = meta->superClass())
    if (const ChildKind kind = kindOfName(withoutNamespace(meta->className()));
        kind != ChildKind::Other)
      return kind;
  return ChildKind::Other;
}

core::ArticleAccess* articleAccess(QWidget* child) {
  if (core::ArticleAccess* access = accessOf<core::ArticleAccess>(child)) return access;
  return TextWindowAccess::of(qobject_cast<article::TextWindow*>(childContent(child)));
}
core::NoteAccess* noteAccess(QWidget* child) { return accessOf<core::NoteAccess>(child); }
core::PictureAccess* pictureAccess(QWidget* child) {
  if (core::PictureAccess* access = accessOf<core::PictureAccess>(child)) return access;
  return GraphicWindowAccess::of(qobject_cast<output::GraphicWindow*>(childContent(child)));
}

ActiveChildSource activeChildOrNone(ActiveChildSource source) {
  if (source) return source;
  return []() -> QWidget* { return nullptr; };
}

}  // namespace shell
