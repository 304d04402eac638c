#include <QApplication>
#include <gtest/gtest.h>

// Widgets need a QApplication for the whole run. Listing the tests needs none,
// and ctest lists them without the offscreen platform set.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
