// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's reading in a program with no code reader linked in and no
// module beside it: every image, with a code or without, gives the alert of
// an installation fault naming the file it looked for, and never "no code".

#include "read/code_reading.h"
#include "read/read_messages.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace kvikods {
namespace {

QString fixture(const char* name) { return QStringLiteral(KVIKODS_READ_FIXTURES "/") + QString::fromUtf8(name); }

TEST(MissingReader, EveryImageIsAnInstallationFaultNamingTheModule)
{
    const QString withCode = fixture("mirrored-qrencode-M-1.png");
    QFile file(withCode);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QImage blank(64, 64, QImage::Format_RGB32);
    blank.fill(Qt::white);
    const struct {
        const char* name;
        std::variant<std::vector<FoundCode>, ReadFailure> read;
    } cases[] = {
        {"file", readCodesFromFile(withCode)},
        {"bytes", readCodesFromData(bytes)},
        {"image without a code", readCodesFromImage(blank)},
        {"no image", readCodesFromImage(QImage())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(std::holds_alternative<ReadFailure>(c.read));
        const ReadFailure& failure = std::get<ReadFailure>(c.read);
        EXPECT_EQ(failure.kind, ReadFailure::Kind::noReader);
        const ReadFailureText text = readFailureText(failure);
        EXPECT_EQ(text.title, OPEN_FAILED_TITLE);
        EXPECT_EQ(text.message.rfind("Kodu lasīšanas modulis „kvikods-read.so” nav atrasts (meklēts: ", 0), 0U)
            << text.message;
        EXPECT_TRUE(text.message.ends_with(", " KVIKODS_TEST_FOLDER "/kvikods-read.so); programma nav pilnīgi uzstādīta"))
            << text.message;
    }
}

} // namespace
} // namespace kvikods
