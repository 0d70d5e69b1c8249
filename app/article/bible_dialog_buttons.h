#pragma once

class QBoxLayout;
class QDialog;
class QPushButton;

namespace article {

// The button row both reference dialogs end with: "Bibelstelle aufschlagen
// ..." (the default button) and "Schließen", right-aligned.
struct BibleDialogButtons {
  QPushButton* open = nullptr;
  QPushButton* close = nullptr;
};
BibleDialogButtons AddBibleDialogButtons(QDialog& dialog, QBoxLayout& layout);

}  // namespace article
