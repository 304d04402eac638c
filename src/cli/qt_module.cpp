// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// The Qt half of the command line: captions need fonts and a painter, and so
// does SVG, all of which need a QGuiApplication; other images need only Qt's
// image formats. Only a run that asks for a caption, or reads an image that
// is neither PNG nor JPEG, loads this.

#include "qt_module.h"
#include "qt_module_sheet.h"

#include "generate/finished_image.h"
#include "read/code_reading.h"
#include "read/image_loading.h"
#include "version/version.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The program speaks only through its own messages; Qt's notes (a missing
// runtime folder, say) would be noise on standard error.
void dropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

QCoreApplication* application = nullptr;
// An image's reason for not opening comes from Qt, in Latvian as in the window.
QTranslator* qtCatalogue = nullptr;

void finish()
{
    delete qtCatalogue;
    qtCatalogue = nullptr;
    delete application;
    application = nullptr;
}

bool startApplication(bool gui)
{
    static int argc = 1;
    static char name[] = "kvikods-cli";
    static char* argv[] = {name, nullptr};
    qInstallMessageHandler(dropMessage);
    if (gui) {
        // A command line never talks to a display; the offscreen platform has
        // the same fonts through fontconfig.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = new QGuiApplication(argc, argv);
    } else {
        application = new QCoreApplication(argc, argv);
    }
    qtCatalogue = new QTranslator;
    if (qtCatalogue->load(QStringLiteral("qtbase_lv"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qtCatalogue);
    }
    return true;
}

bool hasGui() { return qobject_cast<QGuiApplication*>(application) != nullptr; }

bool start()
{
    if (hasGui()) return true;
    if (application == nullptr && QCoreApplication::instance() != nullptr) return true; // the host's own
    // Only a run that began by reading has a core application here; nothing
    // of it is in use between two reads.
    finish();
    return startApplication(true);
}

// The platform plugin and the fonts are most of a start-up; PNG and JPEG need
// neither.
bool startReading()
{
    if (QCoreApplication::instance() != nullptr) return true;
    return startApplication(false);
}

bool captionedPng(const kvikods::CodeResult& code, const kvikods::FormState& form, std::string& png)
{
    std::optional<kvikods::CaptionRequest> caption = kvikods::captionRequest(form);
    if (!caption) return false;
    std::optional<std::string> bytes = kvikods::finishedPng(code, caption);
    if (!bytes) return false;
    png = std::move(*bytes);
    return true;
}

// libpng reports a damaged file on standard error itself, in English, past
// Qt's message handler; the program's own message follows instead. Reading
// runs on the main thread alone, so nothing else is silenced meanwhile.
class QuietStandardError {
public:
    QuietStandardError()
    {
        std::fflush(stderr);
        const int nothing = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nothing < 0) return;
        saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (saved_ >= 0 && ::dup2(nothing, STDERR_FILENO) < 0) {
            ::close(saved_);
            saved_ = -1;
        }
        ::close(nothing);
    }
    ~QuietStandardError()
    {
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_ = -1;
};

bool readCodes(const std::string& held, std::vector<kvikods::FoundCode>& codes, kvikods::ReadFailure& failure)
{
    // Decoding copies the pixels out, so the bytes need not be copied in.
    const QByteArray bytes = QByteArray::fromRawData(held.data(), static_cast<qsizetype>(held.size()));
    // An SVG may hold text, and Qt's fonts need the GUI application.
    if (kvikods::isVectorImage(bytes) && !start()) {
        failure = {kvikods::ReadFailure::Kind::notAnImage, {}};
        return false;
    }
    std::variant<std::vector<kvikods::FoundCode>, kvikods::ReadFailure> read;
    {
        const QuietStandardError quiet;
        read = kvikods::readCodesFromData(bytes);
    }
    if (auto* why = std::get_if<kvikods::ReadFailure>(&read)) {
        failure = std::move(*why);
        return false;
    }
    codes = std::move(std::get<std::vector<kvikods::FoundCode>>(read));
    return true;
}

const kvikods::cli::QtModule MODULE{kvikods::cli::QT_MODULE_ABI, sizeof(kvikods::CodeResult),
                                    kvikods::VERSION, start, startReading, finish, captionedPng,
                                    readCodes,
                                    kvikods::cli::module::labelListing,
                                    kvikods::cli::module::openSheet,
                                    kvikods::cli::module::addToSheet,
                                    kvikods::cli::module::finishSheet,
                                    kvikods::cli::module::dropSheet};

} // namespace

extern "C" __attribute__((visibility("default"))) const kvikods::cli::QtModule* kvikods_cli_qt_module()
{
    return &MODULE;
}
