#pragma once

#include <QString>

namespace kvikods {

// The file name of the running executable, which Qt takes as the application name.
QString processName();

} // namespace kvikods
