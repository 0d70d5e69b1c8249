// corvana_demo <folder>: writes the demo program folder.
#include <cstdio>
#include <exception>

#include "testkit/demo_content.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "Aufruf: corvana_demo <Programmordner>\n");
    return 2;
  }
  try {
    testkit::writeDemoProgramFolder(argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "corvana_demo: %s\n", e.what());
    return 1;
  }
  return 0;
}
