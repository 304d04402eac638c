// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A titled row of mutually exclusive segments, one per case of an enumeration.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class QPushButton;

namespace kvikods {

class SegmentedPicker final : public QWidget {
public:
    // `onPick` gets the index of the segment the user chose.
    SegmentedPicker(const QString& title, const QStringList& segments, std::function<void(int)> onPick,
                    QWidget* parent = nullptr);

    void setCurrentIndex(int index);
    QPushButton* segment(int index) const { return segments_.at(static_cast<std::size_t>(index)); }
    int count() const { return static_cast<int>(segments_.size()); }

private:
    std::vector<QPushButton*> segments_;
};

} // namespace kvikods
