// probe_modules: prints the sorted module table of a program folder, as the
// program's start-up scan would fill it, and the module-family facts.
// Missing description files are built in memory only, unless --write is
// given (then they are written as at a real start).
//
//   probe_modules [--write] [PROGRAMMORDNER]
//
// Without a folder: the folder named by CORVANA_HOME.
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/module_def.h"

int main(int argc, char* argv[]) {
  bool write = false;
  QString folder = qEnvironmentVariable("CORVANA_HOME");
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--write") == 0)
      write = true;
    else
      folder = QString::fromLocal8Bit(argv[i]);
  }
  if (folder.isEmpty()) {
    std::fprintf(stderr, "Aufruf: probe_modules [--write] PROGRAMMORDNER\n");
    return 2;
  }

  core::Module_Def def(folder);
  def.setWriteDescriptionFiles(write);
  const auto report = def.ScanModules();
  const core::ModuleTable& table = def.moduleTable();
  const core::FamilyFound& f = def.familyFound();

  std::printf("Inhaltsordner: %s\n", def.contentPath().toUtf8().constData());
  std::printf("ModuleLastRow: %d\n", table.ModuleLastRow());
  std::printf("KGL: %d (%s)  TiS: %d (%s)  MrO: %d (%s)  CD: %d (%s)\n", f.KGLCount,
              f.KGLFound ? "ja" : "nein", f.TiSCount, f.TiSFound ? "ja" : "nein", f.MrOCount,
              f.MrOFound ? "ja" : "nein", f.CDCount, f.CDFound ? "ja" : "nein");
  if (report.foldersBeyondTable > 0)
    std::printf("%s\n", report.tableFullMessage().toUtf8().constData());
  if (write && report.descriptionsNotWritten > 0)
    std::printf("Beschreibungsdateien nicht schreibbar: %d\n", report.descriptionsNotWritten);
  for (int r = 0; r < table.size(); ++r) {
    QString line = QString::number(r);
    for (const QString& cell : table.rowAt(r)->columns) line += QStringLiteral(" | ") + cell;
    std::printf("%s\n", line.toUtf8().constData());
  }
  return EXIT_SUCCESS;
}
