// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// Printing in a program with no print module beside it: both print actions
// show the print failure alert naming the module file looked for, and the
// program goes on.

#include "platform/qt_desktop_services.h"
#include "when_modal_opens.h"

#include <QMessageBox>
#include <gtest/gtest.h>

namespace kvikods {
namespace {

struct AlertSeen {
    QString title;
    QString message;
};

struct PrintAction {
    const char* name;
    std::function<void(QtDesktopServices&)> run;
};

TEST(MissingPrintModule, EachPrintActionAlertsNamingTheModuleFile)
{
    int answers = 0;
    std::optional<PrinterChoice> chosen = PrinterChoice{QStringLiteral("iepriekšējais"), 1};
    QImage image(24, 24, QImage::Format_RGB32);
    image.fill(Qt::black);
    const PrintAction actions[] = {
        {"print the code", [&image](QtDesktopServices& desktop) { desktop.printImage(image); }},
        {"choose a printer for the sheets",
         [&](QtDesktopServices& desktop) {
             desktop.choosePrinter([&](std::optional<PrinterChoice> printer) {
                 ++answers;
                 chosen = printer;
             });
         }},
    };
    for (const PrintAction& action : actions) {
        SCOPED_TRACE(action.name);
        QtDesktopServices desktop;
        std::optional<AlertSeen> seen;
        test::whenModalOpens([&seen](QWidget* modal) {
            if (auto* alert = qobject_cast<QMessageBox*>(modal)) seen = AlertSeen{alert->text(), alert->informativeText()};
        });
        action.run(desktop);
        ASSERT_TRUE(seen.has_value()) << "no alert";
        EXPECT_EQ(seen->title, QString::fromUtf8("Neizdevās nodrukāt"));
        const std::string message = seen->message.toStdString();
        EXPECT_EQ(message.rfind("Drukāšanas modulis „kvikods-print.so” nav atrasts (meklēts: /", 0), 0U) << message;
        EXPECT_TRUE(message.ends_with(", " KVIKODS_TEST_FOLDER "/kvikods-print.so); programma nav pilnīgi uzstādīta"))
            << message;
    }
    // The sheets' printing is told there is no printer, once.
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(chosen.has_value());
}

} // namespace
} // namespace kvikods
