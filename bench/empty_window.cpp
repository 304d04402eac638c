// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// The framework's floor for bench/startup: an empty Qt Widgets window of the
// same size as ours, with nothing of our own in it.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tukšs logs"));
    window.resize(1150, 600);
    window.show();
    return QApplication::exec();
}
