// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forwarding_device.h"

namespace kvikods {

ForwardingDevice::ForwardingDevice(QIODevice& target) : target_(target)
{
    // Unbuffered, so each write of the engine comes straight to writeData.
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 ForwardingDevice::readData(char*, qint64) { return -1; }

qint64 ForwardingDevice::writeData(const char* data, qint64 size)
{
    // Tested before failed_, so a device that failed first still reports success once cut off.
    if (cutOff_) return size;
    if (failed_) return -1;
    qint64 done = 0;
    while (done < size) {
        const qint64 written = target_.write(data + done, size - done);
        // Zero counts as failure too, or the loop would never end.
        if (written <= 0) {
            failed_ = true;
            return -1;
        }
        done += written;
    }
    return size;
}

} // namespace kvikods
