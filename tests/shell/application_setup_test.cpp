#include "shell/MDIDAVURedav.h"
#include "shell/application_setup.h"
#include "tests/support/screen_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTranslator>

namespace {

// The start-up settings of the application object, undone afterwards so that
// the other tests of this program see Qt as they expect it.
class ApplicationSetup : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        font_ = QApplication::font();
        setUpApplication(*qApp);
    }
    void TearDown() override
    {
        ScreenTest::TearDown();
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QApplication::removeTranslator(translator);
            delete translator;
        }
        QApplication::setWindowIcon(QIcon());
        QApplication::setFont(font_);
    }

private:
    QFont font_;
};

TEST_F(ApplicationSetup, QtsOwnTextsSpeakJapanese)
{
    // The buttons of the closing question and of every other message box.
    QMessageBox box(QMessageBox::Question, "DAVURedav", "?", QMessageBox::Yes | QMessageBox::No);
    EXPECT_TRUE(box.button(QMessageBox::Yes)->text().contains(QStringLiteral("はい")))
        << box.button(QMessageBox::Yes)->text().toStdString();
    EXPECT_TRUE(box.button(QMessageBox::No)->text().contains(QStringLiteral("いいえ")))
        << box.button(QMessageBox::No)->text().toStdString();
    // The right-click menu of a field.
    EXPECT_NE(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Copy"));
}

TEST_F(ApplicationSetup, EveryWindowShowsTheProgramsIcon)
{
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.pixmap(32, 32).isNull()) << "the icon did not load: is Qt's SVG image plugin installed?";

    auto* main = new MDIDAVURedav(tempDir.path());
    showActive(main);
    EXPECT_EQ(main->windowIcon().cacheKey(), icon.cacheKey());
    const QList<QMdiSubWindow*> children = main->area()->subWindowList();
    ASSERT_FALSE(children.isEmpty());
    for (const QMdiSubWindow* child : children)
        EXPECT_EQ(child->windowIcon().cacheKey(), icon.cacheKey()) << child->widget()->objectName().toStdString();
    boxes.answers.assign(1, QMessageBox::Yes);
    main->close();
    delete main;
}

} // namespace
