#include "platform/qt_dialogs.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>

namespace platform {
namespace {

QMessageBox::Icon qtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons qtButtons(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok: return QMessageBox::Ok;
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::AbortRetryIgnore:
      return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case MessageButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoDefaultNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

MessageResult fromQt(int button, MessageButtons buttons) {
  switch (button) {
    case QMessageBox::Ok: return MessageResult::Ok;
    case QMessageBox::Cancel: return MessageResult::Cancel;
    case QMessageBox::Abort: return MessageResult::Abort;
    case QMessageBox::Retry: return MessageResult::Retry;
    case QMessageBox::Ignore: return MessageResult::Ignore;
    case QMessageBox::Yes: return MessageResult::Yes;
    case QMessageBox::No: return MessageResult::No;
    default: break;
  }
  // Closed with the window's close box.
  if (buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoDefaultNo)
    return MessageResult::No;
  if (buttons == MessageButtons::Ok) return MessageResult::Ok;
  return MessageResult::Cancel;
}

// The ending a filter entry names ("Text-Datei (*.txt)": "txt"); empty when
// it names none.
QString filterSuffix(const QString& nameFilter) {
  static const QRegularExpression ending(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
  const QRegularExpressionMatch match = ending.match(nameFilter);
  return match.hasMatch() ? match.captured(1) : QString();
}

}  // namespace

MessageResult QtDialogs::message(QWidget* owner, const QString& text, MessageIcon icon,
                                 MessageButtons buttons, const QString& title) {
  QMessageBox box(qtIcon(icon), title, text, qtButtons(buttons), owner);
  if (buttons == MessageButtons::YesNoDefaultNo) box.setDefaultButton(QMessageBox::No);
  return fromQt(box.exec(), buttons);
}

std::optional<QString> QtDialogs::inputBox(QWidget* owner, const QString& prompt,
                                           const QString& title, const QString& initialText) {
  bool ok = false;
  const QString text =
      QInputDialog::getText(owner, title, prompt, QLineEdit::Normal, initialText, &ok);
  if (!ok) return std::nullopt;
  return text;
}

QString QtDialogs::openFileName(QWidget* owner, const QString& title, const QString& initialPath,
                                const QString& filter) {
  return QFileDialog::getOpenFileName(owner, title, initialPath, filter);
}

QString QtDialogs::saveFileName(QWidget* owner, const QString& title, const QString& initialPath,
                                const QString& filter) {
  QFileDialog dialog(owner, title);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  if (!filter.isEmpty()) dialog.setNameFilters(filter.split(QStringLiteral(";;")));
  // A bare name ("*.rtf") starts where the user saved last, else in the
  // user's documents, never in the program's working folder.
  const QFileInfo initial(initialPath);
  if (initialPath.contains(u'/')) {
    dialog.setDirectory(initial.absolutePath());
  } else {
    QString folder = lastSaveFolder_;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
      folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    dialog.setDirectory(folder);
  }
  if (!initial.fileName().isEmpty()) dialog.selectFile(initial.fileName());
  // A name without an ending gets the ending of the filter chosen.
  dialog.setDefaultSuffix(filterSuffix(dialog.selectedNameFilter()));
  QObject::connect(
      &dialog, &QFileDialog::filterSelected, &dialog,
      [&dialog](const QString& chosen) { dialog.setDefaultSuffix(filterSuffix(chosen)); });
  if (dialog.exec() != QDialog::Accepted) return {};
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return {};
  QString path = files.front();
  const QString suffix = filterSuffix(dialog.selectedNameFilter());
  if (QFileInfo(path).suffix().isEmpty() && !suffix.isEmpty()) path += u'.' + suffix;
  lastSaveFolder_ = QFileInfo(path).absolutePath();
  return path;
}

std::optional<QFont> QtDialogs::chooseFont(QWidget* owner, const QString& title,
                                           const QFont& initial) {
  bool ok = false;
  const QFont font = QFontDialog::getFont(&ok, initial, owner, title);
  if (!ok) return std::nullopt;
  return font;
}

std::optional<QColor> QtDialogs::chooseColour(QWidget* owner, const QString& title,
                                              const QColor& initial) {
  const QColor colour = QColorDialog::getColor(initial, owner, title);
  if (!colour.isValid()) return std::nullopt;
  return colour;
}

bool QtDialogs::choosePrinter(QWidget* owner, QPrinter& printer) {
  QPrintDialog dialog(&printer, owner);
  // A caller that presets printing the selection offers that choice.
  if (printer.printRange() == QPrinter::Selection)
    dialog.setOption(QAbstractPrintDialog::PrintSelection);
  return dialog.exec() == QDialog::Accepted;
}

QString QtDialogs::browseForFolder(QWidget* owner, const QString& title) {
  return QFileDialog::getExistingDirectory(owner, title, QString(), QFileDialog::ShowDirsOnly);
}

}  // namespace platform
