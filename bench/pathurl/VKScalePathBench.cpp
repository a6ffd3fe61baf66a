// VKScalePathBench.cpp - paths and markup at three sizes (see
// bench/support/VKScaleCase.h), each on the input its algorithm finds
// hardest: NormalizePath with n/4 segments and as many '..' after them, or
// a '..' after every segment; MakeRelative of two long paths that part at
// the start (a '..' for every segment of the base) or only at the end; a
// relative path of n/3 '..' resolved against a long base; percent, XML and
// HTML coding and quoted-printable with every character escaped.
//   vk_bench --benchmark_filter=Scale/
#include <string>

#include "bench/support/VKScaleCase.h"

namespace {

template <class S>
void RegisterPaths() {
  using Units = std::basic_string<typename S::Unit>;
  auto repeat = [](const char* piece) {
    const std::string text = piece;
    return [text](int size) { return VKScaleText<S>(text, size); };
  };
  auto u = [](const char* text) { return VKScaleUnits<S>(text); };

  VKScaleEdit<S>(
      "NormalizePath_deep_dotdot",
      [](int size) { return VKScaleText<S>("a/", size / 2) + VKScaleText<S>("../", size / 2); },
      [](S& s) { s.NormalizePath(true, true); });
  VKScaleEdit<S>("NormalizePath_dotdot_each", repeat("a/../"),
                 [](S& s) { s.NormalizePath(true, true); });
  VKScaleEdit<S>("NormalizePath_dots_runs", repeat(".//"),
                 [](S& s) { s.NormalizePath(true, true); });

  // A base of the same length as the path, both under C:\.
  auto path = [](const char* segment) {
    const std::string text = segment;
    return [text](int size) { return VKScaleUnits<S>("C:\\") + VKScaleText<S>(text, size); };
  };
  // The path to edit is copied outside the time, as in VKScaleEdit.
  auto pathCopy = [](const std::pair<Units, Units>& input) {
    return VKScaleString<S>(input.first);
  };
  auto makeRelative = [](S& s, const std::pair<Units, Units>& input) {
    s.MakeRelative(input.second.c_str(), nullptr, true, false);
    benchmark::DoNotOptimize(s.GetText());
  };
  VKScaleTimedCase<S>(
      "MakeRelative_parted_at_start", kScaleTextSizes,
      [path](int size) { return std::make_pair(path("a\\")(size), path("b\\")(size)); }, pathCopy,
      makeRelative);
  VKScaleTimedCase<S>(
      "MakeRelative_parted_at_end", kScaleTextSizes,
      [path](int size) {
        return std::make_pair(path("a\\")(size) + VKScaleUnits<S>("x\\f"),
                              path("a\\")(size) + VKScaleUnits<S>("y\\"));
      },
      pathCopy, makeRelative);
  VKScaleTimedCase<S>(
      "GetAbsolutePath_dotdot", kScaleTextSizes,
      [path](int size) {
        return std::make_pair(VKScaleText<S>("../", size / 2) + VKScaleUnits<S>("f"),
                              path("a/")(size / 2) + VKScaleUnits<S>("doc"));
      },
      pathCopy,
      [](const S& s, const std::pair<Units, Units>& input) {
        benchmark::DoNotOptimize(s.GetAbsolutePath(input.second.c_str(), nullptr, true, true));
      });

  VKScaleEdit<S>("PercentEncode_every", repeat(" "), [](S& s) { s.PercentEncode(0); });
  VKScaleEdit<S>("PercentEncode_every_multibyte", repeat("\xC3\xA4"),
                 [](S& s) { s.PercentEncode(2); });
  VKScaleEdit<S>("PercentDecode_every", repeat("%20"), [](S& s) { s.PercentDecode(); });
  const Units none = u("");
  VKScaleEdit<S>("XmlEscape_every", repeat("&<\""),
                 [none](S& s) { s.XmlEscape(true, none.c_str()); });
  VKScaleEdit<S>("DecodeEntities_named", repeat("&amp;"),
                 [](S& s) { s.DecodeEntities(true, true); });
  VKScaleEdit<S>("DecodeEntities_numeric", repeat("&#x41;"),
                 [](S& s) { s.DecodeEntities(true, true); });
  VKScaleEdit<S>("HtmlEncode_every", repeat("<\n"), [](S& s) { s.HtmlEncode(true); });
  if constexpr (S::kIsWide) {
    VKScaleEdit<S>("EncodeQuotedPrintable_every", repeat("\xC3\xA4="),
                   [](S& s) { s.EncodeQuotedPrintable(); });
    VKScaleEdit<S>("EncodeQuotedPrintable_blank_lines", repeat(" \r\n"),
                   [](S& s) { s.EncodeQuotedPrintable(); });
  }
}

const int kRegistered = (RegisterPaths<VKUtf8String>(), RegisterPaths<VKWideString>(), 0);

}  // namespace
