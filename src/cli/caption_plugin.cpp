// The Qt half of the command line: captions need fonts and a painter, which
// need a QGuiApplication. Only a run that asks for a caption loads this.

#include "caption_module.h"

#include "generate/finished_image.h"
#include "version/version.h"

#include <QGuiApplication>

namespace {

// The program speaks only through its own messages; Qt's notes (a missing
// runtime folder, say) would be noise on standard error.
void dropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

QGuiApplication* application = nullptr;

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
    return true;
}

void finish()
{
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

const kvikods::cli::CaptionModule MODULE{kvikods::cli::CAPTION_MODULE_ABI, sizeof(kvikods::CodeResult),
                                         kvikods::VERSION, start, finish, captionedPng};

} // namespace

extern "C" __attribute__((visibility("default"))) const kvikods::cli::CaptionModule* kvikods_cli_caption_module()
{
    return &MODULE;
}
