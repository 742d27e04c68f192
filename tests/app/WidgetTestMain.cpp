// The main of the widget tests: GoogleTest's, then the application object ends while Qt is whole.

#include "WidgetTestApplication.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    delete rampello::test::widgetApplicationInstance();
    rampello::test::widgetApplicationInstance() = nullptr;
    return result;
}
