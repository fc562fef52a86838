// A batch file gives the screens' results line for line: random points over
// Japan typed into each calculation's screen as a surveyor types them, and the
// same points through the batch calculation. Where the batch writes as many
// decimals as the screen shows the digits are the same; where it writes more
// (convergence, azimuths, geocentric latitudes) the screen's value is the
// batch's rounded, to half a unit of the screen's last digit.
#include "batch/angle_notation.h"
#include "batch/batch_run.h"
#include "batch/memory_stream.h"
#include "core/screens/program_values.h"
#include "geodesy/screens/frmAreaCoordCnge_Keisan2.h"
#include "geodesy/screens/frmBLH_XYZkeisan2.h"
#include "geodesy/screens/frmBL_Mesh.h"
#include "geodesy/screens/frmBL_XY_Keisan2.h"
#include "geodesy/screens/frmSA_Keisan2.h"
#include "geodesy/screens/frmST_Keisan2.h"
#include "tests/geodesy/screens/zone_list_driver.h"
#include "tests/support/screen_fixture.h"

#include <QRadioButton>
#include <QRegularExpression>
#include <cmath>
#include <random>

namespace {

// 40 points per calculation; the plane distance test splits them into 20 pairs for each of its two
// zones.
constexpr int kPoints = 40; // per calculation

// The results the batch writes for lines (one point each), field by field.
std::vector<QStringList> batchResults(const BatchOptions& options, const QStringList& lines)
{
    // Each point goes on its own line, with a newline after the last one too.
    const std::string input = (lines.join('\n') + '\n').toStdString();
    MemorySource in(input);
    MemorySink out;
    const BatchSummary summary = runBatch(options, in, out);
    // Every point generated lies within its calculation's range, so none may fail.
    EXPECT_EQ(summary.failed, 0);
    std::vector<QStringList> results;
    // The results are the last `columns` fields of each line, after the echoed inputs: a bl2xy
    // line of 2 inputs and 4 results yields fields 2 to 5.
    const std::size_t columns = infoOf(options.calculation).columns.size();
    // SkipEmptyParts drops the empty piece after the final newline, so results has exactly one
    // entry per point.
    for (const QString& line : QString::fromStdString(out.text).split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(',');
        results.push_back(fields.mid(fields.size() - static_cast<int>(columns)));
    }
    return results;
}

// A metres field of a screen as the batch writes it: " -110 316.7328m" is "-110316.7328".
QString digits(QString text) { return text.remove(' ').remove('m'); }

// An angle text of a screen, "-  0°40′ 9.25″" or " 35°39′15.12345″", in degrees.
double screenDegrees(QString text)
{
    text.remove(' ');
    // The regular expression carries no sign, so the sign is taken first: "-  0°40′ 9.25″" gives
    // -(0 + 40/60 + 9.25/3600) = -0.669236°.
    const bool negative = text.startsWith('-');
    static const QRegularExpression parts(QStringLiteral("([0-9]+)°([0-9]+)′([0-9.]+)″"));
    const QRegularExpressionMatch m = parts.match(text);
    EXPECT_TRUE(m.hasMatch()) << text.toStdString();
    const double degrees = m.captured(1).toDouble() + m.captured(2).toDouble() / 60 + m.captured(3).toDouble() / 3600;
    return negative ? -degrees : degrees;
}

// A d.mmss text of the batch in degrees.
double batchDegrees(const QString& text)
{
    AngleValue angle{};
    EXPECT_EQ(readAngle(text.toStdString(), AngleNotation::Dmmss, angle), AngleRead::Read) << text.toStdString();
    return angle.degrees;
}

// The screen's angle rounded to decimals of a second is the batch's angle.
void expectRoundedFrom(const QString& screen, const QString& batch, int decimals, const QString& point)
{
    // The allowance is half a unit of the screen's last decimal of seconds plus 0.0005″: 0.0055″
    // for 2 decimals, divided by 3600 to compare in degrees.
    const double halfUnit = 0.5 * std::pow(10.0, -decimals) + 0.0005; // and the batch's own rounding
    EXPECT_NEAR(screenDegrees(screen), batchDegrees(batch), halfUnit / 3600) << point.toStdString();
}

// The d.mmss digits of an angle text with its seconds' decimals: " 35°39′15.12345″" is "35.391512345".
QString dmmssDigits(QString text)
{
    text.remove(' ');
    // Minutes and seconds are padded to two digits: "-0°40′9.25″" gives "-0.400925".
    static const QRegularExpression parts(QStringLiteral("(-?[0-9]+)°([0-9]+)′([0-9]+)\\.([0-9]+)″"));
    const QRegularExpressionMatch m = parts.match(text);
    EXPECT_TRUE(m.hasMatch()) << text.toStdString();
    return m.captured(1) + '.' + m.captured(2).rightJustified(2, '0') + m.captured(3).rightJustified(2, '0')
        + m.captured(4);
}

// The fixed seed 20 gives the same points on every run, so a failure can be repeated.
class ScreensAndBatch : public ScreenTest {
protected:
    // A d.mmss text of a random angle between lo and hi degrees, to 0.0001″.
    QString dmmss(double lo, double hi)
    {
        const double degrees = std::uniform_real_distribution<double>(lo, hi)(random);
        // Counts 0.0001″ units, 36000000 to a degree, truncated. 35.5° is 1278000000 units: 35°,
        // 1278000000/600000 % 60 = 30′, 127800 % 60 = 0″, giving "35.30000000".
        const auto units = static_cast<long long>(degrees * 36000000.0);
        return QString::asprintf("%lld.%02lld%02lld%04lld", units / 36000000, units / 600000 % 60, units / 10000 % 60,
                                 units % 10000);
    }
    QString metres(double lo, double hi)
    {
        // Four decimals, 0.1 mm, the finest digit a plane coordinate gets here.
        return QString::number(std::uniform_real_distribution<double>(lo, hi)(random), 'f', 4);
    }
    // Sets only the calculation, the zone and the decimals; every other option keeps its default.
    static BatchOptions options(Calculation calculation, int16_t zone, int16_t decimals)
    {
        BatchOptions o;
        o.calculation = calculation;
        o.zone = zone;
        o.decimals = decimals;
        return o;
    }

    std::mt19937_64 random{20};
};

TEST_F(ScreensAndBatch, LatitudeLongitudeAndPlane)
{
    // The screen reads the zone from the program values when it opens, so the zone must be set
    // first.
    programValues().ZahyoKei = 9;
    auto* screen = open<frmBL_XY_Keisan2>();
    QStringList points;
    for (int i = 0; i < kPoints; ++i)
        points << dmmss(34.5, 37.5) + ',' + dmmss(138.2, 141.5);
    // All the points go through the batch once, and then each one is typed into the screen and
    // compared.
    const auto toPlane = batchResults(options(Calculation::Bl2xy, 9, 4), points);
    for (int i = 0; i < kPoints; ++i) {
        const QStringList in = points[i].split(',');
        enter({{child(screen, "txtB"), in[0]}, {child(screen, "txtL"), in[1]}});
        const auto& out = toPlane[static_cast<std::size_t>(i)];
        EXPECT_EQ(digits(textOf(screen, "txtX")), out[0]) << points[i].toStdString();
        EXPECT_EQ(digits(textOf(screen, "txtY")), out[1]) << points[i].toStdString();
        // The convergence is written with more decimals than the screen's 2 decimals of seconds,
        // so it is compared by rounding; X, Y and the scale factor must match digit for digit.
        expectRoundedFrom(textOf(screen, "txtG"), out[2], 2, points[i]);
        EXPECT_EQ(digits(textOf(screen, "txtM")), out[3]) << points[i].toStdString();
    }

    // Option2 turns the same screen round: txtB and txtL take X and Y, and txtX and txtY show the
    // latitude and the longitude.
    click(screen, "Option2");
    QStringList plane;
    for (int i = 0; i < kPoints; ++i)
        plane << metres(-200000, 200000) + ',' + metres(-150000, 150000);
    const auto toLatitude = batchResults(options(Calculation::Xy2bl, 9, 4), plane);
    for (int i = 0; i < kPoints; ++i) {
        const QStringList in = plane[i].split(',');
        enter({{child(screen, "txtB"), in[0]}, {child(screen, "txtL"), in[1]}});
        const auto& out = toLatitude[static_cast<std::size_t>(i)];
        // Latitude and longitude must give the same d.mmss digits as the batch's text.
        EXPECT_EQ(dmmssDigits(textOf(screen, "txtX")), out[0]) << plane[i].toStdString();
        EXPECT_EQ(dmmssDigits(textOf(screen, "txtY")), out[1]) << plane[i].toStdString();
        expectRoundedFrom(textOf(screen, "txtG"), out[2], 2, plane[i]);
        EXPECT_EQ(digits(textOf(screen, "txtM")), out[3]) << plane[i].toStdString();
    }
}

TEST_F(ScreensAndBatch, ZoneToZone)
{
    auto* screen = open<frmAreaCoordCnge_Keisan2>();
    // The zones are chosen by their list text, where one-digit zones are padded as " 9".
    choose(child<QComboBox>(screen, "Combo1"), " 9");
    choose(child<QComboBox>(screen, "Combo2"), "10");
    BatchOptions o = options(Calculation::Xy2xy, 9, 3);
    // The target zone has no parameter in options(), so it is set here.
    o.toZone = 10;
    QStringList points;
    for (int i = 0; i < kPoints; ++i)
        points << metres(-150000, 250000) + ',' + metres(-100000, 150000);
    const auto results = batchResults(o, points);
    for (int i = 0; i < kPoints; ++i) {
        const QStringList in = points[i].split(',');
        enter({{child(screen, "txtX1"), in[0]}, {child(screen, "txtY1"), in[1]}});
        EXPECT_EQ(digits(textOf(screen, "txtX2")), results[static_cast<std::size_t>(i)][0]) << points[i].toStdString();
        EXPECT_EQ(digits(textOf(screen, "txtY2")), results[static_cast<std::size_t>(i)][1]) << points[i].toStdString();
    }
}

TEST_F(ScreensAndBatch, Geocentric)
{
    auto* screen = open<frmBLH_XYZkeisan2>();
    QStringList points;
    for (int i = 0; i < kPoints; ++i)
        points << dmmss(24, 46) + ',' + dmmss(123, 146) + ',' + metres(-50, 3800);
    const auto toGeocentric = batchResults(options(Calculation::Blh2xyz, 0, 3), points);
    QStringList geocentric;
    for (int i = 0; i < kPoints; ++i) {
        const QStringList in = points[i].split(',');
        enter({{child(screen, "txt_B"), in[0]}, {child(screen, "txt_L"), in[1]}, {child(screen, "txt_H"), in[2]}});
        const auto& out = toGeocentric[static_cast<std::size_t>(i)];
        EXPECT_EQ((QStringList{digits(textOf(screen, "txt_X")), digits(textOf(screen, "txt_Y")),
                               digits(textOf(screen, "txt_Z"))}),
                  out)
            << points[i].toStdString();
        // The batch's own geocentric results become the inputs of the reverse calculation, which
        // thus starts from exactly the digits written.
        geocentric << out.join(',');
    }

    click(screen, "Option2");
    const auto toGeodetic = batchResults(options(Calculation::Xyz2blh, 0, 3), geocentric);
    for (int i = 0; i < kPoints; ++i) {
        const QStringList in = geocentric[i].split(',');
        enter({{child(screen, "txt_X"), in[0]}, {child(screen, "txt_Y"), in[1]}, {child(screen, "txt_Z"), in[2]}});
        const auto& out = toGeodetic[static_cast<std::size_t>(i)];
        expectRoundedFrom(textOf(screen, "txt_B"), out[0], 4, geocentric[i]);
        expectRoundedFrom(textOf(screen, "txt_L"), out[1], 4, geocentric[i]);
        // Every point lies north and east, so the N and E buttons must both be checked; the screen
        // shows signs through them, not in the text.
        EXPECT_TRUE(child<QRadioButton>(screen, "opt_N")->isChecked() && child<QRadioButton>(screen, "opt_E")->isChecked());
        EXPECT_EQ(digits(textOf(screen, "txt_H")), out[2]) << geocentric[i].toStdString();
    }
}

TEST_F(ScreensAndBatch, GeodesicDistanceAndAzimuths)
{
    auto* screen = open<frmSA_Keisan2>();
    QStringList pairs;
    // Both points of a pair in a square of the batch's geodesic span somewhere in and around Japan.
    for (int i = 0; i < kPoints; ++i) {
        // The start of the square is drawn so that square plus span stays within 46° and 146°.
        const double B = std::uniform_real_distribution<double>(24, 46 - kGeodesicSpan)(random);
        const double L = std::uniform_real_distribution<double>(123, 146 - kGeodesicSpan)(random);
        // Both points fall in one square of side kGeodesicSpan, so their differences in latitude
        // and longitude stay within the span and no pair is refused.
        pairs << dmmss(B, B + kGeodesicSpan) + ',' + dmmss(L, L + kGeodesicSpan) + ','
                + dmmss(B, B + kGeodesicSpan) + ',' + dmmss(L, L + kGeodesicSpan);
    }
    const auto results = batchResults(options(Calculation::Geodesic, 0, 3), pairs);
    for (int i = 0; i < kPoints; ++i) {
        const QStringList in = pairs[i].split(',');
        enter({{child(screen, "txtB1"), in[0]}, {child(screen, "txtL1"), in[1]}, {child(screen, "txtB2"), in[2]},
               {child(screen, "txtL2"), in[3]}});
        const auto& out = results[static_cast<std::size_t>(i)];
        EXPECT_EQ(digits(textOf(screen, "txtS")), out[0]) << pairs[i].toStdString();
        // The azimuths are compared by rounding to the screen's 4 decimals of seconds; the
        // distance must match digit for digit.
        expectRoundedFrom(textOf(screen, "txtA12"), out[1], 4, pairs[i]);
        expectRoundedFrom(textOf(screen, "txtA21"), out[2], 4, pairs[i]);
    }
}

TEST_F(ScreensAndBatch, PlaneDistanceAndDirectionAngles)
{
    // Zone 9 and zone 0; the screen is opened after each zone is set and closed at the end of each
    // pass.
    for (const int16_t zone : {int16_t{9}, int16_t{0}}) {
        programValues().ZahyoKei = zone;
        auto* screen = open<frmST_Keisan2>();
        QStringList pairs;
        for (int i = 0; i < kPoints / 2; ++i)
            pairs << metres(-200000, 200000) + ',' + metres(-150000, 150000) + ',' + metres(-200000, 200000) + ','
                    + metres(-150000, 150000);
        const auto results = batchResults(options(Calculation::Xy2st, zone, 3), pairs);
        for (int i = 0; i < kPoints / 2; ++i) {
            const QStringList in = pairs[i].split(',');
            enter({{child(screen, "txtX1"), in[0]}, {child(screen, "txtY1"), in[1]}, {child(screen, "txtX2"), in[2]},
                   {child(screen, "txtY2"), in[3]}});
            // Both distances and both direction angles must match the batch's fields exactly, the
            // angles as d.mmss digits.
            EXPECT_EQ((QStringList{digits(textOf(screen, "txtS1")), dmmssDigits(textOf(screen, "txtT12")),
                                   dmmssDigits(textOf(screen, "txtT21")), digits(textOf(screen, "txtS2"))}),
                      results[static_cast<std::size_t>(i)])
                << "zone " << zone << ": " << pairs[i].toStdString();
        }
        screen->close();
    }
}

TEST_F(ScreensAndBatch, MeshCodes)
{
    auto* screen = open<frmBL_Mesh>();
    QStringList points;
    for (int i = 0; i < kPoints; ++i)
        points << dmmss(24, 46) + ',' + dmmss(123, 146);
    const auto results = batchResults(options(Calculation::Mesh, 0, 4), points);
    for (int i = 0; i < kPoints; ++i) {
        const QStringList in = points[i].split(',');
        enter({{child(screen, "txtB"), in[0]}, {child(screen, "txtL"), in[1]}});
        // The three code fields of the screen, joined in order, must equal the batch's third
        // column, the full code.
        const QString screenCode = textOf(screen, "txt1zi") + textOf(screen, "txt2zi") + textOf(screen, "txt3zi");
        EXPECT_EQ(screenCode, results[static_cast<std::size_t>(i)][2]) << points[i].toStdString();
    }
}

} // namespace
