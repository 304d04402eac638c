// The Qt half of the command line: captions need fonts and a painter, which
// need a QGuiApplication. Only a run that asks for a caption loads this.

#include "caption_module.h"

#include "generate/generate_action.h"
#include "render/png_bytes.h"

#include <QGuiApplication>

namespace {

// The program speaks only through its own messages; Qt's notes (a missing
// runtime folder, say) would be noise on standard error.
void dropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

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
    // Kept for the rest of the process: workers draw until exit.
    new QGuiApplication(argc, argv);
    return true;
}

bool captionedPng(const kvikods::FormState& form, std::string& png, std::string& message)
{
    kvikods::GenerateOutcome outcome = kvikods::generateAction(form);
    if (outcome.errorText) {
        message = *outcome.errorText;
        return false;
    }
    const std::optional<QByteArray> bytes = kvikods::pngBytes(*outcome.qrImage);
    if (!bytes) {
        message = "Neizdevās izveidot QR.";
        return false;
    }
    png.assign(bytes->constData(), static_cast<std::size_t>(bytes->size()));
    return true;
}

const kvikods::cli::CaptionModule MODULE{kvikods::cli::CAPTION_MODULE_ABI, sizeof(kvikods::FormState), start,
                                         captionedPng};

} // namespace

extern "C" __attribute__((visibility("default"))) const kvikods::cli::CaptionModule* kvikods_cli_caption_module()
{
    return &MODULE;
}
