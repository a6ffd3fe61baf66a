// color_names.cpp - texts of the color_names catalogue: the sixteen basic
// user-interface colours.
#include "catalogues/VKCatalogueData.h"

namespace {
// Near shades need texts that stay distinct, since the name is all these rows offer: green is
// "Grün" but lime "Hellgrün", and aqua is "Aquamarin" but teal "Blaugrün". The empty entry ends
// the table and is not a seventeenth colour.
constexpr TCatalogueEntry kColorNames[] = {
    {u"GuiColorAqua", u"Aquamarin", ""},
    {u"GuiColorBlack", u"Schwarz", ""},
    {u"GuiColorBlue", u"Blau", ""},
    {u"GuiColorFuchsia", u"Fuchsia", ""},
    {u"GuiColorGray", u"Grau", ""},
    {u"GuiColorGreen", u"Grün", ""},
    {u"GuiColorLime", u"Hellgrün", ""},
    {u"GuiColorMaroon", u"Kastanienbraun", ""},
    {u"GuiColorNavy", u"Marineblau", ""},
    {u"GuiColorOlive", u"Olivgrün", ""},
    {u"GuiColorPurple", u"Violett", ""},
    {u"GuiColorRed", u"Rot", ""},
    {u"GuiColorSilver", u"Silber", ""},
    {u"GuiColorTeal", u"Blaugrün", ""},
    {u"GuiColorYellow", u"Gelb", ""},
    {u"GuiColorWhite", u"Weiß", ""},
    {},
};
}  // namespace

// The rows are not in strict alphabetical order, as yellow comes before white.
VK_CATALOGUE(color_names, kColorNames);
