#include "testkit/demo_information_pages.h"

#include "common/paths.h"
#include "testkit/module_writer.h"
#include "testkit/temp_dir.h"

namespace testkit {

void writeDemoInformationPages(const std::string& programFolder) {
  // "Wege durch den Advent", the demo's first CD volume.
  const std::string folder = common::joinPath(programFolder, "b5");
  writeFile(common::joinPath(folder, "com_mit.rtf"),
            rtfDocument({{{"An diesem Band haben mitgearbeitet:"}},
                         {{"Dr. Bernd Muster", true}, {", Pfarrer in Lindenhain"}},
                         {{"Sr. Franziska Lind", true}, {", Exerzitienbegleiterin"}},
                         {{"Emil Sander", true}, {", Kirchenmusiker"}},
                         {{""}},
                         {{"Redaktion: Verlag Zirbelhof"}}}));
  writeFile(common::joinPath(folder, "com_text.rtf"),
            rtfDocument({{{"Alle Texte dieses Bandes sind Originalbeitr\xC3\xA4ge."}},
                         {{""}},
                         {{"Rorategottesdienste:"}},
                         {{"-> Rorate im Kerzenschein", true}},
                         {{"-> Maria im Advent", true}},
                         {{"Bu\xC3\x9F"
                           "feier:"}},
                         {{"-> Umkehr zur Freude", true}},
                         {{"Au\xC3\x9F"
                           "erhalb der Abschnitte:"}},
                         {{"-> Hinweise zur Nutzung", true}}}));
}

}  // namespace testkit
