#include "platform/scripted_dialogs.h"

#include <QPrinter>

namespace platform {
namespace {

const char* kindName(ScriptedDialogs::Kind kind) {
  switch (kind) {
    case ScriptedDialogs::Kind::Message: return "message";
    case ScriptedDialogs::Kind::Input: return "input";
    case ScriptedDialogs::Kind::OpenFile: return "open file";
    case ScriptedDialogs::Kind::SaveFile: return "save file";
    case ScriptedDialogs::Kind::Font: return "font";
    case ScriptedDialogs::Kind::Colour: return "colour";
    case ScriptedDialogs::Kind::Printer: return "printer";
    case ScriptedDialogs::Kind::Folder: return "folder";
  }
  return "?";
}

}  // namespace

void ScriptedDialogs::answerMessage(MessageResult result) {
  Answer a;
  a.kind = Kind::Message;
  a.result = result;
  script_.push_back(a);
}

void ScriptedDialogs::answerInput(const QString& text) {
  Answer a;
  a.kind = Kind::Input;
  a.text = text;
  script_.push_back(a);
}

void ScriptedDialogs::answerOpenFile(const QString& path) {
  Answer a;
  a.kind = Kind::OpenFile;
  a.text = path;
  script_.push_back(a);
}

void ScriptedDialogs::answerSaveFile(const QString& path) {
  Answer a;
  a.kind = Kind::SaveFile;
  a.text = path;
  script_.push_back(a);
}

void ScriptedDialogs::answerFont(const QFont& font) {
  Answer a;
  a.kind = Kind::Font;
  a.font = font;
  script_.push_back(a);
}

void ScriptedDialogs::answerColour(const QColor& colour) {
  Answer a;
  a.kind = Kind::Colour;
  a.colour = colour;
  script_.push_back(a);
}

void ScriptedDialogs::answerPrinter(int copies, const QString& outputFile, int fromPage,
                                    int toPage) {
  Answer a;
  a.kind = Kind::Printer;
  a.copies = copies;
  a.text = outputFile;
  a.fromPage = fromPage;
  a.toPage = toPage;
  script_.push_back(a);
}

void ScriptedDialogs::answerFolder(const QString& path) {
  Answer a;
  a.kind = Kind::Folder;
  a.text = path;
  script_.push_back(a);
}

void ScriptedDialogs::cancel(Kind kind) {
  Answer a;
  a.kind = kind;
  a.cancelled = true;
  a.result = MessageResult::Cancel;
  script_.push_back(a);
}

QStringList ScriptedDialogs::messages() const {
  QStringList out;
  for (const Question& q : asked_)
    if (q.kind == Kind::Message) out << q.title + u'|' + q.text;
  return out;
}

ScriptedDialogs::Answer ScriptedDialogs::take(Kind kind, const Question& question) {
  asked_.push_back(question);
  if (!script_.empty() && script_.front().kind == kind) {
    Answer a = script_.front();
    script_.pop_front();
    return a;
  }
  problems_
      << QStringLiteral("unanswered %1: %2").arg(QLatin1String(kindName(kind)), question.text);
  Answer a;
  a.kind = kind;
  a.cancelled = true;
  a.result = MessageResult::Cancel;
  return a;
}

MessageResult ScriptedDialogs::message(QWidget*, const QString& text, MessageIcon icon,
                                       MessageButtons buttons, const QString& title) {
  Question q;
  q.kind = Kind::Message;
  q.text = text;
  q.title = title;
  q.icon = icon;
  q.buttons = buttons;
  if (buttons == MessageButtons::Ok) {
    asked_.push_back(q);
    return MessageResult::Ok;
  }
  const Answer a = take(Kind::Message, q);
  if (!a.cancelled) return a.result;
  return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoDefaultNo
             ? MessageResult::No
             : MessageResult::Cancel;
}

std::optional<QString> ScriptedDialogs::inputBox(QWidget*, const QString& prompt,
                                                 const QString& title, const QString& initialText) {
  Question q;
  q.kind = Kind::Input;
  q.text = prompt;
  q.title = title;
  q.initial = initialText;
  const Answer a = take(Kind::Input, q);
  if (a.cancelled) return std::nullopt;
  return a.text;
}

QString ScriptedDialogs::openFileName(QWidget*, const QString& title, const QString& initialPath,
                                      const QString& filter) {
  Question q;
  q.kind = Kind::OpenFile;
  q.title = title;
  q.initial = initialPath;
  q.filter = filter;
  const Answer a = take(Kind::OpenFile, q);
  return a.cancelled ? QString() : a.text;
}

QString ScriptedDialogs::saveFileName(QWidget*, const QString& title, const QString& initialPath,
                                      const QString& filter) {
  Question q;
  q.kind = Kind::SaveFile;
  q.title = title;
  q.initial = initialPath;
  q.filter = filter;
  const Answer a = take(Kind::SaveFile, q);
  return a.cancelled ? QString() : a.text;
}

std::optional<QFont> ScriptedDialogs::chooseFont(QWidget*, const QString& title,
                                                 const QFont& initial) {
  Question q;
  q.kind = Kind::Font;
  q.title = title;
  q.initial = initial.family();
  const Answer a = take(Kind::Font, q);
  if (a.cancelled) return std::nullopt;
  return a.font;
}

std::optional<QColor> ScriptedDialogs::chooseColour(QWidget*, const QString& title,
                                                    const QColor& initial) {
  Question q;
  q.kind = Kind::Colour;
  q.title = title;
  q.initial = initial.name();
  const Answer a = take(Kind::Colour, q);
  if (a.cancelled) return std::nullopt;
  return a.colour;
}

bool ScriptedDialogs::choosePrinter(QWidget*, QPrinter& printer) {
  Question q;
  q.kind = Kind::Printer;
  const Answer a = take(Kind::Printer, q);
  if (a.cancelled) return false;
  printer.setCopyCount(a.copies);
  if (a.fromPage > 0) {
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(a.fromPage, a.toPage);
  }
  if (!a.text.isEmpty()) printer.setOutputFileName(a.text);
  return true;
}

QString ScriptedDialogs::browseForFolder(QWidget*, const QString& title) {
  Question q;
  q.kind = Kind::Folder;
  q.title = title;
  const Answer a = take(Kind::Folder, q);
  return a.cancelled ? QString() : a.text;
}

}  // namespace platform
