# VKFormatArgumentsCheck.cmake - the compile test of VKFormatArgumentsProbe.cpp,
# run by CTest as
#   cmake -DCOMPILERS=<c++;...> -DROOT=<project> -DPROBE=<file> -P VKFormatArgumentsCheck.cmake
# Fails unless every compiler compiles case 0 clean with -Werror and draws
# a format diagnostic on every other case. Clang refuses a class object
# passed to a variadic function outright, naming the type the format expected.
set(wrong_cases 1 2 3)
foreach(compiler IN LISTS COMPILERS)
  foreach(case 0 ${wrong_cases})
    set(flags -std=c++20 -fsyntax-only -Wall -Wextra "-I${ROOT}" -DVK_FORMAT_CASE=${case})
    if(case EQUAL 0)
      list(APPEND flags -Werror)
    endif()
    execute_process(COMMAND ${compiler} ${flags} ${PROBE}
      RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(case EQUAL 0)
      if(NOT status EQUAL 0 OR NOT output STREQUAL "")
        message(FATAL_ERROR "${compiler}: case 0 does not compile clean:\n${output}")
      endif()
    elseif(NOT output MATCHES "-Wformat|expected type from format string")
      message(FATAL_ERROR "${compiler}: case ${case} draws no format warning:\n${output}")
    endif()
  endforeach()
  message(STATUS "${compiler}: the format arguments are checked")
endforeach()
