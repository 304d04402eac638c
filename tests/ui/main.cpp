#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Widgets need a QApplication for the whole run. Listing the tests needs none,
// and ctest lists them without the offscreen platform set.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    // ctest runs tests in parallel processes; each gets its own private runtime
    // folder so their fixed-name temporary files cannot meet.
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
