#pragma once
// The fixture of the centreline screens' tests: the screen opened as its
// sub-menu opens it for a kind, and the base point typed field by field.

#include "core/screens/program_values.h"
#include "tests/support/screen_fixture.h"

template <typename Screen>
class CentrelineFixture : public ScreenFixture<Screen> {
protected:
    // The screen as the sub-menu opens it for kind, with decimals in force.
    void openKind(int16_t kind, int16_t decimals = 3)
    {
        programValues().KeisanSyurui = kind;
        this->reopen();
        if (decimals == 6)
            this->click(this->screen, "Option6");
    }
    // The base point, typed with Enter from its first field (R or A for a curve).
    void enterBase(const QString& R, const QString& TD, const QString& X, const QString& Y, const QString& T)
    {
        if (this->field("txtR")->isVisible())
            this->enterFields({{"txtR", R}});
        this->enterFields({{"txtBCTD", TD}, {"txtBCX", X}, {"txtBCY", Y}, {"txtBCT", T}});
    }
    // The base point of the reference cases: chainage 100, (1000, 2000), 30°.
    void enterPartBase(const QString& R) { enterBase(R, "100", "1000", "2000", "30"); }
    // The base point of the zone-sized cases: chainage 1 234.567,
    // (-34 567.123, 12 345.678), 47°15′23″.
    void enterZoneBase(const QString& R) { enterBase(R, "1234.567", "-34567.123", "12345.678", "47.1523"); }
    bool shown(const char* name) const { return this->template control<QWidget>(name)->isVisible(); }
};
