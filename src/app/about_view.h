// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The content of the About window: the application's icon, name and version,
// the developer credit, the rights notice and a close button that also answers
// Escape. The button runs `onClose`; without one it does nothing.

#include <QWidget>
#include <functional>

namespace kvikods {

inline constexpr int ABOUT_WIDTH = 360;
inline constexpr int ABOUT_HEIGHT = 320;

class AboutView : public QWidget {
public:
    explicit AboutView(std::function<void()> onClose = {}, QWidget* parent = nullptr);

private:
    std::function<void()> onClose_;
};

} // namespace kvikods
