// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Makes a whole window a drop target for images: a drop of an image file or
// image data anywhere on it, text fields included, is handed to `dropped`.
// A local ".csv" file dropped anywhere but on a text field is handed to
// `tableDropped`; on a text field it goes on as before.
// Other drops (text, or a file that is not an image, onto a text field) and
// drags that start in this program, such as the preview's own image, go on
// as before.

#include "image_source.h"

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace kvikods {

class ImageDropFilter : public QObject {
public:
    explicit ImageDropFilter(std::function<void(ImageSource)> dropped,
                             std::function<void(const QString&)> tableDropped = {}, QObject* parent = nullptr);

    // `area` and every widget inside it now.
    void watch(QWidget* area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(ImageSource)> dropped_;
    std::function<void(const QString&)> tableDropped_;
};

} // namespace kvikods
