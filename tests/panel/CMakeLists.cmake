# The quality panel. The generation is chosen once per process; start-ups that need their own
# environment are disabled in the suite and run by the entries below.
vqm_add_test_suite(panel_tests panel ${VQM_TESTABLE})

function(vqm_add_panel_env_test name filter environment)
  add_test(NAME panel-env.${name} COMMAND panel_tests --gtest_also_run_disabled_tests --gtest_filter=${filter})
  set_tests_properties(panel-env.${name} PROPERTIES ENVIRONMENT "VQM_LOCALE=en;${environment}")
endfunction()
set(VQM_PANEL_RESOURCES "VQM_RESOURCE_PATH=${VQM_RESOURCE_DIR}")
vqm_add_panel_env_test(old-quality-manager PanelTest.DISABLED_OldQualityManagerWinsOverForcing
  "OldQualityManager=;${VQM_PANEL_RESOURCES}")
vqm_add_panel_env_test(replay-level-1 PanelTest.DISABLED_AReplayedRecordChoosesTheGenerationByItsLevel
  "VQM_TEST_REPLAYED_LEVEL=1;${VQM_PANEL_RESOURCES}")
vqm_add_panel_env_test(replay-level-2 PanelTest.DISABLED_AReplayedRecordChoosesTheGenerationByItsLevel
  "VQM_TEST_REPLAYED_LEVEL=2;${VQM_PANEL_RESOURCES}")
vqm_add_panel_env_test(no-templates PanelTest.DISABLED_AControllerThatCannotBeMadeLeavesAnEmptyPanel
  "VQM_RESOURCE_PATH=${CMAKE_CURRENT_SOURCE_DIR}/startup-env/fixtures;VQM_CATALOG=${VQM_RESOURCE_DIR}/catalog/default-quality.json")
