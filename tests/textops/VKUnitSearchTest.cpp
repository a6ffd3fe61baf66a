// VKUnitSearchTest.cpp - the search kernels against the standard
// string_view's find, at every length around the block sizes and at every
// alignment of a 64-byte line, in blocks of exactly the text's units, under
// every form of the searches that the processor offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "chardata/VKChar.h"
#include "chardata/VKCpuFeatures.h"
#include "textops/VKUnitSearch.h"

namespace {

template <class TUnit>
class UnitSearch : public testing::Test {};

using Units = testing::Types<char, VKWChar>;
TYPED_TEST_SUITE(UnitSearch, Units);

// A text over few letters, so that a pattern's ends occur often and most
// candidates fail only in the middle.
template <class TUnit>
std::basic_string<TUnit> Letters(std::size_t length, unsigned seed) {
  std::basic_string<TUnit> text;
  for (std::size_t i = 0; i < length; ++i) {
    seed = seed * 1103515245u + 12345u;
    text.push_back(static_cast<TUnit>("aabab"[(seed >> 16) % 5]));
  }
  return text;
}

// The text copied to the end of a block of offset + length units, so that
// a read past the end reaches the sanitizer's red zone and the start takes
// every alignment.
template <class TUnit>
struct THeapText {
  THeapText(const std::basic_string<TUnit>& text, std::size_t offset)
      : block(new TUnit[offset + text.size()]), units(block.get() + offset) {
    std::copy(text.begin(), text.end(), units);
  }
  std::unique_ptr<TUnit[]> block;
  TUnit* units;
};

template <class TUnit>
void ExpectSameAsStandard(const std::basic_string<TUnit>& text, std::size_t offset,
                          const std::basic_string<TUnit>& pattern) {
  const THeapText<TUnit> heap(text, offset);
  const std::basic_string_view<TUnit> view(heap.units, text.size());
  const std::size_t expected = view.find(pattern);
  const TUnit* const found = VKSearchUnits(heap.units, text.size(), pattern.data(), pattern.size());
  ASSERT_EQ(found == nullptr ? std::basic_string_view<TUnit>::npos
                             : static_cast<std::size_t>(found - heap.units),
            expected)
      << "length " << text.size() << " offset " << offset << " pattern " << pattern.size();
  if (pattern.size() == 1) {
    const TUnit* const unit = VKSearchUnit(heap.units, text.size(), pattern[0]);
    ASSERT_EQ(unit, found);
  }
  const TUnit* const last =
      VKSearchUnitsBackward(heap.units, text.size(), pattern.data(), pattern.size());
  ASSERT_EQ(last == nullptr ? std::basic_string_view<TUnit>::npos
                            : static_cast<std::size_t>(last - heap.units),
            view.rfind(pattern))
      << "backward: length " << text.size() << " offset " << offset << " pattern "
      << pattern.size();
}

// Runs body under each form of the searches the processor offers, chosen
// by setting the processor check's answers: as detected, without the
// 64-byte blocks, and without the 32-byte ones too.
template <class TBody>
void ForEachSearchForm(TBody body) {
  const unsigned detected = vk_cpu_features::Ask();
  const unsigned wide = kVKCpuAvx512BwBmi2 | kVKCpuAvx512Vbmi2;
  const unsigned forms[] = {detected, detected & ~wide, detected & ~(wide | kVKCpuAvx2Bmi2)};
  for (std::size_t i = 0; i < std::size(forms); ++i) {
    if (i > 0 && forms[i] == forms[i - 1]) continue;
    vk_cpu_features::g_answers.store(forms[i]);
    SCOPED_TRACE(testing::Message() << "processor answers " << forms[i]);
    body();
  }
  vk_cpu_features::g_answers.store(detected);
}

template <class TUnit>
void ExpectAgreementAtEveryLengthAndAlignment() {
  using Text = std::basic_string<TUnit>;
  std::vector<std::size_t> lengths;
  for (std::size_t length = 0; length <= 200; ++length) lengths.push_back(length);
  for (std::size_t length :
       {255u, 256u, 257u, 287u, 288u, 289u, 300u, 511u, 513u, 545u, 800u, 1030u}) {
    lengths.push_back(length);
  }
  for (std::size_t length : lengths) {
    const Text text = Letters<TUnit>(length, static_cast<unsigned>(length));
    for (std::size_t offset : {0u, 1u, 7u, 31u, 33u, 63u}) {
      for (std::size_t m :
           {1u, 2u, 3u, 5u, 9u, 15u, 16u, 17u, 18u, 19u, 33u, 34u, 35u, 66u, 67u, 70u}) {
        if (m > length + 1) continue;
        // A pattern that is in the text, the same with its last unit
        // changed (both ends still common, so a near miss), one whose
        // first unit never occurs, and that one planted once in the text
        // (a rare first unit, found where the scan reaches it).
        const std::size_t at = length >= m ? (length - m) * 3 / 4 : 0;
        Text present = length >= m ? text.substr(at, m) : Text(m, 'a');
        Text nearMiss = present;
        nearMiss.back() = nearMiss.back() == 'a' ? 'b' : 'a';
        Text absent = present;
        absent.front() = 'z';
        ExpectSameAsStandard(text, offset, present);
        ExpectSameAsStandard(text, offset, nearMiss);
        ExpectSameAsStandard(text, offset, absent);
        if (length >= m) {
          Text planted = text;
          planted[at] = 'z';
          ExpectSameAsStandard(planted, offset, absent);
        }
      }
    }
  }
}

TYPED_TEST(UnitSearch, AgreesWithStandardFindAtEveryLengthAndAlignment) {
  ForEachSearchForm([] { ExpectAgreementAtEveryLengthAndAlignment<TypeParam>(); });
}

// The one match at the last start, after every start before it has been a
// candidate by both ends: the block loops' last blocks and the tail.
TYPED_TEST(UnitSearch, FindsTheMatchAtTheLastStart) {
  using Text = std::basic_string<TypeParam>;
  ForEachSearchForm([] {
    for (std::size_t length : {16u, 63u, 64u, 65u, 127u, 128u, 129u, 300u, 4096u}) {
      for (std::size_t m : {2u, 4u, 17u, 40u}) {
        if (m > length) continue;
        Text text(length, 'a');
        text[length - 2] = 'b';
        const Text pattern = text.substr(length - m);
        for (std::size_t offset : {0u, 5u}) ExpectSameAsStandard(text, offset, pattern);
      }
    }
  });
}

// Near misses spaced 1 to 257 units apart, and patterns cut from the text
// with one unit changed near their end or found once far in: the compares
// at false candidates pass their budget at different places, and the
// searches that go on by two-way give the same answers, forwards and
// backwards.
TYPED_TEST(UnitSearch, NearMissesAtEverySpacingAgreeWithStandardFind) {
  using Text = std::basic_string<TypeParam>;
  ForEachSearchForm([] {
    for (const std::size_t k : {1u, 8u, 17u, 64u, 257u}) {
      Text text;
      while (text.size() < 12000) {
        text.push_back('a');
        text.append(k, 'b');
      }
      const std::size_t planted = 9000 - 9000 % (k + 1) + (k + 1) / 2;
      text[planted] = 'z';
      for (const std::size_t m : {33u, 40u, 100u, 1000u, 3000u}) {
        Text miss = text.substr(0, m);
        miss[m - 2] = 'z';
        Text early = text.substr(1, m);
        early[m / 2] = 'z';
        ExpectSameAsStandard(text, 0, miss);
        ExpectSameAsStandard(text, 3, early);
        ExpectSameAsStandard(text, 1, text.substr(planted + 2 - m, m));
        ExpectSameAsStandard(text, 0, text.substr(planted - 1, m));
      }
    }
  });
}

}  // namespace

namespace {

// Every occurrence from the left, none overlapping the one before, as the
// standard find from each one's end gives them: at every length around the
// blocks and at every alignment, with patterns that overlap themselves
// ("aa", "aba") and that do not, in every form the processor offers; both
// noted and only counted, and cut at a limit.
template <class TUnit>
void ExpectEveryOccurrence(const std::basic_string<TUnit>& text, std::size_t offset,
                           const std::basic_string<TUnit>& pattern) {
  const THeapText<TUnit> heap(text, offset);
  const std::basic_string_view<TUnit> view(heap.units, text.size());
  std::vector<std::uint32_t> expected;
  for (std::size_t at = view.find(pattern); at != view.npos;
       at = view.find(pattern, at + pattern.size())) {
    expected.push_back(static_cast<std::uint32_t>(at));
  }
  for (const std::size_t most : {expected.size() + 1, std::size_t{1}, std::size_t{3}}) {
    std::vector<std::uint32_t> offsets(most);
    const std::size_t found = VKSearchUnitsAll(heap.units, text.size(), pattern.data(),
                                               pattern.size(), offsets.data(), most);
    const std::size_t want = std::min(most, expected.size());
    ASSERT_EQ(found, want) << "length " << text.size() << " offset " << offset << " pattern "
                           << pattern.size() << " most " << most;
    offsets.resize(found);
    ASSERT_EQ(offsets, std::vector<std::uint32_t>(expected.begin(), expected.begin() + want));
    ASSERT_EQ(
        VKSearchUnitsAll(heap.units, text.size(), pattern.data(), pattern.size(), nullptr, most),
        want)
        << "counted: length " << text.size() << " pattern " << pattern.size();
  }
}

TYPED_TEST(UnitSearch, SearchAllTakesEveryOccurrenceFromTheLeft) {
  using TUnit = TypeParam;
  using Text = std::basic_string<TUnit>;
  const auto text = [](const char* ascii) {
    Text units;
    for (; *ascii != 0; ++ascii) units.push_back(static_cast<TUnit>(*ascii));
    return units;
  };
  ForEachSearchForm([&] {
    for (std::size_t length : {0u, 1u, 2u, 15u, 16u, 17u, 31u, 32u, 33u, 63u, 64u, 65u, 66u, 127u,
                               128u, 130u, 200u, 513u}) {
      const Text letters = Letters<TUnit>(length, static_cast<unsigned>(length) + 7);
      for (std::size_t offset : {0u, 1u, 33u}) {
        for (const char* pattern : {"a", "b", "aa", "ab", "aba", "bab", "abb", "aabab", "abaab",
                                    "aababaabab", "abababababababababa"}) {
          ExpectEveryOccurrence(letters, offset, text(pattern));
        }
      }
    }
    // A run of one unit: every start is a candidate, every other one a hit.
    ExpectEveryOccurrence(Text(100, TUnit('a')), 0, text("aa"));
    ExpectEveryOccurrence(Text(100, TUnit('a')), 0, text("aaa"));
  });
}

// Every hit in order, at every length around the block size and every
// alignment, reading nothing outside the text; a throwing callback stops
// the walk.
TYPED_TEST(UnitSearch, ForEachUnitVisitsEveryHitInOrder) {
  using TUnit = TypeParam;
  for (std::size_t length = 0; length <= 70; ++length) {
    for (std::size_t offset = 0; offset < 3; ++offset) {
      const THeapText<TUnit> heap(
          Letters<TUnit>(length, static_cast<unsigned>(length * 3 + offset)), offset);
      std::vector<std::size_t> expected;
      for (std::size_t i = 0; i < length; ++i) {
        if (heap.units[i] == TUnit('b')) expected.push_back(i);
      }
      std::vector<std::size_t> seen;
      VKForEachUnit(heap.units, length, TUnit('b'), [&](const TUnit* hit) {
        seen.push_back(static_cast<std::size_t>(hit - heap.units));
      });
      ASSERT_EQ(seen, expected) << "length " << length << " offset " << offset;
    }
  }
  const std::basic_string<TUnit> all(40, TUnit('b'));
  int calls = 0;
  EXPECT_THROW(VKForEachUnit(all.data(), all.size(), TUnit('b'),
                             [&](const TUnit*) {
                               if (++calls == 20) throw 20;
                             }),
               int);
  EXPECT_EQ(calls, 20);
}

}  // namespace
