// generator_messages.cpp - texts of the generator_messages catalogue: the code generator.
#include "catalogues/VKCatalogueData.h"

namespace {
// ErrorCaption and ConstantVariableOrExpression are fragments without a full stop, to be used as a
// caption or label and not as a sentence.
constexpr TCatalogueEntry kGeneratorMessages[] = {
    {u"ErrorCaption", u"FEHLER", ""},
    {u"ConstantVariableOrExpression", u"Konstante, Variable oder Ausdruck", ""},
    {u"CouldNotSetDefaultValue", u"Standardwert für '{name}' konnte nicht gesetzt werden", "{name}"},
    {u"ProgressGenerating", u"Die Datei '{filename}' wird generiert …", "{filename}"},
    {},
};
}  // namespace

// The file name in ProgressGenerating is already quoted by the text.
VK_CATALOGUE(generator_messages, kGeneratorMessages);
