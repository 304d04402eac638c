// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A plain-text field that grows with its content between a minimum and a
// maximum number of lines and scrolls beyond the maximum. Tab moves the focus
// on, and its frame is drawn as a one-line field's (rounded in most styles),
// as in the single-line fields around it.

#include <QString>
#include <QTextEdit>

namespace kvikods {

class GrowingTextEdit final : public QTextEdit {
public:
    GrowingTextEdit(int minLines, int maxLines, QWidget* parent = nullptr);
    ~GrowingTextEdit() override;

    // The text as typed: line breaks as "\n", every other character kept
    // (unlike toPlainText, which turns no-break spaces into spaces).
    QString typedText() const;
    void setTypedText(const QString& text);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitHeight();

    int minLines_;
    int maxLines_;
};

} // namespace kvikods
