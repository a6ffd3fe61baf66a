// VKScaleTextBench.cpp - cutting a text into pieces and building one, at
// three sizes (see bench/support/VKScaleCase.h): Split at a delimiter every
// other character, a tokenizer loop over a two-unit delimiter (and over its
// near-miss), Join and the text builder over n pieces, Format with a wide
// field and with a long %s, the line-break normalisations with a break at
// every other place, the line members over 10^4 to 10^6 lines, and a
// separator after every character.
//
// Appending short pieces one at a time with Append grows the storage to
// exactly the new length each time: that is the string core's design, and
// Append_pieces_exact shows what it costs; the builder is the geometric way.
//   vk_bench --benchmark_filter=Scale/
#include <climits>
#include <string>
#include <vector>

#include "bench/support/VKBenchPieces.h"
#include "bench/support/VKScaleCase.h"
#include "textformat/VKJoin.h"
#include "textformat/VKLineBreaks.h"
#include "textformat/VKTextBuilder.h"
#include "textops/VKCharSet.h"

namespace {

template <class S>
void RegisterPieces() {
  using Unit = typename S::Unit;
  using Units = std::basic_string<Unit>;
  auto repeat = [](const char* piece) {
    const std::string text = piece;
    return [text](int size) { return VKScaleText<S>(text, size); };
  };
  auto u = [](const char* text) { return VKScaleUnits<S>(text); };

  const Units comma = u(",");
  VKScaleQuery<S>("Split_every", kScaleTextSizes, repeat("a,"), [comma](const S& s) {
    const VKCharSet<Unit> delimiters(comma.c_str(), false);
    std::vector<S> pieces;
    Split(s.GetText(), pieces, delimiters, false, false, false);
    return pieces.data();
  });
  auto tokenize = [](const Units& sequence) {
    return [sequence](S& s) {
      int position = 0;
      bool reachedEnd = false;
      int count = 0;
      while (!reachedEnd) {
        S token = s.TokenizeSequence(sequence.c_str(), position, nullptr, false, 0, &reachedEnd);
        benchmark::DoNotOptimize(token.GetText());
        ++count;
      }
      benchmark::DoNotOptimize(count);
    };
  };
  VKScaleEdit<S>("TokenizeSequence_every", repeat("ab::"), tokenize(u("::")));
  VKScaleEdit<S>("TokenizeSequence_nearmiss", repeat("a:"), tokenize(u("::")));

  // The pieces are 4.6 units long on average: size / 5 of them make about
  // size units.
  auto pieces = [](int size) {
    std::vector<S> items;
    for (const auto& p : VKBenchPieces<Unit>(size / 5)) items.push_back(VKScaleString<S>(p));
    return items;
  };
  const Units separator = u(", ");
  VKScaleCase<S>("Join_pieces", kScaleTextSizes, pieces, [separator](const std::vector<S>& items) {
    S s;
    Join(s, items, separator.c_str());
    benchmark::DoNotOptimize(s.GetText());
  });
  auto unitPieces = [](int size) { return VKBenchPieces<Unit>(size / 5); };
  VKScaleCase<S>("Builder_pieces", kScaleTextSizes, unitPieces, [](const std::vector<Units>& p) {
    S s;
    int cursor = 0;
    for (const auto& piece : p) {
      AppendAt(s, piece.data(), cursor, 0, static_cast<int>(piece.size()));
    }
    benchmark::DoNotOptimize(s.GetText());
  });
  VKScaleCase<S>("Append_pieces_exact", kScaleTextSizes, unitPieces,
                 [](const std::vector<Units>& p) {
                   S s;
                   for (const auto& piece : p)
                     s.Append(piece.data(), static_cast<int>(piece.size()));
                   benchmark::DoNotOptimize(s.GetText());
                 });

  const Units width = u("%*d"), string = u("%s");
  VKScaleCase<S>(
      "Format_width", kScaleTextSizes, [](int size) { return size; },
      [width](int size) {
        S s;
        s.Format(width.c_str(), size, 1);
        benchmark::DoNotOptimize(s.GetText());
      });
  VKScaleCase<S>("Format_string", kScaleTextSizes, repeat("Zuordnung "),
                 [string](const Units& text) {
                   S s;
                   s.Format(string.c_str(), text.c_str());
                   benchmark::DoNotOptimize(s.GetText());
                 });

  const Units lf = u("\n"), crlf = u("\r\n");
  VKScaleEdit<S>("NormalizeLineBreaks_to_lf", repeat("a\r\n"),
                 [lf](S& s) { s.NormalizeLineBreaks(lf.c_str()); });
  VKScaleEdit<S>("NormalizeLineBreaks_to_crlf", repeat("a\n"),
                 [crlf](S& s) { s.NormalizeLineBreaks(crlf.c_str()); });
  VKScaleCase<S>("AssignCRLFLineBreaks_mixed", kScaleTextSizes, repeat("a\n\r"),
                 [](const Units& text) {
                   S s;
                   s.AssignCRLFLineBreaks(text.c_str());
                   benchmark::DoNotOptimize(s.GetText());
                 });

  // The line members over texts of 10^4, 10^5 and 10^6 units with a break
  // every unit or few: every line taken (of "x" each, or empty ones, a line
  // a unit), or half of them and the rest scanned for the continuation;
  // the line and column of the end and back; the break of a text whose only
  // break ends it; the break of another form found at the end; a position
  // counted in characters up to the last one.
  auto lines = repeat;
  const Units dots = u("...");
  auto everyLine = [](const S& s) {
    return s.GetFirstLines(INT_MAX, false, false, nullptr).GetText();
  };
  VKScaleQuery<S>("GetFirstLines_every", kScaleTextSizes, lines("x\n"), everyLine);
  VKScaleQuery<S>("GetFirstLines_every_empty", kScaleTextSizes, lines("\n"), everyLine);
  VKScaleQuery<S>(
      "GetFirstLines_skipEmpty_trim", kScaleTextSizes, lines(" x \r\n\n"),
      [](const S& s) { return s.GetFirstLines(INT_MAX, true, true, nullptr).GetText(); });
  VKScaleQuery<S>("GetFirstLines_half_continuation", kScaleTextSizes, lines("x\r"),
                  [dots](const S& s) {
                    return s.GetFirstLines(s.GetLength() / 4, false, false, dots.c_str()).GetText();
                  });
  VKScaleQuery<S>("OffsetToLineColumn_end", kScaleTextSizes, lines("x\r\n"), [](const S& s) {
    int line = 0;
    int column = 0;
    return s.OffsetToLineColumn(s.GetLength(), &line, &column) + line + column;
  });
  VKScaleQuery<S>("LineColumnToOffset_last", kScaleTextSizes, lines("x\n"), [](const S& s) {
    int offset = 0;
    return s.LineColumnToOffset(s.GetLength() / 2 - 1, 1, &offset) + offset;
  });
  VKScaleQuery<S>(
      "GetLineBreak_last", kScaleTextSizes,
      [](int size) { return VKScaleText<S>("x", size) + VKScaleUnits<S>("\n"); },
      [](const S& s) { return s.GetLineBreak(nullptr).GetLength(); });
  VKScaleQuery<S>(
      "FindOtherLineBreak_last", kScaleTextSizes,
      [](int size) { return VKScaleText<S>("x\n", size) + VKScaleUnits<S>("\r"); },
      [lf](const S& s) {
        if constexpr (S::kIsWide) {
          return FindOtherLineBreakW(s.GetText(), lf.c_str());
        } else {
          return FindOtherLineBreak(s.GetText(), lf.c_str());
        }
      });
  VKScaleQuery<S>("IsLineBreakAt_last", kScaleTextSizes, lines("\xC3\xA4\n"), [](const S& s) {
    return s.IsLineBreakAt((S::kIsWide ? s.GetLength() : s.GetLength() / 3 * 2) - 1, false);
  });
  VKScaleEdit<S>("InsertSeparators_every", repeat("1"),
                 [comma](S& s) { s.InsertSeparators(1, comma.c_str(), false); });
  VKScaleEdit<S>("InsertSeparators_groups_multibyte", repeat("\xC3\xA4"),
                 [comma](S& s) { s.InsertSeparators(3, comma.c_str(), true); });
}

const int kRegistered = (RegisterPieces<VKUtf8String>(), RegisterPieces<VKWideString>(), 0);

}  // namespace
