#pragma once

#include "platform/dialogs.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

namespace platform {

// Dialogs for tests: answers from a script, in order, and records every
// question. A message box with only an OK button needs no answer. A question
// whose next scripted answer is missing or of another kind is answered as
// cancelled (No for a Yes/No box) and listed in problems(), so a test sees
// a dialog it did not expect.
class ScriptedDialogs final : public Dialogs {
 public:
  enum class Kind { Message, Input, OpenFile, SaveFile, Font, Colour, Printer, Folder };

  struct Question {
    Kind kind = Kind::Message;
    QString text;  // message text or input prompt
    QString title;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    QString initial;  // initial text or path
    QString filter;
  };

  // Script, consumed in the order the questions come.
  void answerMessage(MessageResult result);
  void answerInput(const QString& text);
  void answerOpenFile(const QString& path);
  void answerSaveFile(const QString& path);
  void answerFont(const QFont& font);
  void answerColour(const QColor& colour);
  // The user chooses a printer and a number of copies; with an output file
  // the printing goes into that file; with a first page (from 1) only the
  // pages from `fromPage` to `toPage` are to be printed.
  void answerPrinter(int copies = 1, const QString& outputFile = QString(), int fromPage = 0,
                     int toPage = 0);
  void answerFolder(const QString& path);
  // The user cancels the next question of this kind.
  void cancel(Kind kind);

  const std::vector<Question>& asked() const { return asked_; }
  // Messages only, as "title|text" for short assertions.
  QStringList messages() const;
  const QStringList& problems() const { return problems_; }
  // No scripted answer left over.
  bool scriptDone() const { return script_.empty(); }

  MessageResult message(QWidget* owner, const QString& text, MessageIcon icon,
                        MessageButtons buttons, const QString& title) override;
  std::optional<QString> inputBox(QWidget* owner, const QString& prompt, const QString& title,
                                  const QString& initialText) override;
  QString openFileName(QWidget* owner, const QString& title, const QString& initialPath,
                       const QString& filter) override;
  QString saveFileName(QWidget* owner, const QString& title, const QString& initialPath,
                       const QString& filter) override;
  std::optional<QFont> chooseFont(QWidget* owner, const QString& title,
                                  const QFont& initial) override;
  std::optional<QColor> chooseColour(QWidget* owner, const QString& title,
                                     const QColor& initial) override;
  bool choosePrinter(QWidget* owner, QPrinter& printer) override;
  QString browseForFolder(QWidget* owner, const QString& title) override;

 private:
  struct Answer {
    Kind kind = Kind::Message;
    bool cancelled = false;
    MessageResult result = MessageResult::Ok;
    QString text;
    QFont font;
    QColor colour;
    int copies = 1;
    int fromPage = 0;
    int toPage = 0;
  };

  // The next answer when it is of `kind`; else a cancelled one, noted as a problem.
  Answer take(Kind kind, const Question& question);

  std::deque<Answer> script_;
  std::vector<Question> asked_;
  QStringList problems_;
};

}  // namespace platform
