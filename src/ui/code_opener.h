// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Opening a code from an image: the open dialog, the clipboard or a drop.
// The image is read off the main thread; only the newest read reports, and
// nothing reports once the opener is gone. A found code goes to `found`, no
// code to the error line through `nothingFound`; a file that cannot be opened,
// is not an image or is too large gets the alert.

#include "image_source.h"
#include "platform/desktop_services.h"
#include "read/read_messages.h"

#include <QObject>
#include <functional>

namespace kvikods {

// Waits up to `msecs` (-1: without a bound) for every read still running,
// whichever opener started it; false if some did not end in time. Quitting
// waits a moment this way, and no longer.
bool waitForReadsToEnd(int msecs);

class CodeOpener : public QObject {
    Q_OBJECT
public:
    CodeOpener(DesktopServices& desktop, std::function<void(const FoundCode&)> found,
               std::function<void(const std::string& message)> nothingFound, QObject* parent = nullptr);

    // "Atvērt attēlu ar QR…": the dialog, then the chosen file.
    void chooseFile();
    // Reads the clipboard's image or image file; false (and nothing done) when it holds neither.
    bool pasteImage();
    void open(ImageSource source);

    bool isReading() const { return pending_ > 0; }

signals:
    // After every read that was not superseded, whatever its outcome.
    void finished();
    // When the first read starts and when the last one has ended.
    void readingChanged(bool reading);

private:
    void report(const ReadOutcome& outcome);

    DesktopServices& desktop_;
    std::function<void(const FoundCode&)> found_;
    std::function<void(const std::string&)> nothingFound_;
    unsigned latest_ = 0; // the number of the newest read
    int pending_ = 0;
};

} // namespace kvikods
