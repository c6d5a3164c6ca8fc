# The old quality manager's environment variables, each tested in a process started with it.
set(VQM_O2_RESOURCES "VQM_RESOURCE_PATH=${CMAKE_CURRENT_SOURCE_DIR}/fixtures:${VQM_RESOURCE_DIR};VQM_LOCALE=en")
function(vqm_add_old_controller_env_test name filter variable)
  add_test(NAME library.old-controller.${name}
           COMMAND library_tests --gtest_also_run_disabled_tests --gtest_filter=OldControllerTest.DISABLED_${filter})
  set_tests_properties(library.old-controller.${name} PROPERTIES ENVIRONMENT "${variable};${VQM_O2_RESOURCES}")
endfunction()
vqm_add_old_controller_env_test(gi-batch-edition WithGIBatchTheGIEditionWorksOnTheBatchMode GIBATCH_ACTIVATE=1)
vqm_add_old_controller_env_test(gi-batch-denoiser WithGIBatchTheDenoiserGoesToTheBatchMode GIBATCH_ACTIVATE=1)
vqm_add_old_controller_env_test(gi-dynamic WithGIDynamicTheGIEditionOffersTheMovingView GIDYNAMIC_ACTIVATE=)
vqm_add_old_controller_env_test(gi-custom-button WithTheGICustomButtonTheUserStartsTheGIEdition ENABLE_GI_CUST_BTN=1)
