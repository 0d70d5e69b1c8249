#include "textlib/corvana_txt.h"

#include "textlib/library_state.h"

// The library is called from the program's one thread; its state lives here
// from loading to unloading. No call may end in an exception: a failure that
// the state cannot absorb gives what an empty answer gives.

namespace {

textlib::LibraryState& state() {
  static textlib::LibraryState instance;
  return instance;
}

}  // namespace

extern "C" {

int32_t SetAppPath(const char* folder) {
  try {
    state().setAppPath(folder);
  } catch (...) {
  }
  return 0;
}

int32_t ReadSetting(void) {
  try {
    state().readSetting();
  } catch (...) {
  }
  return 0;
}

int32_t SetMPath(const char* folder) {
  try {
    state().setMPath(folder);
  } catch (...) {
  }
  return 0;
}

const char* GetText(int32_t article, int32_t moduleRow) {
  try {
    return state().getText(article, moduleRow);
  } catch (...) {
    return "";
  }
}

int32_t PicReturn(void) { return state().picReturn(); }

int32_t GetPicPos(int32_t slot) { return state().getPicPos(slot); }

const char* GetPicList(void) { return state().getPicList(); }

}  // extern "C"
