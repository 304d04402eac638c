/*
 * Reduces the executable's full path to its last component, extension included.
 */
#include "process_name.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace kvikods {

QString processName() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName(); }

} // namespace kvikods
