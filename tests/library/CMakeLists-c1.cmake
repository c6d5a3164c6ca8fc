# The new quality manager driven through its template on a simulated viewer. Each case runs in
# its own process (the preset lists are built once per process from its catalogue).
vqm_add_test_suite(controller_tests library/controller ${VQM_TESTABLE})
# The shipped message catalogs are read as files to compare every locale.
find_package(nlohmann_json 3 REQUIRED)
target_link_libraries(controller_tests PRIVATE nlohmann_json::nlohmann_json)

# Templates that lack the controller's named children, found first on the resource path.
function(vqm_add_controller_fault_test name)
  add_test(NAME controller-faults.${name} COMMAND controller_tests --gtest_also_run_disabled_tests
           --gtest_filter=NewControllerFaults.DISABLED_${name})
  set_tests_properties(controller-faults.${name} PROPERTIES ENVIRONMENT
    "VQM_RESOURCE_PATH=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/controller-faults:${CMAKE_CURRENT_SOURCE_DIR}/fixtures:${VQM_RESOURCE_DIR};VQM_LOCALE=en")
endfunction()
vqm_add_controller_fault_test(ATemplateWithoutEditorsStillShowsItsCombos)
vqm_add_controller_fault_test(ARayTracingEditorAloneIsLetGoWithTheViewer)

# The event factory is once per process: its absence is tested in a process started without it.
add_test(NAME controller.no-event-factory COMMAND controller_tests --gtest_also_run_disabled_tests
         --gtest_filter=NewControllerFaults.DISABLED_WithoutAnEventFactory*)
set_tests_properties(controller.no-event-factory PROPERTIES ENVIRONMENT
  "KOR_NO_EVENT_FACTORY=1;VQM_RESOURCE_PATH=${CMAKE_CURRENT_SOURCE_DIR}/fixtures:${VQM_RESOURCE_DIR};VQM_LOCALE=en")
