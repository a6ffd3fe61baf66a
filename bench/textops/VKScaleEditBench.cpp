// VKScaleEditBench.cpp - the edits at three text sizes (see
// bench/support/VKScaleCase.h), each on the input its algorithm finds
// hardest: a hit at every place (Replace growing and shrinking the text,
// ReplaceAnyOf, Translate, RemoveChars, KeepOnly), a position counted in
// characters through multi-byte text (Insert, Splice), a text that is all
// blanks or all members of the set (the Trim forms), a run at every other
// place (Squeeze, CollapseDoubleSpaces), sections nested n/2 deep or one
// after the other (RemoveSections) and a word every three characters
// (MakeTitleCase).
//   vk_bench --benchmark_filter=Scale/
#include <string>

#include "bench/support/VKScaleCase.h"

namespace {

template <class S>
void RegisterEdits() {
  using Unit = typename S::Unit;
  using Units = std::basic_string<Unit>;
  using Char = std::conditional_t<S::kIsWide, Unit, std::uint32_t>;
  auto repeat = [](const char* piece) {
    const std::string text = piece;
    return [text](int size) { return VKScaleText<S>(text, size); };
  };
  // Each text operand as the units of S's width, kept alive by the lambda.
  auto u = [](const char* text) { return VKScaleUnits<S>(text); };

  const Units a = u("a"), aa = u("aa"), bb = u("bb"), b = u("b"), miss = u("aaaaaaaaab");
  VKScaleEdit<S>("Replace_longer_every", repeat("a"),
                 [a, bb](S& s) { s.Replace(a.c_str(), bb.c_str(), 0); });
  VKScaleEdit<S>("Replace_shorter_every", repeat("a"),
                 [aa, b](S& s) { s.Replace(aa.c_str(), b.c_str(), 0); });
  VKScaleEdit<S>("Replace_nearmiss", repeat("a"),
                 [miss, b](S& s) { s.Replace(miss.c_str(), b.c_str(), 0); });
  const Units abc = u("abc"), umlauts = u("\xC3\xA4\xC3\xB6\xC3\xBC"), xyz = u("xyz");
  VKScaleEdit<S>("ReplaceAnyOf_every", repeat("abc"),
                 [abc](S& s) { s.ReplaceAnyOf(abc.c_str(), static_cast<Unit>('-')); });
  VKScaleEdit<S>("ReplaceAnyOf_every_multibyte", repeat("\xC3\xA4\xC3\xB6\xC3\xBC"),
                 [umlauts](S& s) { s.ReplaceAnyOf(umlauts.c_str(), static_cast<Unit>('-')); });

  const Units piece = u("Zuordnung");
  VKScaleEdit<S>("Insert_middle_multibyte", repeat("\xC3\xA4"),
                 [piece](S& s) { s.Insert(piece.c_str(), VKCharIndex(s.GetLength() / 4)); });
  VKScaleEdit<S>("Splice_middle_multibyte", repeat("\xC3\xA4"), [piece](S& s) {
    s.Splice(VKCharIndex(s.GetLength() / 4), s.GetLength() / 8, piece.c_str());
  });
  // The same edits by the standard string, at the unit where ours lands
  // (an 'ä' is two UTF-8 units, one UTF-16 unit): one move of the text's
  // tail each, as ours makes.
  constexpr std::size_t kUmlautUnits = S::kIsWide ? 1 : 2;
  VKScaleStdEdit<S>("Insert_middle_multibyte", repeat("\xC3\xA4"),
                    [piece](Units& text) { text.insert(text.size() / 4 * kUmlautUnits, piece); });
  VKScaleStdEdit<S>("Splice_middle_multibyte", repeat("\xC3\xA4"), [piece](Units& text) {
    text.replace(text.size() / 4 * kUmlautUnits, text.size() / 8 * kUmlautUnits, piece);
  });

  auto blanks = [](int size) {
    return VKScaleText<S>(" \t", size / 2) + VKScaleUnits<S>("x") + VKScaleText<S>("\t ", size / 2);
  };
  VKScaleEdit<S>("TrimLeft_blanks", blanks, [](S& s) { s.TrimLeft(); });
  VKScaleEdit<S>("TrimRight_blanks", blanks, [](S& s) { s.TrimRight(); });
  VKScaleEdit<S>("Trim_blanks", blanks, [](S& s) { s.Trim(); });
  VKScaleEdit<S>("Trim_set_every", repeat("abc"), [abc](S& s) { s.Trim(abc.c_str()); });
  VKScaleEdit<S>("TrimLeft_set_every", repeat("abc"), [abc](S& s) { s.TrimLeft(abc.c_str()); });

  const Units space = u(" ");
  VKScaleEdit<S>("Squeeze_runs", repeat("a  "),
                 [space](S& s) { s.Squeeze(space.c_str(), static_cast<Unit>(' '), nullptr); });
  VKScaleEdit<S>("Squeeze_one_run", repeat(" "),
                 [space](S& s) { s.Squeeze(space.c_str(), static_cast<Unit>('-'), nullptr); });
  VKScaleEdit<S>("SqueezeAndTrim_runs", repeat("a  "), [space](S& s) {
    s.SqueezeAndTrim(space.c_str(), static_cast<Unit>(' '), nullptr);
  });
  VKScaleEdit<S>("Translate_every", repeat("abc"),
                 [abc, xyz](S& s) { s.Translate(abc.c_str(), xyz.c_str()); });
  VKScaleEdit<S>("Translate_every_growing", repeat("abc"),
                 [abc, umlauts](S& s) { s.Translate(abc.c_str(), umlauts.c_str()); });
  VKScaleEdit<S>("RemoveChars_half", repeat("ab"), [a](S& s) { s.RemoveChars(a.c_str()); });
  VKScaleEdit<S>("KeepOnly_half", repeat("ab"), [a](S& s) { s.KeepOnly(a.c_str()); });

  auto nested = [](int size) {
    return VKScaleText<S>("(", size / 2) + VKScaleText<S>(")", size / 2);
  };
  const Units open = u("(*"), close = u("*)");
  VKScaleEdit<S>("RemoveSections_nested", nested, [](S& s) {
    s.RemoveSections(static_cast<Char>('('), static_cast<Char>(')'), 0, false);
  });
  VKScaleEdit<S>("RemoveSections_many", repeat("x(y)"), [](S& s) {
    s.RemoveSections(static_cast<Char>('('), static_cast<Char>(')'), 0, false);
  });
  VKScaleEdit<S>(
      "RemoveSectionsText_nested",
      [](int size) { return VKScaleText<S>("(*", size / 2) + VKScaleText<S>("*)", size / 2); },
      [open, close](S& s) { s.RemoveSections(open.c_str(), close.c_str(), false); });
  VKScaleEdit<S>("RemoveSectionsText_many", repeat("x(*y*)"),
                 [open, close](S& s) { s.RemoveSections(open.c_str(), close.c_str(), false); });

  VKScaleEdit<S>("CollapseDoubleSpaces_many", repeat("a  "),
                 [](S& s) { s.CollapseDoubleSpaces(); });
  VKScaleEdit<S>("MakeTitleCase_words", repeat("ab "), [](S& s) { s.MakeTitleCase(); });
}

const int kRegistered = (RegisterEdits<VKUtf8String>(), RegisterEdits<VKWideString>(), 0);

}  // namespace
