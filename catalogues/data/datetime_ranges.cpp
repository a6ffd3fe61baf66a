// datetime_ranges.cpp - texts of the datetime_ranges catalogue: range errors of
// date, time and duration values, numeric overflow and failed conversions.
#include "catalogues/VKCatalogueData.h"

namespace {
// A day is judged against its month, so DayOutOfRange needs both numbers: value 31 and month 4
// give "Der Tag 31 liegt für den Monat 4 außerhalb des zulässigen Bereichs." The other calendar
// and clock rows take {value} alone. ConversionError2 is ConversionError plus a {reason}; without
// a reason the first form avoids a text that ends in a bare colon.
constexpr TCatalogueEntry kDatetimeRanges[] = {
    {u"MonthOutOfRange", u"Der Monat {value} befindet sich außerhalb des Bereichs.", "{value}"},
    {u"DayOutOfRange", u"Der Tag {value} liegt für den Monat {month} außerhalb des zulässigen Bereichs.", "{value}{month}"},
    {u"HourOutOfRange", u"Die Stunde {value} liegt außerhalb des zulässigen Bereichs.", "{value}"},
    {u"MinuteOutOfRange", u"Die Minute {value} liegt außerhalb des zulässigen Bereichs.", "{value}"},
    {u"SecondOutOfRange", u"Die Sekunde {value} liegt außerhalb des zulässigen Bereichs.", "{value}"},
    {u"DurationMixedSigns",
     u"Die Komponenten der Zeitdauer haben unterschiedliche Vorzeichen.", ""},
    {u"NumericOverflow", u"Es ist ein numerischer Überlauf aufgetreten.", ""},
    {u"NumericNaN", u"Der Wert ist keine Zahl (NaN).", ""},
    {u"ConversionError",
     u"Die Konvertierung in {targetType} ist für '{value}' fehlgeschlagen", "{targetType}{value}"},
    {u"ConversionError2",
     u"Die Konvertierung in {targetType} ist für '{value}' fehlgeschlagen: {reason}",
     "{targetType}{value}{reason}"},
    {u"OutOfRange", u"Der Wert liegt außerhalb des zulässigen Bereichs.", ""},
    {u"DebugTraceBinary", u"Binärwert", ""},
    {},
};
}  // namespace

// DayOutOfRange and its siblings also exist in format_patterns with other placeholder names, so a
// key has meaning only together with its catalogue.
VK_CATALOGUE(datetime_ranges, kDatetimeRanges);
