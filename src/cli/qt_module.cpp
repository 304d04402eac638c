// The Qt half of the command line: captions need fonts and a painter, and
// images need Qt's image formats, all of which need a QGuiApplication. Only a
// run that asks for a caption or reads an image loads this.

#include "qt_module.h"

#include "generate/finished_image.h"
#include "read/code_reading.h"
#include "version/version.h"

#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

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

bool captionedPng(const kvikods::CodeResult& code, const kvikods::FormState& form, std::string& png)
{
    std::optional<kvikods::CaptionRequest> caption = kvikods::captionRequest(form);
    if (!caption) return false;
    std::optional<std::string> bytes = kvikods::finishedPng(code, caption);
    if (!bytes) return false;
    png = std::move(*bytes);
    return true;
}

bool readCodes(const std::string& path, std::vector<kvikods::FoundCode>& codes, kvikods::ReadFailure& failure)
{
    auto read = kvikods::readCodesFromFile(QFile::decodeName(QByteArray::fromStdString(path)));
    if (auto* why = std::get_if<kvikods::ReadFailure>(&read)) {
        failure = std::move(*why);
        return false;
    }
    codes = std::move(std::get<std::vector<kvikods::FoundCode>>(read));
    return true;
}

const kvikods::cli::QtModule MODULE{kvikods::cli::QT_MODULE_ABI, sizeof(kvikods::CodeResult),
                                    kvikods::VERSION, start, finish, captionedPng, readCodes};

} // namespace

extern "C" __attribute__((visibility("default"))) const kvikods::cli::QtModule* kvikods_cli_qt_module()
{
    return &MODULE;
}
