#include <QGuiApplication>
#include <gtest/gtest.h>

// Captions need fonts, and fonts need a running QGuiApplication.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
