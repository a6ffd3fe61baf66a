// text_parser_ui.cpp - texts of the text_parser_ui catalogue: the two messages of the text-parser
// window.
#include "catalogues/VKCatalogueData.h"

namespace {
constexpr TCatalogueEntry kTextParserUi[] = {
    {u"Text", u"{text}'", "{text}"},
    {u"EDICollectionNotFound", u"Die EDI-Collection '{collection}' wurde nicht gefunden.", "{collection}"},
    {},
};
}  // namespace

VK_CATALOGUE(text_parser_ui, kTextParserUi);
