// VKUnicodeTablesTestNames.h - the names of the four Unicode tables, in table order.
//
// Written out by hand from the Unicode 9.0.0 files (Blocks.txt names with
// the spaces removed, the category abbreviations, the four-letter script
// codes), so the tests check the generator's spelling and its byte order.
#ifndef VK_TESTS_CHARDATA_VKUNICODETABLESTESTNAMES_H
#define VK_TESTS_CHARDATA_VKUNICODETABLESTESTNAMES_H

// 273 blocks of Blocks.txt and six further entries.
inline constexpr const char* kBlockNames[] = {
    "Adlam", "AegeanNumbers", "Ahom", "AlchemicalSymbols", "AlphabeticPresentationForms",
    "AnatolianHieroglyphs", "AncientGreekMusicalNotation", "AncientGreekNumbers", "AncientSymbols",
    "Arabic", "ArabicExtended-A", "ArabicMathematicalAlphabeticSymbols",
    "ArabicPresentationForms-A", "ArabicPresentationForms-B", "ArabicSupplement", "Armenian",
    "Arrows", "Avestan", "Balinese", "Bamum", "BamumSupplement", "BasicLatin", "BassaVah", "Batak",
    "Bengali", "Bhaiksuki", "BlockElements", "Bopomofo", "BopomofoExtended", "BoxDrawing", "Brahmi",
    "BraillePatterns", "Buginese", "Buhid", "ByzantineMusicalSymbols", "CJKCompatibility",
    "CJKCompatibilityForms", "CJKCompatibilityIdeographs", "CJKCompatibilityIdeographsSupplement",
    "CJKRadicalsSupplement", "CJKStrokes", "CJKSymbolsandPunctuation", "CJKUnifiedIdeographs",
    "CJKUnifiedIdeographsExtensionA", "CJKUnifiedIdeographsExtensionB",
    "CJKUnifiedIdeographsExtensionC", "CJKUnifiedIdeographsExtensionD",
    "CJKUnifiedIdeographsExtensionE", "Carian", "CaucasianAlbanian", "Chakma", "Cham", "Cherokee",
    "CherokeeSupplement", "CombiningDiacriticalMarks", "CombiningDiacriticalMarksExtended",
    "CombiningDiacriticalMarksSupplement", "CombiningDiacriticalMarksforSymbols",
    "CombiningHalfMarks", "CombiningMarksforSymbols", "CommonIndicNumberForms", "ControlPictures",
    "Coptic", "CopticEpactNumbers", "CountingRodNumerals", "Cuneiform",
    "CuneiformNumbersandPunctuation", "CurrencySymbols", "CypriotSyllabary", "Cyrillic",
    "CyrillicExtended-A", "CyrillicExtended-B", "CyrillicExtended-C", "CyrillicSupplement",
    "CyrillicSupplementary", "Deseret", "Devanagari", "DevanagariExtended", "Dingbats",
    "DominoTiles", "Duployan", "EarlyDynasticCuneiform", "EgyptianHieroglyphs", "Elbasan",
    "Emoticons", "EnclosedAlphanumericSupplement", "EnclosedAlphanumerics",
    "EnclosedCJKLettersandMonths", "EnclosedIdeographicSupplement", "Ethiopic", "EthiopicExtended",
    "EthiopicExtended-A", "EthiopicSupplement", "GeneralPunctuation", "GeometricShapes",
    "GeometricShapesExtended", "Georgian", "GeorgianSupplement", "Glagolitic",
    "GlagoliticSupplement", "Gothic", "Grantha", "Greek", "GreekExtended", "GreekandCoptic",
    "Gujarati", "Gurmukhi", "HalfwidthandFullwidthForms", "HangulCompatibilityJamo", "HangulJamo",
    "HangulJamoExtended-A", "HangulJamoExtended-B", "HangulSyllables", "Hanunoo", "Hatran",
    "Hebrew", "HighPrivateUseSurrogates", "HighSurrogates", "Hiragana", "IPAExtensions",
    "IdeographicDescriptionCharacters", "IdeographicSymbolsandPunctuation", "ImperialAramaic",
    "InscriptionalPahlavi", "InscriptionalParthian", "Javanese", "Kaithi", "KanaSupplement",
    "Kanbun", "KangxiRadicals", "Kannada", "Katakana", "KatakanaPhoneticExtensions", "KayahLi",
    "Kharoshthi", "Khmer", "KhmerSymbols", "Khojki", "Khudawadi", "Lao", "Latin-1Supplement",
    "LatinExtended-A", "LatinExtended-B", "LatinExtended-C", "LatinExtended-D", "LatinExtended-E",
    "LatinExtendedAdditional", "Lepcha", "LetterlikeSymbols", "Limbu", "LinearA",
    "LinearBIdeograms", "LinearBSyllabary", "Lisu", "LowSurrogates", "Lycian", "Lydian", "Mahajani",
    "MahjongTiles", "Malayalam", "Mandaic", "Manichaean", "Marchen",
    "MathematicalAlphanumericSymbols", "MathematicalOperators", "MeeteiMayek",
    "MeeteiMayekExtensions", "MendeKikakui", "MeroiticCursive", "MeroiticHieroglyphs", "Miao",
    "MiscellaneousMathematicalSymbols-A", "MiscellaneousMathematicalSymbols-B",
    "MiscellaneousSymbols", "MiscellaneousSymbolsAndPictographs", "MiscellaneousSymbolsandArrows",
    "MiscellaneousSymbolsandPictographs", "MiscellaneousTechnical", "Modi", "ModifierToneLetters",
    "Mongolian", "MongolianSupplement", "Mro", "Multani", "MusicalSymbols", "Myanmar",
    "MyanmarExtended-A", "MyanmarExtended-B", "NKo", "Nabataean", "NewTaiLue", "Newa",
    "NumberForms", "Ogham", "OlChiki", "OldHungarian", "OldItalic", "OldNorthArabian", "OldPermic",
    "OldPersian", "OldSouthArabian", "OldTurkic", "OpticalCharacterRecognition", "Oriya",
    "OrnamentalDingbats", "Osage", "Osmanya", "PahawhHmong", "Palmyrene", "PauCinHau", "Phags-pa",
    "PhaistosDisc", "Phoenician", "PhoneticExtensions", "PhoneticExtensionsSupplement",
    "PlayingCards", "PrivateUse", "PrivateUseArea", "PsalterPahlavi", "Rejang",
    "RumiNumeralSymbols", "Runic", "Samaritan", "Saurashtra", "Sharada", "Shavian",
    "ShorthandFormatControls", "Siddham", "Sinhala", "SinhalaArchaicNumbers", "SmallFormVariants",
    "SoraSompeng", "SpacingModifierLetters", "Specials", "Sundanese", "SundaneseSupplement",
    "SuperscriptsandSubscripts", "SupplementalArrows-A", "SupplementalArrows-B",
    "SupplementalArrows-C", "SupplementalMathematicalOperators", "SupplementalPunctuation",
    "SupplementalSymbolsandPictographs", "SupplementaryPrivateUseArea-A",
    "SupplementaryPrivateUseArea-B", "SuttonSignWriting", "SylotiNagri", "Syriac", "Tagalog",
    "Tagbanwa", "Tags", "TaiLe", "TaiTham", "TaiViet", "TaiXuanJingSymbols", "Takri", "Tamil",
    "Tangut", "TangutComponents", "Telugu", "Thaana", "Thai", "Tibetan", "Tifinagh", "Tirhuta",
    "TransportAndMapSymbols", "TransportandMapSymbols", "Ugaritic",
    "UnifiedCanadianAboriginalSyllabics", "UnifiedCanadianAboriginalSyllabicsExtended", "Vai",
    "VariationSelectors", "VariationSelectorsSupplement", "VedicExtensions", "VerticalForms",
    "WarangCiti", "YiRadicals", "YiSyllables", "YijingHexagramSymbols"
};

// Byte order here means plain char comparison: a prefix comes before what extends it, so "C"
// stands ahead of "Cc", and capitals sort below small letters, so "LC" comes before "Ll" although
// a case-blind sort would turn the two round. The entries mix levels. A single letter names a
// whole major class, "LC" groups the cased letters Lu, Ll and Lt, and the other two-letter names
// are single general categories. One code point can therefore belong to several entries: 'A' is in
// "L", "LC" and "Lu". Position matters as well as spelling, since an entry put out of place shifts
// the index of those after it.
inline constexpr const char* kCategoryNames[] = {
    "C", "Cc", "Cf", "Cn", "Co", "Cs", "L", "LC", "Ll", "Lm", "Lo", "Lt", "Lu", "M", "Mc", "Me",
    "Mn", "N", "Nd", "Nl", "No", "P", "Pc", "Pd", "Pe", "Pf", "Pi", "Po", "Ps", "S", "Sc", "Sk",
    "Sm", "So", "Z", "Zl", "Zp", "Zs"
};

// Sorted by the code itself, not by the script's English name, so a script can sit far from its
// block in kBlockNames: "Hluw" is Anatolian Hieroglyphs, the sixth block name, yet stands among
// the H codes, and "Aghb" is Caucasian Albanian. Short names are padded to four letters by
// repeating the last one, as in "Laoo", "Nkoo", "Vaii" and "Yiii". "Zinh" (inherited) and "Zyyy"
// (common) are no writing systems but values for characters shared between scripts; their Z puts
// them at the end. The array takes its length from this list, so a dropped or doubled entry
// changes the count without a compile error.
inline constexpr const char* kScriptNames[] = {
    "Adlm", "Aghb", "Ahom", "Arab", "Armi", "Armn", "Avst", "Bali", "Bamu", "Bass", "Batk", "Beng",
    "Bhks", "Bopo", "Brah", "Brai", "Bugi", "Buhd", "Cakm", "Cans", "Cari", "Cham", "Cher", "Copt",
    "Cprt", "Cyrl", "Deva", "Dsrt", "Dupl", "Egyp", "Elba", "Ethi", "Geor", "Glag", "Goth", "Gran",
    "Grek", "Gujr", "Guru", "Hang", "Hani", "Hano", "Hatr", "Hebr", "Hira", "Hluw", "Hmng", "Hung",
    "Ital", "Java", "Kali", "Kana", "Khar", "Khmr", "Khoj", "Knda", "Kthi", "Lana", "Laoo", "Latn",
    "Lepc", "Limb", "Lina", "Linb", "Lisu", "Lyci", "Lydi", "Mahj", "Mand", "Mani", "Marc", "Mend",
    "Merc", "Mero", "Mlym", "Modi", "Mong", "Mroo", "Mtei", "Mult", "Mymr", "Narb", "Nbat", "Newa",
    "Nkoo", "Ogam", "Olck", "Orkh", "Orya", "Osge", "Osma", "Palm", "Pauc", "Perm", "Phag", "Phli",
    "Phlp", "Phnx", "Plrd", "Prti", "Rjng", "Runr", "Samr", "Sarb", "Saur", "Sgnw", "Shaw", "Shrd",
    "Sidd", "Sind", "Sinh", "Sora", "Sund", "Sylo", "Syrc", "Tagb", "Takr", "Tale", "Talu", "Taml",
    "Tang", "Tavt", "Telu", "Tfng", "Tglg", "Thaa", "Thai", "Tibt", "Tirh", "Ugar", "Vaii", "Wara",
    "Xpeo", "Xsux", "Yiii", "Zinh", "Zyyy"
};

// Every code here also occurs in kScriptNames, but this is a shorter list with its own indexes:
// "Arab" is at 1 here and at 3 there, so an index from one array must not be used in the other.
// Script extensions give a character the set of scripts it is used with, so one character may fall
// under several of these entries, while the script property gives it just one. "Zinh" and "Zyyy"
// have no entry, and neither do scripts such as "Thai" or "Hebr". A new code must go in at its
// sorted place, since adding it at the end would break the byte order.
inline constexpr const char* kScriptExtensionNames[] = {
    "Adlm", "Arab", "Armn", "Beng", "Bopo", "Bugi", "Buhd", "Cakm", "Copt", "Cprt", "Cyrl", "Deva",
    "Dupl", "Geor", "Glag", "Gran", "Grek", "Gujr", "Guru", "Hang", "Hani", "Hano", "Hira", "Java",
    "Kali", "Kana", "Khoj", "Knda", "Kthi", "Latn", "Limb", "Lina", "Linb", "Mahj", "Mand", "Mani",
    "Mlym", "Modi", "Mong", "Mult", "Mymr", "Orya", "Perm", "Phag", "Phlp", "Shrd", "Sind", "Sinh",
    "Sylo", "Syrc", "Tagb", "Takr", "Tale", "Taml", "Telu", "Tglg", "Thaa", "Tirh", "Yiii"
};

#endif  // VK_TESTS_CHARDATA_VKUNICODETABLESTESTNAMES_H
