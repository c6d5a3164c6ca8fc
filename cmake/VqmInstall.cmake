# The installed tree's layout, and the run paths that let every installed binary find the
# project's libraries relative to itself, whatever the prefix.
#   bin/                                 the hosts
#   lib/                                 the libraries others link against (versioned)
#   lib/VisQualityManagementUI/          the modules the hosts load at run time
#   share/VisQualityManagementUI/        resources; guide/ holds the user's guide
#   include/VisQualityManagementUI/      headers, included as "kor/...", "visquality/...", ...
set(VQM_INSTALL_MODULEDIR ${CMAKE_INSTALL_LIBDIR}/VisQualityManagementUI)
set(VQM_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/VisQualityManagementUI)
set(VQM_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/VisQualityManagementUI)
set(VQM_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/VisQualityManagementUI)

# vqm_path_from(<out> <from> <to>): the path of the installed folder <to> relative to the
# installed folder <from> (both relative to the prefix).
function(vqm_path_from out from to)
  file(RELATIVE_PATH path /prefix/${from} /prefix/${to})
  string(REGEX REPLACE "/$" "" path "${path}")
  set(${out} ${path} PARENT_SCOPE)
endfunction()

vqm_path_from(VQM_LIBDIR_FROM_BINDIR ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_LIBDIR})
vqm_path_from(VQM_LIBDIR_FROM_MODULEDIR ${VQM_INSTALL_MODULEDIR} ${CMAKE_INSTALL_LIBDIR})

# vqm_versioned_library(<target> <file name>): a library others link against, under a name no
# other package takes, with a version and soname; its installed headers are found under the
# project's include folder.
function(vqm_versioned_library target name)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${name} VERSION ${PROJECT_VERSION}
                        SOVERSION ${PROJECT_VERSION_MAJOR} INSTALL_RPATH "\$ORIGIN")
  target_include_directories(${target} INTERFACE $<INSTALL_INTERFACE:${VQM_INSTALL_INCLUDEDIR}>)
endfunction()

# vqm_install_library(<target> <export set>): installs a versioned library into its export set;
# the soname link goes with the runtime, the development link with the headers.
function(vqm_install_library target export)
  install(TARGETS ${target} EXPORT ${export}
          LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Runtime NAMELINK_COMPONENT Development
          FILE_SET HEADERS DESTINATION ${VQM_INSTALL_INCLUDEDIR} COMPONENT Development)
endfunction()

# vqm_install_module(<target>): a module a host loads by path at run time, without a soname.
function(vqm_install_module target)
  set_target_properties(${target} PROPERTIES NO_SONAME ON INSTALL_RPATH "\$ORIGIN/${VQM_LIBDIR_FROM_MODULEDIR}")
  install(TARGETS ${target} LIBRARY DESTINATION ${VQM_INSTALL_MODULEDIR} COMPONENT Runtime)
endfunction()

# vqm_install_host(<target>): a host executable.
function(vqm_install_host target)
  set_target_properties(${target} PROPERTIES BUILD_RPATH "\$ORIGIN/../lib"
                        INSTALL_RPATH "\$ORIGIN/${VQM_LIBDIR_FROM_BINDIR}")
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime)
endfunction()
