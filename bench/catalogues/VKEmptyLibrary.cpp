// VKEmptyLibrary.cpp - a shared library with the catalogue library's export
// and nothing behind it.
//
// Loading it costs what any library costs (mapping, symbol binding, the
// loader's bookkeeping), so the load benchmark reads the catalogue library
// against it.

extern "C" __attribute__((visibility("default"))) void* GetFirstResourceStringLibrary() {
  return nullptr;
}
