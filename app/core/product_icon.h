#pragma once

class QIcon;

namespace core {

// The program's own icon: an open book with a cross on a deep-blue ground,
// drawn at the sizes window frames and task bars ask for. The main window
// carries it, and every child window and dialog takes it from there.
QIcon productIcon();

}  // namespace core
