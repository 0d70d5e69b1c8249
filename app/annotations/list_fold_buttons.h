#pragma once

class QHBoxLayout;
class QTreeWidget;
class QWidget;

namespace annotations {

// The row under a manager's list that starts with the two tool buttons
// folding all entries in ("ClearList") and out ("SelectList"); the keyboard
// stays in the list. The caller adds its own buttons to the row.
QHBoxLayout* listFoldButtons(QWidget* owner, QTreeWidget* list);

}  // namespace annotations
