#pragma once

#include <functional>

class QMdiSubWindow;
class QWidget;

namespace core {
class ArticleAccess;
class NoteAccess;
class PictureAccess;
}  // namespace core

namespace shell {


// The kinds of child window the commands tell apart.
enum class ChildKind {
  None,        // no child window
  Article,     // `TextWindow`
  Note,        // `NoteWindow`
  Picture,     // `GraphicWindow`
  Overview,    // `NewBook`
  AuthorInfo,  // the author register
  BookInfo,    // the module information window
  BibView,     // Bible-reference index of the Kalvoriten
  SwView,      // keyword index
  BibViewTS,   // Bible-reference index of Der Tisander
  Other,
};

// The kind of a child window (the widget inside a sub-window, or the
// sub-window itself). A window is known by its class name, namespaces aside
// ("article::TextWindow" is an article window), or by its base classes'
// names; a window whose class serves several kinds (the two Bible-reference
// indexes) names its kind in the property "childKind" ("bibViewTS").
// The names a window can carry are listed in child_kind.cpp; a new kind of
// window adds its line there.
ChildKind childKind(const QWidget* child);

// The content widget of a sub-window; the widget itself for anything else.
QWidget* childContent(QWidget* child);

// What the commands use of an article, note or picture window; nullptr when
// `child` is no window of that kind or offers nothing. A window offers it by
// deriving from the access class, or by holding an adapter object (a direct
// child QObject that derives from it).
core::ArticleAccess* articleAccess(QWidget* child);
core::NoteAccess* noteAccess(QWidget* child);
core::PictureAccess* pictureAccess(QWidget* child);

// How the commands ask for the active child window: `source` itself, or one
// that always answers "none" when no source was given.
using ActiveChildSource = std::function<QWidget*()>;
ActiveChildSource activeChildOrNone(ActiveChildSource source);

}  // namespace shell
