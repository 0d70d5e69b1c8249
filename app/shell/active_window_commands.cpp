#include "shell/active_window_commands.h"

#include "annotations/article_text.h"
#include "output/graphics.h"
#include "platform/dialogs.h"
#include "platform/rich_text_box.h"
#include "platform/rtf_reader.h"
#include "platform/write_failure.h"
#include "core/child_access.h"
#include "shell/child_kind.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QImageWriter>
#include <QLineEdit>
#include <QMimeData>
#include <QSaveFile>

#include <cerrno>
#include <memory>

namespace shell {
namespace {

const QString kRtfMime = QStringLiteral("text/rtf");

void putSelection(const platform::RichTextBox& box) {
  auto data = std::make_unique<QMimeData>();
  data->setData(kRtfMime, QByteArray::fromStdString(platform::rtfBytesFromString(box.selRtf())));
  data->setText(box.selText());
  QApplication::clipboard()->setMimeData(data.release());
}

QString withSuffix(const QString& path, const QString& suffix) {
  if (QFileInfo(path).suffix().isEmpty()) return path + QLatin1Char('.') + suffix;
  return path;
}

}  // namespace

ActiveWindowCommands::ActiveWindowCommands(std::function<QWidget*()> activeChild,
                                           platform::Dialogs* dialogs, QWidget* owner)
    : activeChild_(activeChildOrNone(std::move(activeChild))), dialogs_(dialogs), owner_(owner) {}

void ActiveWindowCommands::failed(const QString& text) {
  if (dialogs_)
    dialogs_->message(owner_, text, platform::MessageIcon::Critical, platform::MessageButtons::Ok,
                      QStringLiteral("Fehler"));
}

void ActiveWindowCommands::Copy() {
  QWidget* active = activeChild_();
  QApplication::clipboard()->clear();
  switch (childKind(active)) {
    case ChildKind::Note:
      if (core::NoteAccess* note = noteAccess(active)) putSelection(note->notizfeld());
      return;
    case ChildKind::Article:
      if (core::ArticleAccess* article = articleAccess(active))
        putSelection(*annotations::withoutBookmarkSigns(article->textfeld()));
      return;
    case ChildKind::Picture:
      if (core::PictureAccess* picture = pictureAccess(active))
        QApplication::clipboard()->setImage(picture->shownPicture());
      return;
    default: return;
  }
}

void ActiveWindowCommands::Cut() {
  QWidget* active = activeChild_();
  QApplication::clipboard()->clear();
  if (childKind(active) != ChildKind::Note) return;
  core::NoteAccess* note = noteAccess(active);
  if (!note) return;
  putSelection(note->notizfeld());
  note->notizfeld().setSelText(QString());
}

void ActiveWindowCommands::Delete() {
  QWidget* active = activeChild_();
  if (childKind(active) != ChildKind::Note) return;
  core::NoteAccess* note = noteAccess(active);
  if (!note) return;
  switch (note->focusedControl()) {
    case core::NoteAccess::FocusedControl::Text: {
      platform::RichTextBox& box = note->notizfeld();
      if (box.selLength() > 1) {
        box.setSelText(QString());
        return;
      }
      // At the end of the text there is no character to select: nothing goes.
      box.setSelLength(1);
      if (box.selLength() > 0) box.setSelText(QString());
      box.setSelLength(0);
      return;
    }
    case core::NoteAccess::FocusedControl::Caption: {
      // Removes the selection, or the character right of the caret.
      note->NCaption().del();
      return;
    }
    case core::NoteAccess::FocusedControl::None: return;
  }
}

void ActiveWindowCommands::Paste() {
  QWidget* active = activeChild_();
  if (childKind(active) != ChildKind::Note) return;
  core::NoteAccess* note = noteAccess(active);
  if (!note) return;
  platform::RichTextBox& box = note->notizfeld();
  const QMimeData* data = QApplication::clipboard()->mimeData();
  if (!data) return;
  // RTF from another program is read by our own reader, which stands
  // broken and hostile input, never by a reader that trusts it.
  if (box.insertRtfFrom(data) || box.insertHtmlOrImageFrom(data)) return;
  if (data->hasText()) box.setSelText(data->text());
}

void ActiveWindowCommands::Selectall() {
  QWidget* active = activeChild_();
  platform::RichTextBox* box = nullptr;
  const ChildKind kind = childKind(active);
  if (kind == ChildKind::Article) {
    if (core::ArticleAccess* article = articleAccess(active)) box = &article->textfeld();
  } else if (kind == ChildKind::Note) {
    if (core::NoteAccess* note = noteAccess(active)) box = &note->notizfeld();
  }
  if (!box) return;
  box->setSelStart(0);
  box->setSelLength(box->text().length());
}

void ActiveWindowCommands::Export() {
  QWidget* active = activeChild_();
  const ChildKind kind = childKind(active);
  if (kind == ChildKind::Article) {
    core::ArticleAccess* article = articleAccess(active);
    if (!article || !dialogs_) return;
    const QString chosen = dialogs_->saveFileName(
        owner_, QStringLiteral("Text speichern unter ..."), QStringLiteral("*.rtf"),
        QStringLiteral("RTF-Datei (*.rtf);;Text-Datei (*.txt)"));
    if (chosen.isEmpty()) return;
    const QString path = withSuffix(chosen, QStringLiteral("rtf"));
    const bool plain =
        QFileInfo(path).suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0;
    const auto text = annotations::withoutBookmarkSigns(article->textfeld());
    const bool saved = plain ? text->saveTextFile(path) : text->saveRtfFile(path);
    if (!saved) {
      const QString cause = platform::writeFailureCause(path, errno);
      failed(QStringLiteral("Der Text konnte nicht unter \"%1\" gespeichert werden.")
                 .arg(QDir::toNativeSeparators(path)) +
             (cause.isEmpty() ? QString() : u' ' + cause));
    }
    return;
  }
  if (kind == ChildKind::Picture) {
    core::PictureAccess* picture = pictureAccess(active);
    if (!picture || !dialogs_) return;
    // The print version is the picture in full quality; the screen picture
    // stands in when a module lacks it.
    QImage image(output::printVersionOf(picture->PicDatName()));
    if (image.isNull()) image = picture->shownPicture();
    if (image.isNull()) {
      failed(QStringLiteral("Das Bild konnte nicht geladen werden."));
      return;
    }
    const QString chosen =
        dialogs_->saveFileName(owner_, QStringLiteral("Bild speichern unter ..."),
                               QStringLiteral("*.bmp"), QStringLiteral("Bitmap (*.bmp)"));
    if (chosen.isEmpty()) return;
    const QString path = withSuffix(chosen, QStringLiteral("bmp"));
    QSaveFile file(path);
    const bool saved = file.open(QIODevice::WriteOnly) && image.save(&file, "BMP") && file.commit();
    if (!saved)
      failed(QStringLiteral("Das Bild konnte nicht unter \"%1\" gespeichert werden.")
                 .arg(QDir::toNativeSeparators(path)));
  }
}

void ActiveWindowCommands::NoteFont() {
  QWidget* active = activeChild_();
  if (childKind(active) != ChildKind::Note || !dialogs_) return;
  core::NoteAccess* note = noteAccess(active);
  if (!note) return;
  platform::RichTextBox& box = note->notizfeld();
  // With nothing selected the dialog starts from the character at the caret.
  const int start = box.selStart();
  const int length = box.selLength();
  if (length == 0) box.setSelLength(1);
  const QTextCharFormat format = box.textCursor().charFormat();
  const QColor colour = box.selColor().value_or(Qt::black);
  QFont initial = format.font();
  box.setSelStart(start);
  box.setSelLength(length);

  const std::optional<QFont> font =
      dialogs_->chooseFont(owner_, QStringLiteral("Schriftart"), initial);
  if (!font) return;
  const std::optional<QColor> chosenColour =
      dialogs_->chooseColour(owner_, QStringLiteral("Schriftfarbe"), colour);
  if (!chosenColour) return;

  QTextCharFormat apply;
  apply.setFontFamilies({font->family()});
  if (font->pointSizeF() > 0) apply.setFontPointSize(font->pointSizeF());
  apply.setFontWeight(font->bold() ? QFont::Bold : QFont::Normal);
  apply.setFontItalic(font->italic());
  apply.setFontStrikeOut(font->strikeOut());
  apply.setFontUnderline(font->underline());
  apply.setForeground(*chosenColour);
  box.mergeCurrentCharFormat(apply);
}

}  // namespace shell
