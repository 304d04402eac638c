// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's print module, from a folder that holds it and some files that
// are not it: this build's module is taken and opens Qt's print dialogs; any
// other file of that name is an installation fault named in Latvian.

#include "platform/print_module_loader.h"
#include "platform/qt_desktop_services.h"
#include "when_modal_opens.h"

#include <QPrintDialog>
#include <gtest/gtest.h>

#include <string>

namespace kvikods {
namespace {

const std::string FOLDER = KVIKODS_TEST_FOLDER;

struct ModuleCase {
    const char* name;
    const char* file; // beside this program
    std::string reason; // of the fault, whole or its start; empty: the module is taken
    bool wholeReason = true;
};

void PrintTo(const ModuleCase& c, std::ostream* os) { *os << c.name; }

class PrintModuleFile : public testing::TestWithParam<ModuleCase> {};

TEST_P(PrintModuleFile, IsTakenOnlyWhenOfThisBuild)
{
    const ModuleCase& c = GetParam();
    const auto module = openPrintModule("../lib/kvikods/nav-tāda.so", c.file);
    if (c.reason.empty()) {
        ASSERT_TRUE(std::holds_alternative<const PrintModule*>(module)) << std::get<std::string>(module);
        const PrintModule* found = std::get<const PrintModule*>(module);
        EXPECT_NE(found->printImage, nullptr);
        EXPECT_NE(found->choosePrinter, nullptr);
        return;
    }
    ASSERT_TRUE(std::holds_alternative<std::string>(module));
    const std::string& why = std::get<std::string>(module);
    if (c.wholeReason) {
        EXPECT_EQ(why, c.reason);
    } else {
        EXPECT_EQ(why.rfind(c.reason, 0), 0U) << why;
    }
}

const ModuleCase MODULE_CASES[] = {
    {"thisBuild", "kvikods-print.so", ""},
    {"missing", "nav-moduļa.so",
     "Drukāšanas modulis „nav-moduļa.so” nav atrasts (meklēts: " + FOLDER + "/../lib/kvikods/nav-tāda.so, " + FOLDER +
         "/nav-moduļa.so); programma nav pilnīgi uzstādīta"},
    {"notALibrary", "teksts.so", "Drukāšanas moduli „" + FOLDER + "/teksts.so” nevar ielādēt: ", false},
    // The code reader: a module of ours, with no print entry.
    {"anotherModule", "kvikods-read.so",
     "Drukāšanas modulis „" + FOLDER + "/kvikods-read.so” nav no šīs programmas versijas"},
    {"anotherVersion", "cita-versija.so",
     "Drukāšanas modulis „" + FOLDER + "/cita-versija.so” nav no šīs programmas versijas"},
};

INSTANTIATE_TEST_SUITE_P(Files, PrintModuleFile, testing::ValuesIn(MODULE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// The window's own search finds the module beside it, as in the build tree.
TEST(PrintModule, TheWindowsSearchFindsItBesideTheProgram)
{
    const auto module = printModule();
    ASSERT_TRUE(std::holds_alternative<const PrintModule*>(module)) << std::get<std::string>(module);
    EXPECT_EQ(std::get<const PrintModule*>(printModule()), std::get<const PrintModule*>(module));
}

// What the user meets: Qt's print dialog, the same as before the module;
// the sheets' one without printing to a file or a page range.
TEST(PrintModule, PrintActionsOpenQtsPrintDialog)
{
    QtDesktopServices desktop;
    struct Seen {
        bool printDialog = false;
        bool toFile = false;
        bool pageRange = false;
    };
    const auto look = [](Seen& seen) {
        return [&seen](QWidget* modal) {
            auto* dialog = qobject_cast<QPrintDialog*>(modal);
            seen.printDialog = dialog != nullptr;
            if (dialog == nullptr) return;
            seen.toFile = dialog->testOption(QAbstractPrintDialog::PrintToFile);
            seen.pageRange = dialog->testOption(QAbstractPrintDialog::PrintPageRange);
        };
    };

    Seen forImage;
    test::whenModalOpens(look(forImage));
    QImage image(24, 24, QImage::Format_RGB32);
    image.fill(Qt::black);
    desktop.printImage(image);
    EXPECT_TRUE(forImage.printDialog);
    EXPECT_TRUE(forImage.toFile);

    Seen forSheets;
    test::whenModalOpens(look(forSheets));
    int answers = 0;
    std::optional<PrinterChoice> chosen = PrinterChoice{QStringLiteral("iepriekšējais"), 1};
    desktop.choosePrinter([&](std::optional<PrinterChoice> printer) {
        ++answers;
        chosen = printer;
    });
    EXPECT_TRUE(forSheets.printDialog);
    EXPECT_FALSE(forSheets.toFile);
    EXPECT_FALSE(forSheets.pageRange);
    // Closed without printing: no printer, told once.
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(chosen.has_value());
}

} // namespace
} // namespace kvikods
