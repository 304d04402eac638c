#include <QApplication>
#include <gtest/gtest.h>

// Widgets need a QApplication; it must exist before the first test makes one.
// Without a chosen platform the tests draw offscreen, also when ctest lists
// them, which happens without the tests' environment.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
