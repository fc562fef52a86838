#include "core/screens/bas_DAVURedav.h"
#include "core/screens/calc_screen.h"
#include "core/checked_math.h"
#include "core/screens/controls.h"
#include "core/screens/fixed_font.h"
#include "core/screens/program_values.h"
#include "tests/support/screen_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QFontMetrics>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A screen of two fields and a result: Enter in the first moves to the
// second; leaving either rewrites it; leaving the second divides the first by
// it, and a failed division empties the result and returns to the first field.
// Taking the focus in the first field is counted.
class TwoFieldScreen : public CalcScreen {
public:
    TwoFieldScreen()
    {
        setObjectName("frmTwoFields");
        auto* layout = new QVBoxLayout(this);
        for (QWidget* w : std::initializer_list<QWidget*>{txtA, txtB, txtQ, cmdGo})
            layout->addWidget(w);
        txtA->setObjectName("txtA");
        txtB->setObjectName("txtB");
        txtQ->setObjectName("txtQ");
        setBehaviour({{txtA, txtB, Leave::Rewrite, Select::All, [this] { ++tookFocus; }}, {txtB, txtA, [this] {
                                          rewriteAsNumber(txtB);
                                          Keisan();
                                      }}},
                     {txtQ});
        connect(cmdGo, &QPushButton::clicked, this, [this] { ++clicks; });
    }

    void Keisan()
    {
        ++computations;
        compute([this] { writeResult(txtQ, checked::div(fieldValue(txtA), fieldValue(txtB)), ResultFormat::metres(8, 3)); },
                {.resetErrFlag = true, .clearResults = true, .focus = txtA});
    }

    QLineEdit* txtA = new QLineEdit(this);
    QLineEdit* txtB = new QLineEdit(this);
    QLineEdit* txtQ = new QLineEdit(this);
    QPushButton* cmdGo = new QPushButton("go", this);
    int computations = 0;
    int clicks = 0;
    int tookFocus = 0;
};

class ScreenKit : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        screen = new TwoFieldScreen;
        showActive(screen);
    }
    TwoFieldScreen* screen = nullptr;
};

TEST_F(ScreenKit, EnterIsSwallowedAndMovesTheFocus)
{
    type(screen->txtA, "12");
    pressEnter(screen->txtA);
    EXPECT_EQ(screen->txtA->text(), "12");
    EXPECT_TRUE(screen->txtB->hasFocus());
}

TEST_F(ScreenKit, LeavingRewritesAsTheNumberRead)
{
    struct Case {
        const char* typed;
        const char* rewritten;
    } const cases[] = {{"007.50", "7.5"}, {"12.3400", "12.34"}, {".5", "0.5"}, {"", "0"}, {"abc", "0"},
                       {"1 234.5", "1234.5"}};
    for (const auto& c : cases) {
        type(screen->txtA, c.typed);
        pressEnter(screen->txtA);
        EXPECT_EQ(screen->txtA->text(), c.rewritten) << c.typed;
    }
}

TEST_F(ScreenKit, TakingTheFocusSelectsTheWholeText)
{
    screen->txtA->setText("123.45");
    screen->txtB->setFocus(Qt::TabFocusReason);
    screen->txtA->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(screen->txtA->selectedText(), "123.45");
    QTest::keyClicks(screen->txtA, "9");
    EXPECT_EQ(screen->txtA->text(), "9");
}

// Only a move between the screen's controls is taking the focus: the focus a
// window gives back when it becomes active again, or a return from a result
// field, runs nothing.
TEST_F(ScreenKit, TakingTheFocusRunsTheFieldsHandlerOnMovesBetweenControls)
{
    screen->txtB->setFocus(Qt::TabFocusReason);
    screen->txtA->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(screen->tookFocus, 1);
    pressEnter(screen->txtA);
    QTest::mouseClick(screen->txtA, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(screen->tookFocus, 2);

    auto* other = new QWidget;
    other->setAttribute(Qt::WA_DeleteOnClose);
    showActive(other);
    reactivate(screen);
    EXPECT_TRUE(screen->txtA->hasFocus());
    QTest::mouseClick(screen->txtQ, Qt::LeftButton, {}, QPoint(4, 4));
    screen->txtA->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(screen->tookFocus, 2);
    other->close();
}

TEST_F(ScreenKit, ClickingIntoAFieldSelectsItsTextOnceThePressIsHandled)
{
    screen->txtB->setText("123.45");
    QTest::mouseClick(screen->txtB, Qt::LeftButton, {}, QPoint(4, 4));
    QApplication::processEvents();
    EXPECT_EQ(screen->txtB->selectedText(), "123.45");
}

// A click into a result used to leave the input field (running its leave
// handler, which may empty that very result), and Ctrl+C then copied the input
// field that kept the focus. The result takes the focus, the input field is
// left only when the focus goes on to another control, and coming back to it
// runs nothing.
TEST_F(ScreenKit, AClickedResultIsCopiedAndTheFieldIsLeftOnlyForAnotherControl)
{
    enter({{screen->txtA, "10"}, {screen->txtB, "8"}});
    ASSERT_EQ(screen->txtQ->text(), "   1.250");
    type(screen->txtB, "4");
    QApplication::processEvents();
    screen->txtB->deselect();
    QTest::mouseClick(screen->txtQ, Qt::LeftButton);
    EXPECT_TRUE(screen->txtQ->hasFocus());
    EXPECT_EQ(screen->computations, 1) << "the click left txtB";
    screen->txtQ->selectAll();
    QTest::keyClick(screen->txtQ, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "   1.250");
    QTest::keyClicks(screen->txtQ, "9");
    EXPECT_EQ(screen->txtQ->text(), "   1.250") << "a result takes no typing";
    EXPECT_EQ(screen->txtB->text(), "4");

    // Back to txtB: no leave, no selection of its text.
    QTest::mouseClick(screen->txtB, Qt::LeftButton, {}, QPoint(2, 2));
    QApplication::processEvents();
    EXPECT_EQ(screen->computations, 1);
    EXPECT_TRUE(screen->txtB->selectedText().isEmpty());

    // Through the result on to another field: txtB is left once, there.
    QTest::mouseClick(screen->txtQ, Qt::LeftButton);
    EXPECT_EQ(screen->computations, 1);
    focusTo(screen->txtA);
    EXPECT_EQ(screen->computations, 2);
    EXPECT_EQ(screen->txtQ->text(), "   2.500");
}

TEST_F(ScreenKit, ResultsAreReadOnlyInTheFixedFontAndPassedByEnter)
{
    EXPECT_TRUE(screen->txtQ->isReadOnly());
    EXPECT_EQ(screen->txtQ->font().family(), fixedFont().family());
    EXPECT_EQ(screen->txtQ->focusPolicy(), Qt::ClickFocus);
}

// After a message box the field that has the focus again has its whole text
// selected: typing used to append to the value that failed ("1E+3005").
TEST_F(ScreenKit, TheFieldIsSelectedAgainAfterAMessage)
{
    type(screen->txtA, "1E+300");
    type(screen->txtB, "1E-300");
    focusTo(screen->txtA); // 1E+300 / 1E-300 overflows; the policy returns to txtA
    ASSERT_EQ(boxes.shown.size(), 1u);
    reactivate(screen);
    EXPECT_TRUE(screen->txtA->hasFocus());
    EXPECT_EQ(screen->txtA->selectedText(), "1E+300");
}

TEST_F(ScreenKit, EnterOnAFocusedButtonClicksIt)
{
    screen->cmdGo->setFocus();
    QTest::keyClick(screen->cmdGo, Qt::Key_Return);
    EXPECT_EQ(screen->clicks, 1);
}

// A message box opening while a field is left must not leave it a second time.
TEST_F(ScreenKit, ErrorDialogDuringLeaveDoesNotReenterTheComputation)
{
    type(screen->txtA, "5");
    type(screen->txtB, "0");
    pressEnter(screen->txtB); // leaves txtB: 5 / 0
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(screen->computations, 1);
    const auto& box = boxes.shown.front();
    EXPECT_EQ(box.title, "ｴﾗｰ");
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.text, "ｴﾗｰ番号  11  ｴﾗｰが発生しました。\r\n\r\n0 で除算しました。");
    // The policy of the procedure: ErrFlag back to 0, results emptied, the
    // focus on the first field.
    EXPECT_EQ(programValues().ErrFlag, 0);
    EXPECT_EQ(screen->txtQ->text(), "");
    EXPECT_TRUE(screen->txtA->hasFocus());
}

// The fixed message of a procedure replaces the shared error dialog.
TEST_F(ScreenKit, AProcedureMayShowAFixedMessageInstead)
{
    struct Screen : CalcScreen {
        bool run()
        {
            return compute([] { checked::div(1.0, 0.0); },
                           {.instead = AfterError::Message{QMessageBox::Critical, "エラー", "入力データ　？"}});
        }
    } fixed;
    EXPECT_FALSE(fixed.run());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "入力データ　？");
    EXPECT_EQ(programValues().ErrFlag, 0) << "the shared dialog did not run";
}

// A fault outside a guarded computation (the rewrite of a number beyond the
// double range) must not escape from the event loop.
TEST_F(ScreenKit, RunTimeErrorInALeaveHandlerShowsTheErrorDialog)
{
    type(screen->txtA, "1E999");
    pressEnter(screen->txtA);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith("ｴﾗｰ番号  6  ｴﾗｰが発生しました。"));
    EXPECT_EQ(screen->txtA->text(), "1E999");
    EXPECT_TRUE(screen->txtB->hasFocus());
}

// Only choosing from the list chooses an item: typed text is not completed
// to an item, and leaving the box with the text of an item does not choose it.
TEST_F(ScreenKit, TypingIntoAZoneListChoosesNoItem)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* list = new QComboBox(&window);
    list->setEditable(true);
    list->addItems({" 1", " 9", "10"});
    auto* other = new QLineEdit(&window);
    controls::applyFormConventions(&window);
    layout->addWidget(list);
    layout->addWidget(other);
    int chosen = 0;
    QObject::connect(list, &QComboBox::activated, [&chosen] { ++chosen; });
    showActive(&window);
    for (const char* typed : {"1", " 9"}) {
        focusTo(list);
        list->lineEdit()->selectAll();
        QTest::keyClicks(list->lineEdit(), typed);
        EXPECT_EQ(list->currentText(), typed);
        focusTo(other);
        EXPECT_EQ(list->currentText(), typed);
    }
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(list->currentIndex(), 0);
}

TEST_F(ScreenKit, ErrorDialogSetsErrFlag)
{
    bas_DAVURedav::showErrorDialog(screen, RuntimeError(RuntimeError::Overflow));
    EXPECT_EQ(programValues().ErrFlag, 1);
    EXPECT_EQ(boxes.shown.back().text, "ｴﾗｰ番号  6  ｴﾗｰが発生しました。\r\n\r\nオーバーフローしました。");
}

TEST_F(ScreenKit, NoIntersectionMessage)
{
    bas_DAVURedav::showNoIntersection(screen);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "エラー");
    EXPECT_EQ(boxes.shown[0].text, "交点が存在しませんでした。");
    EXPECT_EQ(boxes.shown[0].icon, QMessageBox::Critical);
}

// The real dialog: a modal QMessageBox whose focus changes must not run the
// leave handler of the field it interrupts.
TEST_F(ScreenKit, RealErrorDialogIsModalAndLeavesTheFieldOnce)
{
    setMessageBoxes(nullptr);
    QString seenTitle, seenText;
    QTimer answer;
    answer.setInterval(50);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seenTitle = box->windowTitle();
            seenText = box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    answer.start();
    type(screen->txtA, "1");
    type(screen->txtB, "0");
    pressEnter(screen->txtB);
    answer.stop();
    EXPECT_EQ(seenTitle, "ｴﾗｰ");
    EXPECT_TRUE(seenText.startsWith("ｴﾗｰ番号  11  ｴﾗｰが発生しました。"));
    EXPECT_EQ(screen->computations, 1);
    reactivate(screen);
    EXPECT_EQ(screen->computations, 1);
}

TEST(FixedFont, DoubleByteCharactersTakeTwoColumns)
{
    int argc = 0;
    if (!QApplication::instance())
        new QApplication(argc, nullptr);
    const QFontMetrics metrics(fixedFont());
    EXPECT_EQ(metrics.horizontalAdvance("測量"), 2 * metrics.horizontalAdvance("00"));
    EXPECT_EQ(metrics.horizontalAdvance(" 45°"), metrics.horizontalAdvance("00000"));
}

} // namespace
