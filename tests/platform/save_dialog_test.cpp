// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/dialog_parent.h"
#include "platform/save_dialog.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace kvikods {
namespace {

const SaveRequest PNG_REQUEST{"Kafejnīca_qr.png", "PNG attēls (*.png)", "png"};

TEST(SaveDialog, WithoutAWindowIsApplicationModal)
{
    // The precondition of this case: no window is up that the dialog could belong to.
    ASSERT_EQ(dialogParent(), nullptr);
    const auto dialog = makeSaveDialog(PNG_REQUEST, nullptr);
    EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    // Qt adds this suffix to a typed name that has none, so "kods" is saved as "kods.png".
    EXPECT_EQ(dialog->defaultSuffix(), "png");
    EXPECT_EQ(dialog->nameFilters(), QStringList{"PNG attēls (*.png)"});
}

TEST(SaveDialog, WithAWindowIsModalOnIt)
{
    QWidget window;
    // Shown before dialogParent() is asked, which then returns this window instead of null.
    window.show();
    EXPECT_EQ(dialogParent(), &window);
    const auto dialog = makeSaveDialog(PNG_REQUEST, &window);
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog->parentWidget(), &window);
}

TEST(SaveDialog, SlashInOfferedNameBecomesUnderscore)
{
    // A slash left in the name would be read as a folder "a"; the colon is kept.
    const auto dialog = makeSaveDialog({"a/b:c_qr.png", "PNG attēls (*.png)", "png"}, nullptr);
    ASSERT_FALSE(dialog->selectedFiles().isEmpty());
    // The selected path is absolute, so the leading slash proves the whole name is one file name.
    EXPECT_TRUE(dialog->selectedFiles().constFirst().endsWith("/a_b:c_qr.png"))
        << dialog->selectedFiles().constFirst().toStdString();
}

} // namespace
} // namespace kvikods
