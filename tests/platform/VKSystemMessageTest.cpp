// VKSystemMessageTest.cpp - error texts from the C library and the test table.
#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <string>

#include "platform/VKSystemMessage.h"

namespace {

// Checks the message lookup by error code and the ownership of the buffers it hands out. The tests
// go mostly through one helper, which requests a text, copies it, frees the buffer and turns the
// two expected failures into marker strings. The message table and the count of live buffers
// outlast a single call, so the fixture resets the first and checks the second after each test.
constexpr std::uint32_t kRequest =
    kVKMessageAllocateBuffer | kVKMessageIgnoreInserts | kVKMessageFromSystem;

// The text for code, or "(none)" when the call gives 0 for a code without
// a text, "(refused)" when it gives 0 for the request; the buffer freed.
std::u16string Message(std::uint32_t code, std::uint32_t flags = kRequest,
                       std::uint32_t language = kVKLanguageUserDefault) {
  // Starts as a non-null dummy, so the null check on failure proves that the call itself cleared
  // the pointer.
  VKWChar* buffer = reinterpret_cast<VKWChar*>(1);
  const std::uint32_t units = VKFormatMessage(flags, nullptr, code, language, &buffer, 0, nullptr);
  if (units == 0) {
    EXPECT_EQ(buffer, nullptr);
    const std::uint32_t error = VKFormatMessageError();
    EXPECT_TRUE(error == kVKErrorMessageNotFound || error == kVKErrorInvalidParameter) << error;
    return error == kVKErrorMessageNotFound ? u"(none)" : u"(refused)";
  }
  EXPECT_EQ(VKFormatMessageError(), 0u);
  // Copied before the free below, since the text lives in the callee's buffer; the terminator at
  // buffer[units] is not part of the count.
  const std::u16string text(buffer, units);
  EXPECT_EQ(buffer[units], 0);
  EXPECT_EQ(VKLocalFree(buffer), nullptr);
  return text;
}

class SystemMessage : public ::testing::Test {
 protected:
  void TearDown() override {
    VKSetSystemMessageTable(nullptr, 0);
    EXPECT_EQ(VKLiveMessageBuffers(), 0);
  }
};

TEST_F(SystemMessage, KnownCodesGiveTheCLibrarysEnglishTextWithoutLineEnd) {
  EXPECT_EQ(Message(0), u"Success");
  EXPECT_EQ(Message(ENOENT), u"No such file or directory");
  EXPECT_EQ(Message(EACCES), u"Permission denied");
}

TEST_F(SystemMessage, TextsDoNotFollowTheProcessLocale) {
  // Kept as a std::string because later setlocale calls may overwrite the storage behind the
  // returned pointer.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  // Whichever of these is installed; the text stays the same.
  for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "C.UTF-8"}) {
    if (std::setlocale(LC_ALL, name) == nullptr) continue;
    EXPECT_EQ(Message(ENOENT), u"No such file or directory") << name;
  }
  std::setlocale(LC_ALL, saved.c_str());
}

TEST_F(SystemMessage, UnknownCodesAndOtherRequestsGiveNothing) {
  for (const std::uint32_t code : {134u, 4000u, 0x7FFFFFFFu, 0x80070005u, 0xFFFFFFFFu})
    EXPECT_EQ(Message(code), u"(none)") << code;
  EXPECT_EQ(Message(ENOENT, kVKMessageAllocateBuffer | kVKMessageFromSystem), u"(refused)");
  EXPECT_EQ(Message(ENOENT, kRequest | 0x800), u"(refused)");
  EXPECT_EQ(Message(ENOENT, kRequest, 0x0407), u"(refused)");
  EXPECT_EQ(Message(ENOENT, kRequest, 0), u"(refused)");
  // Called directly, since the helper always passes a valid buffer address.
  EXPECT_EQ(VKFormatMessage(kRequest, nullptr, ENOENT, kVKLanguageUserDefault, nullptr, 0, nullptr),
            0u);
  EXPECT_EQ(VKFormatMessageError(), kVKErrorInvalidParameter);
}

TEST_F(SystemMessage, LocalFreeTakesOnlyItsOwnBuffers) {
  VKWChar* buffer = nullptr;
  ASSERT_NE(VKFormatMessage(kRequest, nullptr, 1, kVKLanguageUserDefault, &buffer, 0, nullptr), 0u);
  EXPECT_EQ(VKLiveMessageBuffers(), 1);
  // An array on the stack, so never one of the allocated buffers: getting the same pointer back
  // means it was refused, while null means success.
  VKWChar other[2] = {};
  EXPECT_EQ(VKLocalFree(other), other);
  EXPECT_EQ(VKLocalFree(nullptr), nullptr);
  EXPECT_EQ(VKLocalFree(buffer), nullptr);
  EXPECT_EQ(VKLocalFree(buffer), buffer);  // freed already
}

TEST_F(SystemMessage, ATestTableStandsInForTheLibrary) {
  // Table texts keep their \r\n in the result, unlike the library's texts, which come without a
  // line end.
  static const VKSystemMessageEntry kTable[] = {{5, u"Access is denied.\r\n"},
                                                {0x1234, u"Eigener Text\r\n"}};
  VKSetSystemMessageTable(kTable, 2);
  EXPECT_EQ(Message(5), u"Access is denied.\r\n");
  EXPECT_EQ(Message(0x1234), u"Eigener Text\r\n");
  EXPECT_EQ(Message(ENOENT), u"(none)");  // the library's texts are out
  VKSetSystemMessageTable(nullptr, 0);
  EXPECT_EQ(Message(ENOENT), u"No such file or directory");
}

}  // namespace
