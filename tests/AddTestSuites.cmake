# Run at test time from a test folder's CTestTestfile: lists the suites of one test program and
# adds a test for each, running the suite's tests in one process. Starting a test program costs
# about as much as a short test (dynamic linking, Qt's start-up, the class registration), so one
# process per suite instead of per test takes most of that cost off the test run, while each test
# still runs and is reported by its name in the suite's output.
#
# Set before including (ctest knows no CMAKE_COMMAND): TAXARO_CMAKE (cmake's path),
# TAXARO_TEST_PROGRAM (the program's path), TAXARO_TEST_PROPERTIES (the
# properties for each suite's test, as a list of names and values).
if(NOT EXISTS "${TAXARO_TEST_PROGRAM}")
  add_test("${TAXARO_TEST_PROGRAM}_NOT_BUILT" "${TAXARO_TEST_PROGRAM}")
  return()
endif()

execute_process(
  COMMAND "${TAXARO_CMAKE}" -E env QT_QPA_PLATFORM=offscreen "${TAXARO_TEST_PROGRAM}" --gtest_list_tests
  OUTPUT_VARIABLE taxaro_listing
  ERROR_VARIABLE taxaro_listing_errors
  RESULT_VARIABLE taxaro_listing_result)
if(NOT taxaro_listing_result EQUAL 0)
  # A program that cannot list its tests fails as a test of its own, not silently as none.
  message(WARNING "${TAXARO_TEST_PROGRAM} cannot list its tests: ${taxaro_listing_errors}")
  add_test("${TAXARO_TEST_PROGRAM}_CANNOT_LIST" "${TAXARO_TEST_PROGRAM}" --gtest_list_tests)
  return()
endif()

string(REPLACE "\n" ";" taxaro_listing_lines "${taxaro_listing}")
foreach(taxaro_line IN LISTS taxaro_listing_lines)
  # A suite's line starts in the first column and ends in "."; a typed suite adds a comment.
  if(taxaro_line MATCHES "^([^ #]+)\\.")
    set(taxaro_suite "${CMAKE_MATCH_1}")
    add_test("${taxaro_suite}" "${TAXARO_TEST_PROGRAM}" "--gtest_filter=${taxaro_suite}.*")
    set_tests_properties("${taxaro_suite}" PROPERTIES ${TAXARO_TEST_PROPERTIES})
  endif()
endforeach()
