# The Fluent reference fixtures live outside the checkout. Left empty, the
# folder beside the checkout is used when it is there, and the conformance
# tests skip when it is not; a location that is set must hold the fixtures.
# VAKTO_FLUENT_REFERENCE in the environment overrides it when the tests run.
set(VAKTO_FLUENT_REFERENCE "" CACHE PATH
  "Folder of the Fluent reference fixtures (reference/, structure/); empty: ../shared/fluent-reference beside the checkout when it exists")
get_filename_component(fluent_reference_beside_checkout ${CMAKE_SOURCE_DIR}/../shared/fluent-reference ABSOLUTE)
if(NOT VAKTO_FLUENT_REFERENCE STREQUAL "")
  if(NOT IS_DIRECTORY "${VAKTO_FLUENT_REFERENCE}/reference" OR NOT IS_DIRECTORY "${VAKTO_FLUENT_REFERENCE}/structure")
    message(FATAL_ERROR "VAKTO_FLUENT_REFERENCE is ${VAKTO_FLUENT_REFERENCE}, which holds no reference/ and structure/ folders")
  endif()
  message(STATUS "Fluent reference fixtures: ${VAKTO_FLUENT_REFERENCE}")
elseif(IS_DIRECTORY ${fluent_reference_beside_checkout})
  message(STATUS "Fluent reference fixtures: ${fluent_reference_beside_checkout} (beside the checkout)")
else()
  message(STATUS "Fluent reference fixtures: none (set VAKTO_FLUENT_REFERENCE); their conformance tests will skip")
endif()

# ctest keeps a PRE_TEST listing until its executable changes, but
# test_fluent's list of conformance cases depends on the environment ctest
# runs in: it is dropped before every run, so that it is listed afresh.
set(fluent_relist ${CMAKE_CURRENT_BINARY_DIR}/relist_test_fluent.cmake)
file(WRITE ${fluent_relist} "file(REMOVE \"${CMAKE_CURRENT_BINARY_DIR}/test_fluent[1]_tests.cmake\")\n")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${fluent_relist})

set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/fluent/fixture_location.cpp PROPERTIES COMPILE_DEFINITIONS
  "VAKTO_FLUENT_REFERENCE_SETTING=\"${VAKTO_FLUENT_REFERENCE}\";VAKTO_FLUENT_REFERENCE_BESIDE_CHECKOUT=\"${fluent_reference_beside_checkout}\"")
