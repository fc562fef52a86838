/*
 * Sets up layout tests. SetUp swaps in the fixed font and shows a 1200 by 900 MDI area, and
 * TearDown restores the saved application font before the base teardown. expectNothingClipped
 * checks the size hint, the child bounds and the field text widths.
 */
#include "tests/support/screen_layout.h"

#include "core/screens/fixed_font.h"

#include <QLineEdit>

void ScreenLayoutTest::SetUp()
{
    ScreenTest::SetUp();
    applicationFont_ = QApplication::font();
    // Layout is measured with the program's fixed font; the previous font is kept so TearDown can
    // restore it.
    QApplication::setFont(fixedFont());
    area.resize(1200, 900);
    showActive(&area);
}

void ScreenLayoutTest::TearDown()
{
    QApplication::setFont(applicationFont_);
    ScreenTest::TearDown();
}

void ScreenLayoutTest::expectNothingClipped(const QWidget* screen)
{
    const std::string name = screen->objectName().toStdString();
    const QSize needed = screen->minimumSizeHint();
    EXPECT_LE(needed.width(), screen->width()) << name;
    EXPECT_LE(needed.height(), screen->height()) << name;
    for (const QWidget* w : screen->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        // Each visible child's rectangle, mapped into screen coordinates, must lie wholly inside
        // the screen.
        EXPECT_TRUE(screen->rect().contains(QRect(w->mapTo(screen, QPoint(0, 0)), w->size())))
            << name << " " << w->objectName().toStdString();
    }
    // For example, a field holding text 80 pixels wide must be at least 86 pixels wide.
    for (const QLineEdit* field : screen->findChildren<QLineEdit*>()) {
        // The line edit's frame and text margins take about 6 pixels.
        EXPECT_LE(field->fontMetrics().horizontalAdvance(field->text()) + 6, field->width())
            << name << " " << field->objectName().toStdString() << " \"" << field->text().toStdString() << "\"";
    }
}
