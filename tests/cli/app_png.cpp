// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's side of the front-end table, one form per process:
//   app_png CASE OUT.png
// writes the PNG the app saves for that form. A fresh process for every form,
// as the command line gets: Qt draws a caption above 64 px differently once
// text of certain other sizes (8 px, 30 px) was drawn in the same process.

#include "front_end_forms.h"

#include "generate/generate_action.h"
#include "render/png_bytes.h"

#include <QFile>
#include <QGuiApplication>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc != 3) return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (const kvikods::test::FormCase& form : kvikods::test::FORMS) {
        if (std::strcmp(form.name, argv[1]) != 0) continue;
        kvikods::FormState state;
        form.fillForm(state);
        const kvikods::GenerateOutcome outcome = kvikods::generateAction(state);
        if (!outcome.qrImage) return 1;
        const auto bytes = kvikods::pngBytes(*outcome.qrImage);
        QFile file(QString::fromLocal8Bit(argv[2]));
        if (!bytes || !file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size()) return 1;
        return 0;
    }
    return 2;
}
