#pragma once

#include "output/user_data_export.h"
#include "output/user_file_ops.h"
#include "platform/dialogs.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QMdiArea;
class QPushButton;
class QTabWidget;

namespace core {
struct AppState;
}

namespace core {
class MainWindowAccess;
}

namespace output {

class UserFileOps;

// Whether a note window is open in the area. The note window's class is
// recognised by its name, so this part needs none of its code.
bool hasOpenNoteWindow(QMdiArea* area);

// The user-data dialog "Anwenderdaten exportieren/importieren": the export
// page copies the chosen groups into "ZH_Export" of a chosen folder, the
// import page brings the groups of such a folder into this installation and
// then closes the program.
class DataImExPort : public QDialog {
  Q_OBJECT

 public:
  // `area`: where note windows are looked for; `files`: the file operations
  // (the real ones when null).
  DataImExPort(core::AppState& state, QMdiArea* area, QWidget* parent = nullptr,
               std::shared_ptr<UserFileOps> files = {});
  ~DataImExPort() override;

  // Deletes the file; every error, a missing file included, is ignored.
  static void KillFileQuiet(const QString& path) { output::KillFileQuiet(path); }

  // The check at opening: false (the user told) while a note window is open.
  bool Form_Load();

  void bcm_Click();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();

  // Called once the import is done and the dialog closed: the program ends.
  std::function<void()> closeMainWindow;

  QTabWidget* SSTab1 = nullptr;
  QPushButton* Command3 = nullptr;
  QGroupBox* Frame1 = nullptr;
  std::array<QCheckBox*, 3> Check1{};
  QGroupBox* Frame2 = nullptr;
  QLineEdit* bpfad = nullptr;
  QPushButton* bcm = nullptr;
  QPushButton* Command1 = nullptr;
  QGroupBox* Frame3 = nullptr;
  QLineEdit* npfad = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command4 = nullptr;
  QGroupBox* FrameImport = nullptr;
  std::array<QCheckBox*, 3> importI{};
  QPushButton* Command5 = nullptr;

 private:
  platform::MessageResult tell(const QString& text, platform::MessageIcon icon, bool yesNo = false);
  void tellNoImportFile();

  core::AppState& state_;
  QMdiArea* area_;
  std::shared_ptr<UserFileOps> files_;
};

// The tool "Backup": the dialog, modally; after an import the main window
// closes without its question.
void ShowDataImExPort(core::AppState& state, QMdiArea* area, core::MainWindowAccess& main);

}  // namespace output
