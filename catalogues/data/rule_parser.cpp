// rule_parser.cpp - texts of the rule_parser catalogue: the one message of the XULE
// parser.
#include "catalogues/VKCatalogueData.h"

namespace {
constexpr TCatalogueEntry kRuleParser[] = {
    {u"xule_syntax_error", u"Syntaxfehler in {scope}.", "{scope}"},
    {},
};
}  // namespace

VK_CATALOGUE(rule_parser, kRuleParser);
