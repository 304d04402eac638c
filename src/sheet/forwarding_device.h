// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The PDF engine's view of the caller's device: it forwards every write,
// and remembers a write that fell short, which the engine itself ignores.
// Once cut off, nothing more reaches the caller's device.

#include <QIODevice>

namespace kvikods {

class ForwardingDevice : public QIODevice {
public:
    explicit ForwardingDevice(QIODevice& target);

    bool failed() const { return failed_; }
    // Stops forwarding: what an abandoned sheet still writes (its tail) is
    // dropped, so the caller's device never holds a PDF that looks whole.
    void cutOff() { cutOff_ = true; }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    QIODevice& target_;
    bool failed_ = false;
    bool cutOff_ = false;
};

} // namespace kvikods
