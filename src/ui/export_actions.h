// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the export and sharing controls do with the current image and the last
// payload. Everything that reaches the desktop goes through DesktopServices.

#include "compose/kinds.h"
#include "platform/desktop_services.h"

#include <QObject>
#include <memory>
#include <string>

namespace kvikods {

class ExportActions : public QObject {
    Q_OBJECT
public:
    explicit ExportActions(DesktopServices& desktop, QObject* parent = nullptr);

    // The PNG bytes are made now; the dialog opens on a later turn of the event loop.
    void savePNG(const QImage& image, const std::string& suggestedName);
    // Encodes `lastPayload` again at `level`; nothing happens when it is empty.
    void exportSVG(const std::string& lastPayload, Correction level, const std::string& suggestedPngName,
                   int quietZoneModules);
    void saveSVG(const std::string& svg, const std::string& suggestedName);

    void copyToClipboard(const QImage& image);
    void copyPayload(const std::string& payload);
    void printImage(const QImage& image);
    // Writes "qr_preview.png" privately and opens it; opens nothing if the write fails.
    void openInPreview(const QImage& image);
    // A file URL of a freshly written "qr_drag.png" plus the image itself;
    // empty when the file cannot be written, so a drag never carries an old code.
    std::unique_ptr<QMimeData> dragData(const QImage& image);
    void startDrag(QWidget* source, const QImage& image);

private:
    void saveLater(const SaveRequest& request, QByteArray bytes, QString failureTitle);

    DesktopServices& desktop_;
};

} // namespace kvikods
