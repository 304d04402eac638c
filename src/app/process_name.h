#pragma once

#include <QString>

namespace kvikods {

// The file name of the running executable, which titles the application menu.
QString processName();

} // namespace kvikods
