# VKInstall.cmake - what `cmake --install` puts under the prefix, and the
# package files through which another build finds it: the CMake package
# (find_package(tessfold_de CONFIG), targets tessfold_de::<name>) and the
# pkg-config files tessfold_de.pc and tessfold_de-strings.pc.
#
# Headers go to include/tessfold_de/ with their folders, so that the one
# include folder the targets carry makes "string/VKString.h" resolve as it
# does in the source tree.
include(CMakePackageConfigHelpers)

set(VK_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/tessfold_de)
set(VK_INSTALL_PACKAGEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/tessfold_de)

# The static string and text libraries in the order they stand on each other,
# the one target that brings them all, then the message library. A caller
# compiles the headers as C++20.
set(VK_INSTALLED_LIBRARIES
  vk_chardata vk_platform vk_string vk_textformat vk_textops vk_pathurl vk_strings tessfold_de)
foreach(library ${VK_INSTALLED_LIBRARIES})
  target_compile_features(${library} INTERFACE cxx_std_20)
endforeach()
target_include_directories(tessfold_de INTERFACE $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)

install(TARGETS ${VK_INSTALLED_LIBRARIES}
  EXPORT tessfold_deTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  INCLUDES DESTINATION ${VK_INSTALL_INCLUDEDIR})
install(TARGETS tessfold-host RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Every header of the libraries' folders (the string template names the
# groups of textops/, textformat/ and pathurl/, so their headers come
# along); of the catalogues only the record and the declaration of the
# export, which is what a caller of the shared library reads: the host
# header, and the library's view of the record and its registry.
install(DIRECTORY chardata platform string textformat textops pathurl
  DESTINATION ${VK_INSTALL_INCLUDEDIR}
  FILES_MATCHING PATTERN "*.h")
install(FILES
  catalogues/ResourceStringHost.h
  catalogues/ResourceStringLibrary.h
  catalogues/ResourceStringRegistry.h
  catalogues/VKMapHandle.h
  DESTINATION ${VK_INSTALL_INCLUDEDIR}/catalogues)

install(EXPORT tessfold_deTargets
  NAMESPACE tessfold_de::
  DESTINATION ${VK_INSTALL_PACKAGEDIR})
configure_package_config_file(
  ${CMAKE_CURRENT_LIST_DIR}/tessfold_deConfig.cmake.in
  ${PROJECT_BINARY_DIR}/package/tessfold_deConfig.cmake
  INSTALL_DESTINATION ${VK_INSTALL_PACKAGEDIR})
# Before 1.0 a minor version may change the C++ interface of the headers.
write_basic_package_version_file(
  ${PROJECT_BINARY_DIR}/package/tessfold_deConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/package/tessfold_deConfig.cmake
  ${PROJECT_BINARY_DIR}/package/tessfold_deConfigVersion.cmake
  DESTINATION ${VK_INSTALL_PACKAGEDIR})

# The .pc file finds its folders relative to itself, so an install moved with
# `cmake --install --prefix` still works.
file(RELATIVE_PATH VK_PC_PREFIX
  ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" VK_PC_PREFIX "${VK_PC_PREFIX}")
file(RELATIVE_PATH VK_PC_LIBDIR ${CMAKE_INSTALL_PREFIX} ${CMAKE_INSTALL_FULL_LIBDIR})
file(RELATIVE_PATH VK_PC_INCLUDEDIR ${CMAKE_INSTALL_PREFIX} ${CMAKE_INSTALL_FULL_INCLUDEDIR})
# tessfold_de-strings is the string library alone, as tessfold_de::strings;
# tessfold_de adds the message library to it.
foreach(module tessfold_de tessfold_de-strings)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/${module}.pc.in
    ${PROJECT_BINARY_DIR}/package/${module}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/package/${module}.pc
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endforeach()
