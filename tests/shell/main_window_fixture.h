#pragma once
// The fixture of the tests of the main window: a fresh main window, shown and
// active, with its settings in the test's folder; closing it at the end
// answers Yes to its question.

#include "shell/MDIDAVURedav.h"
#include "tests/support/screen_fixture.h"

class MainWindowTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        main = new MDIDAVURedav(tempDir.path());
        main->setAttribute(Qt::WA_DeleteOnClose);
        showActive(main);
    }
    void TearDown() override
    {
        boxes.answers.assign(1, QMessageBox::Yes);
        ScreenTest::TearDown();
    }

    MDIDAVURedav* main = nullptr;
};
