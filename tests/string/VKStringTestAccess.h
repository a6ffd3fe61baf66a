// VKStringTestAccess.h - the tests' way to a string's text pointer.
//
// The string kinds befriend this struct so that tests can build states no
// public member makes, such as an owned string whose text lies in an
// in-object buffer.
#ifndef VK_TESTS_STRING_VKSTRINGTESTACCESS_H
#define VK_TESTS_STRING_VKSTRINGTESTACCESS_H

struct VKStringTestAccess {
  template <class TString>
  static void SetText(TString& s, typename TString::Unit* text) {
    s.m_text = text;
  }
};

#endif  // VK_TESTS_STRING_VKSTRINGTESTACCESS_H
