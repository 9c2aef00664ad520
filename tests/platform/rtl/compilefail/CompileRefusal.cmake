# Compiles Cp1250LiteralRefusal.cpp with its accepted texts alone, which must compile, then with
# each refused case, which the compiler must refuse for the literal's code. Run by CTest:
#   cmake -DCOMPILER=... -DROOT=<checkout> -DINCLUDES=<Qt include folders> -P CompileRefusal.cmake
set(source "${CMAKE_CURRENT_LIST_DIR}/Cp1250LiteralRefusal.cpp")
set(flags -std=c++20 -fsyntax-only -fPIC "-I${ROOT}")
foreach(folder IN LISTS INCLUDES)
  list(APPEND flags "-isystem" "${folder}")
endforeach()

execute_process(COMMAND "${COMPILER}" ${flags} "${source}" RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the accepted texts do not compile:\n${errors}")
endif()

foreach(case REFUSED_SCREEN_TEXT REFUSED_MESSAGE REFUSED_CAPTION REFUSED_CHOICE_ROW REFUSED_EXCEPTION)
  execute_process(COMMAND "${COMPILER}" ${flags} "-D${case}" "${source}" RESULT_VARIABLE result
                  ERROR_VARIABLE errors)
  if(result EQUAL 0)
    message(SEND_ERROR "${case}: a Czech literal where code page 1250 is due compiled")
  elseif(NOT errors MATCHES "code page 1250 is due")
    message(SEND_ERROR "${case}: refused, but not for the literal's code:\n${errors}")
  else()
    message(STATUS "${case}: refused")
  endif()
endforeach()
