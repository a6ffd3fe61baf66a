// format_patterns.cpp - texts of the format_patterns catalogue: parsing a value
// with a format pattern (prefix, suffix, components, ranges of date and time
// fields).
#include "catalogues/VKCatalogueData.h"

namespace {
// Despite its name, {format} is the input that could not be parsed; the pattern itself appears
// only as {pattern} in IncorrectFormatPattern. Passing the pattern as {format} would make the
// message blame the wrong string. For a component 'Y' with length 4 and the input '98',
// PatternMinLengthDoesNotMatch reads "Die Pattern-Komponente 'Y' hat die Minimallänge 4! '98' kann
// nicht geparst werden."
constexpr TCatalogueEntry kFormatPatterns[] = {
    {u"PrefixDoesNotMatch", u"Das Präfix '{prefix}' stimmt nicht überein.", "{prefix}"},
    {u"SuffixDoesNotMatch", u"Das Suffix '{suffix}' stimmt nicht überein.", "{suffix}"},
    {u"ValueIsNotANumber", u"Der Wert '{value}' ist keine Zahl.", "{value}"},
    {u"IncorrectFormatPattern", u"Das Formatmuster '{pattern}' ist ungültig.", "{pattern}"},
    {u"UnknownFormatModifier",
     u"Das Formatmuster enthält einen unbekannten Formatmodifikator. '{format}' kann nicht geparst werden.", "{format}"},
    {u"PatternDoesNotMatch",
     u"'{format}' entspricht nicht dem Formatmuster und kann nicht geparst werden.", "{format}"},
    {u"PatternComponentDoesNotMatch",
     u"Die Komponente des Formatmusters für das Feld {field} stimmt nicht mit '{format}' überein.", "{field}{format}"},
    {u"PatternNotMatchingField",
     u"Das Formatmuster passt nicht zum Feld {field}. '{format}' kann nicht geparst werden.",
     "{field}{format}"},
    {u"PatternMinLengthDoesNotMatch",
     u"Die Pattern-Komponente '{component}' hat die Minimallänge {length}! '{format}' kann nicht geparst werden.",
     "{component}{length}{format}"},
    {u"UnknownComponent", u"Die Komponente '{component}' des Formatmusters ist unbekannt.", "{component}"},
    {u"DayOutOfRange", u"Der Tag {day} liegt außerhalb des zulässigen Bereichs.", "{day}"},
    {u"MonthOutOfRange",
     u"Der Monat {month} liegt außerhalb des zulässigen Bereichs.", "{month}"},
    {u"HourOutOfRange", u"Die Stunde {hour} liegt außerhalb des zulässigen Bereichs.", "{hour}"},
    {u"MinuteOutOfRange",
     u"Die Minute {minute} liegt außerhalb des zulässigen Bereichs.", "{minute}"},
    {u"SecondOutOfRange",
     u"Die Sekunde {second} liegt außerhalb des zulässigen Bereichs.", "{second}"},
    {},
};
}  // namespace

// Each range row names its placeholder after the part it reports, such as {day} or {hour}, where
// datetime_ranges uses {value} throughout, so the arguments for one catalogue do not fit the
// other.
VK_CATALOGUE(format_patterns, kFormatPatterns);
