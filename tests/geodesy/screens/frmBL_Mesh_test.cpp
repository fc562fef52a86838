#include "geodesy/screens/frmBL_Mesh.h"
#include "tests/support/screen_fixture.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

const QColor kGreen(0, 255, 0);

class BL_Mesh : public ScreenFixture<frmBL_Mesh> {
protected:
    QStringList codes() const { return texts({"txt1zi", "txt2zi", "txt3zi"}); }
    // South-west, north-west, north-east and south-east corners, latitude then longitude.
    QStringList corners() const
    {
        return texts({"txtB1", "txtL1", "txtB2", "txtL2", "txtB3", "txtL3", "txtB4", "txtL4"});
    }
    QStringList codeFields() const { return texts({"Text1", "Text2", "Text3"}); }
    QColor panelColour(const char* name) const { return control<QFrame>(name)->palette().color(QPalette::Window); }
    bool shown(const char* name) const { return control<QWidget>(name)->isVisible(); }

    void toCodes(const QString& B, const QString& L) { enterFields({{"txtB", B}, {"txtL", L}}); }
    // The code-to-corners direction at level (1-3).
    void chooseLevel(int level)
    {
        click(screen, "cmdMesh_BL");
        click(screen, qPrintable(QString("Option%1").arg(level)));
    }
    // Types the parts of a code, each followed by Enter, as far as the level takes them.
    void enterCode(std::initializer_list<const char*> parts)
    {
        const char* names[] = {"Text1", "Text2", "Text3"};
        int i = 0;
        for (const char* part : parts)
            enterFields({{names[i++], part}});
    }
    void expectMessage(const QString& text)
    {
        ASSERT_EQ(boxes.shown.size(), 1u) << text.toStdString();
        EXPECT_EQ(boxes.shown[0].text, text);
        EXPECT_EQ(boxes.shown[0].title, "エラー");
        EXPECT_EQ(boxes.shown[0].icon, QMessageBox::Critical);
        boxes.shown.clear();
    }
    void expectTypeMismatch()
    {
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].title, "ｴﾗｰ");
        EXPECT_TRUE(boxes.shown[0].text.startsWith("ｴﾗｰ番号  13  ｴﾗｰが発生しました。")) << boxes.shown[0].text.toStdString();
        boxes.shown.clear();
    }
};

TEST_F(BL_Mesh, OpensOnLatitudeLongitudeToCodes)
{
    EXPECT_EQ(screen->windowTitle(), "ＢＬ←→ メッシュコード 変換");
    EXPECT_EQ(panelColour("SSPanel1"), kGreen);
    EXPECT_EQ(panelColour("SSPanel2"), QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(control<QPushButton>("cmdBL_Mesh")->text(), "ＢＬ→ メッシュコード");
    EXPECT_EQ(control<QPushButton>("cmdMesh_BL")->text(), "メッシュコード → ＢＬ");
    EXPECT_TRUE(shown("FrameBL_Mesh"));
    EXPECT_FALSE(shown("FrameMesh_BL"));
    EXPECT_EQ(control<QLabel>("Label8")->text(), "角度入力：（ 35°4′23.″18 → 35.042318 ）");
    EXPECT_EQ(control<QLabel>("Label3")->text(), "１次　　　　　２次　　 　３次");
    EXPECT_EQ(focused(), "txtB");
    for (const char* result : {"txt1zi", "txt2zi", "txt3zi", "txtB1", "txtL4"})
        EXPECT_TRUE(field(result)->isReadOnly()) << result;
}

// The typed d.mmss values give the codes (the parts not padded); the focus goes
// back to the latitude, and neither field is rewritten.
TEST_F(BL_Mesh, LatitudeLongitudeToCodes)
{
    struct Case {
        const char *B, *L;
        QStringList codes;
    } const cases[] = {
        {"35.4031", "139.4546", {"5339", "46", "11"}},
        {"35", "139", {"5239", "40", "00"}},
        {"36", "140", {"5440", "00", "00"}},
        {"90", "180", {"13580", "00", "00"}},
        {"0", "100", {"00", "00", "00"}},
        // Digits worked out exactly: the floating-point steps gave 3927-24-5-1,
        // 5339-46-01 (a corner in the cell to its south-west) and 5340-48-10
        // (a second-level digit 8 for 60 minutes typed).
        {"26.1230", "127.3000", {"3927", "24", "50"}},
        {"35.4030", "139.4545", {"5339", "46", "11"}},
        {"35.4031", "139.6000", {"5340", "40", "10"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.B << " / " << c.L);
        toCodes(c.B, c.L);
        EXPECT_EQ(codes(), c.codes);
        EXPECT_EQ(texts({"txtB", "txtL"}), QStringList({c.B, c.L}));
        EXPECT_EQ(focused(), "txtB");
        EXPECT_TRUE(boxes.shown.empty());
    }
}

// The typed values are checked, latitude first; the fields keep what was typed.
TEST_F(BL_Mesh, OutOfRangePointsAreRefused)
{
    struct Case {
        const char *B, *L;
        const char* message;
        const char* focus;
    } const cases[] = {
        {"-0.0001", "139", "緯度の入力値がおかしい ？", "txtB"},
        {"90.0001", "200", "緯度の入力値がおかしい ？", "txtB"},
        {"35", "99.5959", "経度の入力値がおかしい ？", "txtL"},
        {"35", "180.0001", "経度の入力値がおかしい ？", "txtL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.B << " / " << c.L);
        toCodes(c.B, c.L);
        expectMessage(c.message);
        EXPECT_EQ(focused(), c.focus);
        EXPECT_EQ(texts({"txtB", "txtL"}), QStringList({c.B, c.L}));
        EXPECT_EQ(codes(), QStringList(3, QString()));
    }
}

TEST_F(BL_Mesh, EnterOrderAndWhatLeavingAFieldDoes)
{
    toCodes("35.4031", "139.4546");
    // Enter in the latitude moves on and leaving it empties the codes; the
    // typed text stays as it is.
    type(field("txtB"), "035.40310");
    pressEnter(field("txtB"));
    EXPECT_EQ(focused(), "txtL");
    EXPECT_EQ(textOf(screen, "txtB"), "035.40310");
    EXPECT_EQ(codes(), QStringList(3, QString()));

    // Leaving the longitude computes nothing; Enter there does.
    type(field("txtL"), "139.4546");
    focusTo(field("txtB"));
    EXPECT_EQ(codes(), QStringList(3, QString()));
    pressEnter(field("txtB"));
    pressEnter(field("txtL"));
    EXPECT_EQ(codes(), QStringList({"5339", "46", "11"}));
    EXPECT_EQ(field("txtB")->selectedText(), "035.40310");
}

TEST_F(BL_Mesh, PanelButtonsSwitchTheDirectionAndEmptyTheFields)
{
    toCodes("35.4031", "139.4546");
    click(screen, "cmdMesh_BL");
    EXPECT_EQ(panelColour("SSPanel2"), kGreen);
    EXPECT_EQ(panelColour("SSPanel1"), QApplication::palette().color(QPalette::Button));
    EXPECT_FALSE(shown("FrameBL_Mesh"));
    EXPECT_TRUE(shown("FrameMesh_BL"));
    for (const char* option : {"Option1", "Option2", "Option3"})
        EXPECT_FALSE(control<QRadioButton>(option)->isChecked()) << option;
    for (const char* code : {"Text1", "Label_Sen1", "Text2", "Label_Sen2", "Text3"})
        EXPECT_FALSE(shown(code)) << code;
    EXPECT_EQ(focused(), "cmdMesh_BL");

    // A level chosen and a code converted, then back the other way.
    click(screen, "Option1");
    enterCode({"5339"});
    click(screen, "cmdBL_Mesh");
    EXPECT_EQ(panelColour("SSPanel1"), kGreen);
    EXPECT_TRUE(shown("FrameBL_Mesh"));
    EXPECT_FALSE(shown("FrameMesh_BL"));
    EXPECT_EQ(focused(), "txtB");
    EXPECT_EQ(texts({"txtB", "txtL"}) + codes() + codeFields() + corners(), QStringList(16, QString()));
}

TEST_F(BL_Mesh, EachLevelShowsItsCodeFieldsAndEmptiesTheFields)
{
    struct Case {
        int level;
        std::vector<bool> shownFields; // Text1, Label_Sen1, Text2, Label_Sen2, Text3
    } const cases[] = {
        {3, {true, true, true, true, true}},
        {1, {true, false, false, false, false}},
        {2, {true, true, true, false, false}},
    };
    click(screen, "cmdMesh_BL");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        field("Text1")->setText("5339");
        field("txtB1")->setText("x");
        click(screen, qPrintable(QString("Option%1").arg(c.level)));
        std::vector<bool> visible;
        for (const char* code : {"Text1", "Label_Sen1", "Text2", "Label_Sen2", "Text3"})
            visible.push_back(shown(code));
        EXPECT_EQ(visible, c.shownFields);
        EXPECT_EQ(codeFields() + corners(), QStringList(11, QString()));
        EXPECT_EQ(focused(), "Text1");
    }
}

// Enter moves through the code fields down to the level chosen, and the last
// one shows the corners and sends the focus back to the first (the first level
// keeps it).
TEST_F(BL_Mesh, CodeToCorners)
{
    struct Case {
        int level;
        QStringList code;
        QStringList corners;
    } const cases[] = {
        {1, {"5339"},
         {"  35°20′ 0″", "139° 0′ 0″", "  36° 0′ 0″", "139° 0′ 0″", "  36° 0′ 0″", "140° 0′ 0″", "  35°20′ 0″",
          "140° 0′ 0″"}},
        // Three characters: latitude part 53, longitude part 3.
        {1, {"533"},
         {"  35°20′ 0″", "103° 0′ 0″", "  36° 0′ 0″", "103° 0′ 0″", "  36° 0′ 0″", "104° 0′ 0″", "  35°20′ 0″",
          "104° 0′ 0″"}},
        {2, {"5339", "46"},
         {"  35°40′ 0″", "139°45′ 0″", "  35°45′ 0″", "139°45′ 0″", "  35°45′ 0″", "139°52′30″", "  35°40′ 0″",
          "139°52′30″"}},
        {3, {"5339", "46", "11"},
         {"  35°40′30″", "139°45′45″", "  35°41′ 0″", "139°45′45″", "  35°41′ 0″", "139°46′30″", "  35°40′30″",
          "139°46′30″"}},
        {3, {"5339", "77", "99"},
         {"  35°59′30″", "139°59′15″", "  36° 0′ 0″", "139°59′15″", "  36° 0′ 0″", "140° 0′ 0″", "  35°59′30″",
          "140° 0′ 0″"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " " << c.code.join("-").toStdString());
        chooseLevel(c.level);
        const char* names[] = {"Text1", "Text2", "Text3"};
        for (int i = 0; i < c.code.size();) {
            type(field(names[i]), c.code[i]);
            pressEnter(field(names[i]));
            if (++i < c.code.size()) {
                EXPECT_EQ(focused(), names[i]);
                EXPECT_EQ(corners(), QStringList(8, QString()));
            }
        }
        EXPECT_EQ(corners(), c.corners);
        EXPECT_EQ(focused(), "Text1");
    }
}

// A code field left blank is written back as its zeros before it is read.
TEST_F(BL_Mesh, BlankCodesReadAsZeros)
{
    chooseLevel(1);
    enterCode({""});
    EXPECT_EQ(textOf(screen, "Text1"), "0000");
    EXPECT_EQ(texts({"txtB1", "txtL1", "txtB3", "txtL3"}),
              QStringList({"   0° 0′ 0″", "100° 0′ 0″", "   0°40′ 0″", "101° 0′ 0″"}));

    chooseLevel(3);
    enterCode({"  ", " ", ""});
    EXPECT_EQ(codeFields(), QStringList({"0000", "00", "00"}));
    EXPECT_EQ(texts({"txtB3", "txtL3"}), QStringList({"   0° 0′30″", "100° 0′45″"}));
}

// The second-level code is refused from 78 on, its value rounded halves to
// even; only the value counts, so 18 passes.
TEST_F(BL_Mesh, SecondLevelCodeCheck)
{
    struct Case {
        const char* code;
        bool refused;
    } const cases[] = {{"78", true}, {"77.5", true}, {"99", true}, {"76.5", false}, {"77", false}, {"18", false}};
    for (const int level : {2, 3}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "level " << level << " code " << c.code);
            chooseLevel(level);
            enterCode({"5339", c.code});
            if (c.refused) {
                expectMessage("２次メッシュコードが存在しません。（00～77）");
                EXPECT_EQ(focused(), "Text2");
                EXPECT_EQ(corners(), QStringList(8, QString()));
            } else {
                EXPECT_TRUE(boxes.shown.empty());
                EXPECT_EQ(focused(), level == 2 ? "Text1" : "Text3");
                EXPECT_EQ(textOf(screen, "txtB1").isEmpty(), level == 3);
            }
        }
    }
}

// A digit group that is not a number (a letter, or a blank such as the missing
// second digit of a one-character code) is a type mismatch: the shared error
// dialog, and the corners on screen stay as they were. The fields of the
// levels read before the fault were written back; those below were not.
TEST_F(BL_Mesh, DigitGroupsThatAreNotNumbersRaiseTypeMismatch)
{
    struct Case {
        const char* name;
        int level;
        QStringList code;
        QStringList fieldsAfter;
    } const cases[] = {
        {"letter in the first level", 1, {"53a9"}, {"53a9", "", ""}},
        {"one-character second level", 2, {"5339", "4"}, {"5339", "4", ""}},
        {"blank first level, then one character", 2, {"", "4"}, {"0000", "4", ""}},
        {"letter in the first level, second blank", 2, {"5x39", ""}, {"5x39", "", ""}},
        {"one-character third level", 3, {"5339", "46", "1"}, {"5339", "46", "1"}},
    };
    const QStringList good = {"5339", "46", "11"};
    const auto setCode = [this](const QStringList& parts) {
        for (int i = 0; i < parts.size(); ++i)
            field(qPrintable(QString("Text%1").arg(i + 1)))->setText(parts[i]);
        pressEnter(field(qPrintable(QString("Text%1").arg(parts.size()))));
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        chooseLevel(c.level);
        setCode(good.mid(0, c.level));
        const QStringList before = corners();
        ASSERT_FALSE(before[0].isEmpty());

        setCode(c.code);
        expectTypeMismatch();
        EXPECT_EQ(corners(), before);
        EXPECT_EQ(codeFields(), c.fieldsAfter);
    }
}

TEST_F(BL_Mesh, EndButtonsCloseTheScreen)
{
    for (const char* end : {"cmdEnd1", "cmdEnd2"}) {
        SCOPED_TRACE(end);
        auto* mesh = open<frmBL_Mesh>();
        if (QString(end) == "cmdEnd2")
            click(mesh, "cmdMesh_BL");
        QPointer<frmBL_Mesh> alive(mesh);
        QTest::mouseClick(child<QPushButton>(mesh, end), Qt::LeftButton);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(alive.isNull());
    }
}

} // namespace
