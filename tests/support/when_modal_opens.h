// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// For a dialog that runs its own event loop (exec()): looks at it once it is
// up, then closes it, so that the call that opened it returns. `opener`, a
// modal dialog itself, is not the one looked for.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace kvikods::test {

inline void whenModalOpens(std::function<void(QWidget*)> look, const QWidget* opener = nullptr)
{
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, opener, look = std::move(look)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == opener || !modal->isVisible()) {
            return;
        }
        poll->stop();
        look(modal);
        modal->close();
        poll->deleteLater();
    });
    poll->start(20);
}

} // namespace kvikods::test
