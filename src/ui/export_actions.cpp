// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export_actions.h"

#include "compose/suggested_filename.h"
#include "platform/file_writing.h"
#include "code/module_matrix.h"
#include "render/png_bytes.h"
#include "code/svg_writer.h"

#include <QPointer>
#include <QUrl>

namespace kvikods {

namespace {

// Carries out the save, copy, print, preview and drag commands, reaching the desktop through
// DesktopServices. Both saves prepare their bytes first and hand them to saveLater(), which asks
// for a place and writes the file. The SVG is not traced from the image but encoded again from the
// payload and level. Preview and drag first write the image to a temporary PNG file.
const QString PNG_FILTER = QStringLiteral("PNG attēls (*.png)");
const QString SVG_FILTER = QStringLiteral("SVG attēls (*.svg)");

} // namespace

ExportActions::ExportActions(DesktopServices& desktop, QObject* parent) : QObject(parent), desktop_(desktop) {}

// The bytes travel by value through both lambdas, so the file gets the code as it was when the
// command ran, even if the form changes while the dialog is open.
void ExportActions::saveLater(const SaveRequest& request, QByteArray bytes, QString failureTitle)
{
    // The queued call lets the triggering handler return before the dialog opens. With `this` as
    // its context, Qt drops the call if the object is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this, request, bytes = std::move(bytes), failureTitle = std::move(failureTitle)] {
            // The answer may come after this object is gone, so the callback holds a guarded
            // pointer and checks it before using desktop_. An empty path ends the save without a
            // message.
            QPointer<ExportActions> self(this);
            desktop_.chooseSaveLocation(request, [self, bytes, failureTitle](std::optional<QString> path) {
                if (!self || !path) {
                    return;
                }
                // A returned value means failure; a successful write says nothing.
                if (auto failure = writeFileAtomically(*path, bytes)) {
                    self->desktop_.showAlert(failureTitle, failure->systemMessage);
                }
            });
        },
        Qt::QueuedConnection);
}

void ExportActions::savePNG(const QImage& image, const std::string& suggestedName)
{
    std::optional<QByteArray> bytes = pngBytes(image);
    // Without PNG bytes the command ends before any dialog is queued.
    if (!bytes) {
        return;
    }
    saveLater({QString::fromStdString(suggestedName), PNG_FILTER, QStringLiteral("png")}, std::move(*bytes),
              QStringLiteral("Neizdevās saglabāt"));
}

void ExportActions::exportSVG(const std::string& lastPayload, Correction level, const std::string& suggestedPngName,
                              int quietZoneModules)
{
    if (lastPayload.empty()) {
        return;
    }
    // Encoding again gives the modules themselves, which makeSVG() needs along with the quiet zone
    // counted in modules.
    const std::optional<ModuleMatrix> matrix = qrModuleMatrix(lastPayload, level);
    if (!matrix) {
        desktop_.showAlert(QStringLiteral("Neizdevās ģenerēt SVG"), QStringLiteral("QR modulis netika korekti izveidots."));
        return;
    }
    saveSVG(makeSVG(*matrix, quietZoneModules), svgFilenameFrom(suggestedPngName));
}

void ExportActions::saveSVG(const std::string& svg, const std::string& suggestedName)
{
    saveLater({QString::fromStdString(suggestedName), SVG_FILTER, QStringLiteral("svg")},
              QByteArray::fromStdString(svg), QStringLiteral("Neizdevās saglabāt SVG"));
}

void ExportActions::copyToClipboard(const QImage& image)
{
    desktop_.copyImage(image);
}

void ExportActions::copyPayload(const std::string& payload)
{
    desktop_.copyText(QString::fromStdString(payload));
}

void ExportActions::printImage(const QImage& image)
{
    desktop_.printImage(image);
}

void ExportActions::openInPreview(const QImage& image)
{
    const std::optional<QByteArray> bytes = pngBytes(image);
    if (!bytes) {
        return;
    }
    // The image is opened by path, so it has to be on disk first; without a path nothing is
    // opened.
    if (const std::optional<QString> path = writePrivateTempFile(QStringLiteral("qr_preview.png"), *bytes)) {
        desktop_.openFile(*path);
    }
}

// The result is never null: if encoding or writing the file fails, it is an empty QMimeData.
std::unique_ptr<QMimeData> ExportActions::dragData(const QImage& image)
{
    auto data = std::make_unique<QMimeData>();
    const std::optional<QByteArray> bytes = pngBytes(image);
    if (!bytes) {
        return data;
    }
    if (const std::optional<QString> path = writePrivateTempFile(QStringLiteral("qr_drag.png"), *bytes)) {
        // A target that takes files uses the URL, and one that takes pictures uses the image data.
        // Both are set only once the file is written.
        data->setUrls({QUrl::fromLocalFile(*path)});
        data->setImageData(image);
    }
    return data;
}

void ExportActions::startDrag(QWidget* source, const QImage& image)
{
    desktop_.startDrag(source, dragData(image), image);
}

} // namespace kvikods
