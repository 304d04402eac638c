// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// A photo of a printed code: seen at an angle, out of focus, unevenly lit and
// grainy, saved as a JPEG. ImageMagick makes it from our own code at run time.

#include "code_images.h"
#include "read/code_reading.h"
#include "test_files.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kvikods {
namespace {

// Runs ImageMagick's convert; false (with its output traced) on failure.
bool convert(const QStringList& arguments)
{
    QProcess process;
    // The arguments go to the program as a list with no shell between, so the brackets and the #
    // of the colours need no quoting.
    process.start(QStringLiteral("convert"), arguments);
    // The wait gives false when the program could not be started or is still running after 60
    // seconds. Only after it has finished do the exit status, which tells a crash, and the exit
    // code mean anything.
    const bool ran = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
                     && process.exitCode() == 0;
    if (!ran) {
        ADD_FAILURE() << "convert failed: " << process.errorString().toStdString() << " "
                      << process.readAllStandardError().toStdString();
    }
    // The failure recorded above does not stop the test, so callers assert on this result before
    // they read the output file.
    return ran;
}

TEST(Photo, ACodeSeenAtAnAngleBlurredAndGrainyIsRead)
{
    QTemporaryDir dir;
    const QString code = dir.filePath(QStringLiteral("code.png"));
    const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
    const std::string payload = "WIFI:T:WPA;S:Kafejnīca Ūdens;P:ļoti-slepena;;";
    const QImage image = test::codeImage(payload, Correction::M, 8);
    test::put(code, test::encoded(image, "png"));

    // Both sides are measured before the 60-pixel border is added. The corner string pairs each
    // source point with its target: on a 400-pixel square, 0,0 moves to 40,16 and 400,400 moves to
    // 380,368.
    const int w = image.width();
    const int h = image.height();
    // Corners of the sheet move inwards unevenly: the camera looks from below left.
    const QString corners = QStringLiteral("0,0 %1,%2  %3,0 %4,%5  %3,%6 %7,%8  0,%6 %9,%10")
                                .arg(w * 0.10).arg(h * 0.04).arg(w).arg(w * 0.86).arg(h * 0.12).arg(h)
                                .arg(w * 0.95).arg(h * 0.92).arg(w * 0.02).arg(h * 0.97);
    // ImageMagick works through these in order, and a setting affects only what follows it: the
    // background must come before the distortion that uncovers it, and the attenuation before the
    // noise. The bracketed part makes a gradient from a clone, which is multiplied onto the sheet.
    // Noise comes after the blur, so the grain itself stays sharp.
    ASSERT_TRUE(convert({code, QStringLiteral("-colorspace"), QStringLiteral("sRGB"), QStringLiteral("-bordercolor"),
                         QStringLiteral("white"), QStringLiteral("-border"), QStringLiteral("60"),
                         QStringLiteral("-virtual-pixel"), QStringLiteral("background"), QStringLiteral("-background"),
                         QStringLiteral("#7d746a"), QStringLiteral("-distort"), QStringLiteral("Perspective"), corners,
                         // light falling off from the top left
                         QStringLiteral("("), QStringLiteral("+clone"), QStringLiteral("-sparse-color"),
                         QStringLiteral("Barycentric"), QStringLiteral("0,0 #fff4e0 %1,%2 #8a8a8a").arg(w).arg(h),
                         QStringLiteral(")"), QStringLiteral("-compose"), QStringLiteral("multiply"),
                         QStringLiteral("-composite"), QStringLiteral("-blur"), QStringLiteral("0x2"),
                         QStringLiteral("-attenuate"), QStringLiteral("0.5"), QStringLiteral("+noise"),
                         QStringLiteral("Gaussian"), QStringLiteral("-quality"), QStringLiteral("70"), photo}));

    const auto read = readCodesFromFile(photo);
    ASSERT_TRUE(std::holds_alternative<std::vector<FoundCode>>(read));
    const std::vector<FoundCode>& codes = std::get<std::vector<FoundCode>>(read);
    // Exactly one: the grain and the edges of the sheet must not be taken for further codes.
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes[0].payload, payload);
    EXPECT_EQ(codes[0].level, Correction::M);
}

TEST(Photo, AGifMadeByAnotherProgramIsRead)
{
    QTemporaryDir dir;
    const QString code = dir.filePath(QStringLiteral("code.png"));
    const QString gif = dir.filePath(QStringLiteral("code.gif"));
    test::put(code, test::encoded(test::codeImage(test::LATVIAN_PAYLOAD, Correction::Q, 5), "png"));
    // Qt reads GIF but does not write it, so convert makes the file and picks the format from the
    // suffix.
    ASSERT_TRUE(convert({code, gif}));
    const auto read = readCodesFromFile(gif);
    ASSERT_TRUE(std::holds_alternative<std::vector<FoundCode>>(read));
    // If no code was found, at() throws and GoogleTest reports a failure, where plain indexing
    // would be undefined.
    EXPECT_EQ(std::get<std::vector<FoundCode>>(read).at(0).payload, test::LATVIAN_PAYLOAD);
}

} // namespace
} // namespace kvikods
