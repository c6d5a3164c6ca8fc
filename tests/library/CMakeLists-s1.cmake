# The user presets settings page and its rows, driven through their templates and dialogs over
# a repository file of their own. Cases that need a process of their own (no event factory,
# another locale) are disabled in the suite and run by their own entries below.
find_package(SQLite3 REQUIRED)
vqm_add_test_suite(user_settings_tests library/user-settings ${VQM_TESTABLE} SQLite::SQLite3)

set(VQM_USER_SETTINGS_PATH "VQM_RESOURCE_PATH=${CMAKE_CURRENT_SOURCE_DIR}/fixtures:${VQM_RESOURCE_DIR}")
add_test(NAME user-settings-env.no-event-factory COMMAND user_settings_tests --gtest_also_run_disabled_tests
         --gtest_filter=*.DISABLED_WithoutAnEventFactory*)
add_test(NAME user-settings-env.french COMMAND user_settings_tests --gtest_also_run_disabled_tests
         --gtest_filter=*.DISABLED_InFrench*)
set_tests_properties(user-settings-env.no-event-factory PROPERTIES ENVIRONMENT
                     "${VQM_USER_SETTINGS_PATH};VQM_LOCALE=en;KOR_NO_EVENT_FACTORY=1")
set_tests_properties(user-settings-env.french PROPERTIES ENVIRONMENT "${VQM_USER_SETTINGS_PATH};VQM_LOCALE=fr")
