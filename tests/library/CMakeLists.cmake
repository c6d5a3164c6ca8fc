# The preset editor: its frames and groups driven through their templates. Each case runs in
# its own process (the preset lists are built once per process); cases that need an
# environment at load are disabled in the suite and run by their own entries below.
vqm_add_test_suite(editor_tests library/editor ${VQM_TESTABLE})

function(vqm_add_editor_env_test name filter environment)
  add_test(NAME editor-env.${name} COMMAND editor_tests --gtest_also_run_disabled_tests --gtest_filter=${filter})
  set_tests_properties(editor-env.${name} PROPERTIES ENVIRONMENT
    "VQM_RESOURCE_PATH=${CMAKE_CURRENT_SOURCE_DIR}/fixtures:${VQM_RESOURCE_DIR};VQM_LOCALE=en;${environment}")
endfunction()
vqm_add_editor_env_test(gi-dynamic EditorTest.DISABLED_GroupWithGIDynamic* "GIDYNAMIC_ACTIVATE=1")
