// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Whether a choice control draws its focus ring: only while its focus came
// from the keyboard. The focus a window gives its first control, or a click,
// shows no ring, so it cannot be mistaken for a second choice.

#include <Qt>

namespace kvikods {

class FocusRing {
public:
    void focusIn(Qt::FocusReason reason)
    {
        // Coming back to the window keeps whatever the ring was before.
        if (reason != Qt::ActiveWindowFocusReason) {
            fromKeyboard_ = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                            reason == Qt::ShortcutFocusReason;
        }
    }
    bool shown(bool hasFocus) const { return hasFocus && fromKeyboard_; }

private:
    bool fromKeyboard_ = false;
};

} // namespace kvikods
