/*
 * Fills, formats and reads the zone combo boxes. Zone numbers are shown right-aligned in two
 * characters and are read back through the field-number parser.
 */
#include "geodesy/screens/zone_list.h"

#include "core/angle_text.h"
#include "core/screens/calc_screen.h"
#include "core/checked_math.h"
#include "core/field_number.h"

#include <QComboBox>

namespace {
constexpr int16_t kLastZone = 19;
}

void fillZoneList(QComboBox* list, ArbitraryZone arbitrary)
{
    if (arbitrary == ArbitraryZone::AtBothEnds)
        list->addItem(zoneText(0));
    for (int16_t zone = 1; zone <= kLastZone; ++zone)
        list->addItem(zoneText(zone));
    if (arbitrary == ArbitraryZone::AtBothEnds)
        list->addItem(zoneText(0));
}

QString zoneText(int16_t zone) { return qstr(rightAligned(zone, 2)); }

void showZone(QComboBox* list, int16_t zone)
{
    const QString text = zoneText(zone);
    // A zone that is not in the list, such as 25, gives index -1, so no item is current. Where the
    // list is editable, the edit text still shows that zone.
    list->setCurrentIndex(list->findText(text));
    list->setEditText(text);
}

// The value is rounded and checked to 16 bits, so "3.5" gives 4 and a huge number raises overflow.
int16_t zoneOf(const QString& text) { return checked::toInt16(readFieldNumber(text.toStdString())); }

