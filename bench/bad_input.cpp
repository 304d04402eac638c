// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// Time and peak memory of hostile input through the real window: the input
// is entered the way a user would (clipboard paste, typing, clicks) and then
// "Ģenerēt QR" is pressed. Each case runs in a fresh child process, so one
// case's peak cannot hide in another's.
//
//   bench_bad_input            every case, one table
//   bench_bad_input CASE       one case, one row (what the table runs)

#include "silent_desktop.h"
#include "ui/content_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace kvikods;

// Caption cases must stay under this much resident memory.
constexpr long CAPTION_LIMIT_KB = 256L * 1024;

// One action on one widget. The target is compared with Qt object names by find(), and the pointer
// is kept as it is, so it must point to text that outlives the step; the callers pass string
// literals.
struct Step {
    enum Kind { click, type, paste, key } kind;
    const char* target;
    QString text;
};

// These helpers fill Step by position, so they depend on its field order: kind, target, text.
Step clickOn(const char* button) { return {Step::click, button, {}}; }
Step typeInto(const char* field, const QString& text) { return {Step::type, field, text}; }
Step pasteInto(const char* field, const QString& text) { return {Step::paste, field, text}; }
Step keyIn(const char* field) { return {Step::key, field, QStringLiteral("a")}; }

// The split between setup and entered decides what a row measures: setup runs before the clock
// starts and its memory is already in the baseline, while entered falls inside both the timing and
// the growth from base to peak.
struct BenchCase {
    // Also the child's command-line argument. main() runs the first entry whose name matches, so
    // names must be unique.
    const char* name;
    std::vector<Step> setup;   // not timed
    std::vector<Step> entered; // timed: the input itself
    bool generate;             // timed: then a press of the generate button
    // When true, a peak at or over the limit makes the child exit with 1; otherwise the peak is
    // only printed.
    bool caption;              // held to the caption memory limit
};

// Repeats a Latvian line until the UTF-8 form just passes 1 MiB. The line is 83 bytes, 84 with a
// one-byte separator; 1048576 / 84 gives 12483, and one more repeat makes 12484 * 84 = 1048656
// bytes, less one for the separator chopped off the end.
QString megabyte(QChar separator)
{
    const QString line = QStringLiteral("Rinda ar garumzīmēm āčēģīķļņšūž un 😀 emocijzīmi, cipari 0123456789");
    const auto lineBytes = line.toUtf8().size() + 1;
    QString text = QString(line + separator).repeated(static_cast<int>((1 << 20) / lineBytes) + 1);
    text.chop(1);
    return text;
}

QString fromBytes(const std::string& bytes)
{
    // The explicit length keeps NUL bytes in the string; a bare char pointer would be read only up
    // to the first one.
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Several lengths are cut to an exact size: ten characters * 3277 = 32770, trimmed to 32767, and
// nine letters plus 32758 line breaks also give 32767. Texts with NUL bytes use the s suffix,
// because a plain literal would lose what follows the first NUL on its way into std::string.
std::vector<BenchCase> cases()
{
    using namespace std::string_literals;
    // One visible symbol built from seven code points: four people and three zero-width joiners.
    // Typing it therefore takes seven key presses.
    const QString family = QStringLiteral("👨‍👩‍👧‍👦");
    const QString technologist = QStringLiteral("👩🏽‍💻");
    const QString commas(10000, QLatin1Char(','));
    return {
        {"MegabyteOfText", {clickOn("kindButton_text")}, {pasteInto("plainTextEdit", megabyte(QLatin1Char('\n')))},
         true, false},
        {"MegabyteInOneLine", {clickOn("kindButton_text")}, {pasteInto("plainTextEdit", megabyte(QLatin1Char(' ')))},
         true, false},
        // One key press in a one-paragraph megabyte: the cost of typing there.
        {"KeyAfterMegabyteInOneLine",
         {clickOn("kindButton_text"), pasteInto("plainTextEdit", megabyte(QLatin1Char(' ')))},
         {keyIn("plainTextEdit")},
         false,
         false},
        {"LongestNetworkName", {}, {pasteInto("ssidField", QStringLiteral("Kafejnīca-").repeated(3277).left(32767))},
         true, false},
        {"OnlyCombiningMarks",
         {clickOn("kindButton_text"), clickOn("showLabelCheckBox")},
         {typeInto("plainTextEdit", QStringLiteral("\u0301\u0308\u0327\u0304\u030C\u0323\u0306\u030A\u0328\u0303"))},
         true,
         true},
        {"ZwjEmojiSequences",
         {clickOn("kindButton_text"), clickOn("showLabelCheckBox")},
         {typeInto("plainTextEdit", QString(family + technologist).repeated(20) + family)},
         true,
         true},
        {"RightToLeftWithMarks",
         {clickOn("kindButton_text"), clickOn("showLabelCheckBox")},
         {typeInto("plainTextEdit", QStringLiteral("\u200Fשלום, pasaule!\u200E \u202Bمرحبا\u202C"))},
         true,
         true},
        {"OnlyDirectionMarks",
         {clickOn("kindButton_text")},
         {typeInto("plainTextEdit", QStringLiteral("\u200F\u200E\u200F"))},
         true,
         false},
        {"NulInsideText", {clickOn("kindButton_text")}, {pasteInto("plainTextEdit", fromBytes("  \0a\0b\0 \n"s))},
         true, false},
        {"OnlyNuls", {clickOn("kindButton_text")}, {pasteInto("plainTextEdit", fromBytes("\0\0\0"s))}, true, false},
        {"NulInNetworkName", {clickOn("showLabelCheckBox")}, {pasteInto("ssidField", fromBytes("\0Tīkls\0"s))}, true,
         true},
        {"FontSizeOf200Digits",
         {typeInto("ssidField", QStringLiteral("Kafejnīca")), clickOn("showLabelCheckBox")},
         {pasteInto("labelFontSizeField", QLatin1Char('1') + QString(199, QLatin1Char('0')))},
         true,
         true},
        {"TenThousandCommas",
         {clickOn("kindButton_geo")},
         {pasteInto("latitudeField", commas), pasteInto("longitudeField", commas)},
         true,
         false},
        {"FortyLineBreakCaption",
         {clickOn("kindButton_text"), clickOn("showLabelCheckBox"),
          pasteInto("labelFontSizeField", QStringLiteral("96"))},
         {pasteInto("plainTextEdit", QString(40, QLatin1Char('\n')) + QStringLiteral("Sveiki"))},
         true,
         true},
        {"HundredThousandCharacterOverride",
         {typeInto("ssidField", QStringLiteral("Kafejnīca")), clickOn("showLabelCheckBox")},
         {pasteInto("labelTextOverrideField", QStringLiteral("Mans tīkls ").repeated(9091).left(100000))},
         true,
         true},
        {"NetworkNameWithTrailingLineBreaks",
         {clickOn("showLabelCheckBox"), pasteInto("labelFontSizeField", QStringLiteral("96"))},
         {pasteInto("ssidField", QStringLiteral("Kafejnīca") + QString(32758, QLatin1Char('\n')))},
         true,
         true},
        {"OverrideOf5001Lines",
         {typeInto("ssidField", QStringLiteral("Kafejnīca")), clickOn("showLabelCheckBox"),
          pasteInto("labelFontSizeField", QStringLiteral("96"))},
         {pasteInto("labelTextOverrideField", QStringLiteral("Rinda\n").repeated(5000) + QStringLiteral("Beigas"))},
         true,
         true},
    };
}

// A wrong name ends the process with status 2, so a renamed widget shows up as a failed case and
// not as a fast one.
QWidget* find(const ContentView& view, const char* name)
{
    QWidget* widget = view.findChild<QWidget*>(QString::fromLatin1(name));
    if (widget == nullptr) {
        std::fprintf(stderr, "no widget named %s\n", name);
        std::exit(2);
    }
    return widget;
}

void run(const ContentView& view, const Step& step)
{
    QWidget* target = find(view, step.target);
    switch (step.kind) {
    case Step::click: QTest::mouseClick(target, Qt::LeftButton); break;
    case Step::type:
        // Going by code point keeps a surrogate pair in one event: an emoji of two UTF-16 units
        // arrives as one press, not as two broken halves.
        for (char32_t codePoint : step.text.toUcs4()) {
            // The characters have no key code of their own, so the event carries them as its text.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&codePoint, 1));
            QApplication::sendEvent(target, &press);
        }
        break;
    case Step::paste:
        QApplication::clipboard()->setText(step.text);
        // Selecting everything first makes the paste replace what the field held. A font size of
        // 96 would otherwise be joined to the old digits.
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        break;
    // Nothing is selected here, so the letter is added to the existing text and the cost is that
    // of editing a long paragraph.
    case Step::key: QTest::keyClick(target, Qt::Key_A); break;
    }
}

// The peak resident set of this process so far, in kB.
long peakResidentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        if (line.rfind("VmHWM:", 0) == 0) {
            // Skips the six characters of "VmHWM:"; strtol then passes over the blanks and stops
            // at the unit, so "VmHWM:  123456 kB" gives 123456.
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

int runCase(const BenchCase& c, int argc, char** argv)
{
    // The platform is chosen while QApplication is constructed, so this must come before it. A
    // value already set by the caller wins.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Qt wants a private runtime folder; a fresh one keeps the output to the row.
    QTemporaryDir runtime;
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }
    QApplication app(argc, argv);
    SilentDesktop desktop;
    ContentView view(desktop);
    view.resize(1150, 620);
    view.show();
    QApplication::processEvents();
    for (const Step& step : c.setup) {
        run(view, step);
    }
    // Handles the events left over from setup, so that they are not charged to the timed input.
    QApplication::processEvents();
    // A high-water mark, not current use: it includes start-up and whatever setup needed, even if
    // that was freed since.
    const long baseline = peakResidentKb();

    const auto start = std::chrono::steady_clock::now();
    for (const Step& step : c.entered) {
        run(view, step);
    }
    const double enterMs = millisecondsSince(start);
    const auto pressed = std::chrono::steady_clock::now();
    if (c.generate) {
        QTest::mouseClick(find(view, "generateButton"), Qt::LeftButton);
    }
    const double generateMs = c.generate ? millisecondsSince(pressed) : 0.0;
    // The window paints its new state before the user sees the outcome.
    QApplication::processEvents();
    // Also covers the event processing above, so it can exceed the sum of the two earlier times.
    const double totalMs = millisecondsSince(start);
    const long peak = peakResidentKb();

    std::string outcome;
    // An error text is reported ahead of a picture, so a row with a size means that no error was
    // showing.
    if (!c.generate) {
        outcome = "-";
    } else if (view.formState().errorText) {
        outcome = *view.formState().errorText;
    } else if (view.qrImage()) {
        outcome = "image " + std::to_string(view.qrImage()->width()) + "x" + std::to_string(view.qrImage()->height());
    } else {
        outcome = "nothing";
    }
    // The limit is 256 * 1024 = 262144 kB, and a peak of exactly that much counts as over, in step
    // with the exit status below.
    const char* limit = !c.caption ? "" : peak < CAPTION_LIMIT_KB ? "  (< 256 MB)" : "  (OVER 256 MB)";
    std::printf("%-34s %9.1f %9.1f %9.1f %9.1f %9.1f  %s%s\n", c.name, enterMs, generateMs, totalMs,
                static_cast<double>(baseline) / 1024.0, static_cast<double>(peak) / 1024.0, outcome.c_str(),
                limit);
    // Written out before the window and application are destroyed, so a crash during teardown
    // cannot lose the row.
    std::fflush(stdout);
    return c.caption && peak >= CAPTION_LIMIT_KB ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<BenchCase> all = cases();
    if (argc > 1) {
        for (const BenchCase& c : all) {
            if (std::strcmp(c.name, argv[1]) == 0) {
                return runCase(c, argc, argv);
            }
        }
        std::fprintf(stderr, "unknown case %s\n", argv[1]);
        return 2;
    }

    std::printf("%-34s %9s %9s %9s %9s %9s  %s\n", "case", "enter ms", "gen ms", "total ms", "base MB", "peak MB",
                "outcome");
    // The children write to the same stdout through buffers of their own; without this flush the
    // heading could come out after their rows when the output is a pipe or file.
    std::fflush(stdout);
    int failures = 0;
    for (const BenchCase& c : all) {
        const pid_t child = fork();
        if (child == 0) {
            char* childArgv[] = {argv[0], const_cast<char*>(c.name), nullptr};
            // Starts this same program again with the case name as its argument, which leads to
            // the single-case branch above. Fork alone would hand the child the parent's memory.
            execv("/proc/self/exe", childArgv);
            // Reached only when execv fails. _exit leaves the inherited stdio buffers and exit
            // handlers alone, and 127 is counted as a failure below.
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // Catches death by a signal as well as a nonzero exit. The raw wait status is printed, so
        // on Linux an exit code of 1 appears as 256.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::printf("%-34s failed (status %d)\n", c.name, status);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
