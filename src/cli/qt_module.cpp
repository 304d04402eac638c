// The Qt half of the command line: captions need fonts and a painter, and
// images need Qt's image formats, all of which need a QGuiApplication. Only a
// run that asks for a caption or reads an image loads this.

#include "qt_module.h"

#include "generate/finished_image.h"
#include "read/code_reading.h"
#include "read/image_bytes.h"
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

QGuiApplication* application = nullptr;
// An image's reason for not opening comes from Qt, in Latvian as in the window.
QTranslator* qtCatalogue = nullptr;

bool start()
{
    if (QCoreApplication::instance() != nullptr) return true;
    qInstallMessageHandler(dropMessage);
    // A command line never talks to a display; the offscreen platform has the
    // same fonts through fontconfig.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "kvikods-cli";
    static char* argv[] = {name, nullptr};
    application = new QGuiApplication(argc, argv);
    qtCatalogue = new QTranslator;
    if (qtCatalogue->load(QStringLiteral("qtbase_lv"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qtCatalogue);
    }
    return true;
}

void finish()
{
    delete qtCatalogue;
    qtCatalogue = nullptr;
    delete application;
    application = nullptr;
}

bool captionedPng(const kvikods::CodeResult& code, const std::string& caption, int fontSize, std::string& png)
{
    std::optional<std::string> bytes = kvikods::finishedPng(code, kvikods::CaptionRequest{caption, fontSize});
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

bool codesIn(std::variant<QByteArray, kvikods::ReadFailure> bytes, std::vector<kvikods::FoundCode>& codes,
             kvikods::ReadFailure& failure)
{
    if (auto* why = std::get_if<kvikods::ReadFailure>(&bytes)) {
        failure = std::move(*why);
        return false;
    }
    std::variant<std::vector<kvikods::FoundCode>, kvikods::ReadFailure> read;
    {
        const QuietStandardError quiet;
        read = kvikods::readCodesFromData(std::get<QByteArray>(bytes));
    }
    if (auto* why = std::get_if<kvikods::ReadFailure>(&read)) {
        failure = std::move(*why);
        return false;
    }
    codes = std::move(std::get<std::vector<kvikods::FoundCode>>(read));
    return true;
}

bool readCodes(const std::string& path, std::vector<kvikods::FoundCode>& codes, kvikods::ReadFailure& failure)
{
    return codesIn(kvikods::readImageFile(path), codes, failure);
}

bool readStandardInput(std::vector<kvikods::FoundCode>& codes, kvikods::ReadFailure& failure)
{
    return codesIn(kvikods::readImageStream(STDIN_FILENO), codes, failure);
}

const kvikods::cli::QtModule MODULE{kvikods::cli::QT_MODULE_ABI, sizeof(kvikods::CodeResult),
                                    kvikods::VERSION, start, finish, captionedPng, readCodes,
                                    readStandardInput};

} // namespace

extern "C" __attribute__((visibility("default"))) const kvikods::cli::QtModule* kvikods_cli_qt_module()
{
    return &MODULE;
}
