/*
 * Runs the desktop program; `app` is declared after `application`, so it is destroyed while Qt
 * still exists.
 */
#include "app/kvikods_app.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    kvikods::KvikodsApp app;
    app.start();
    return QApplication::exec();
}
