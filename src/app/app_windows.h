#pragma once
// "Slēpt" and "Rādīt visus" for a desktop without application hiding: the
// application's windows are minimised, and the minimised ones come back.
// Menus, tooltips and closed windows are left alone.

namespace kvikods {

void minimiseAppWindows();
void restoreAppWindows();

} // namespace kvikods
