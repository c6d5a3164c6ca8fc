# The old preset editor: parameter UIs, groups and frames driven through their templates. Each
# case runs in its own process (the record answer is kept once per process); cases that need an
# environment from the start are disabled in the suite and run by their own entries below.
vqm_add_test_suite(old_editor_tests library/old-editor ${VQM_TESTABLE})

function(vqm_add_old_editor_env_test name filter environment)
  add_test(NAME old-editor-env.${name}
           COMMAND old_editor_tests --gtest_also_run_disabled_tests --gtest_filter=${filter})
  set_tests_properties(old-editor-env.${name} PROPERTIES ENVIRONMENT
    "VQM_RESOURCE_PATH=${CMAKE_CURRENT_SOURCE_DIR}/fixtures:${VQM_RESOURCE_DIR};VQM_LOCALE=en;${environment}")
endfunction()
vqm_add_old_editor_env_test(gi-batch OldEditorInBatch.DISABLED_* "GIBATCH_ACTIVATE=1")
