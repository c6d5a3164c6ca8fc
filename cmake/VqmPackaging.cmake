# The Debian packages, made by `cpack -G DEB` in a build folder: the runtime (hosts, libraries,
# modules, resources, the guide, the desktop files, the manual pages) and -dev (headers, the
# CMake package). Dependencies come from dpkg-shlibdeps, plus what it cannot see.
set(VQM_DEBIAN_PACKAGE visqualitymanagementui)

# vqm_studio_links_qt_quick_3d(<debian package>...): said by the part that makes vqm-studio link
# Qt Quick 3D: the runtime then depends on those packages (its QML modules, which dpkg-shlibdeps
# cannot see), and vqm-studio is distributed under the GPL-3.0 terms Qt Quick 3D requires.
function(vqm_studio_links_qt_quick_3d)
  set_property(GLOBAL PROPERTY VQM_STUDIO_LINKS_QT_QUICK_3D ON)
  set_property(GLOBAL APPEND PROPERTY VQM_RUNTIME_DEBIAN_DEPENDS ${ARGN})
endfunction()

# vqm_studio_licence(<out>): the SPDX expression vqm-studio is distributed under.
function(vqm_studio_licence out)
  get_property(quick3d GLOBAL PROPERTY VQM_STUDIO_LINKS_QT_QUICK_3D)
  if(quick3d)
    set(${out} "MIT AND GPL-3.0-only" PARENT_SCOPE)
  else()
    set(${out} "MIT" PARENT_SCOPE)
  endif()
endfunction()

# At the end of the top-level CMakeLists, once every part has said what it needs.
macro(vqm_configure_debian_packages)
  set(CPACK_PACKAGE_NAME ${VQM_DEBIAN_PACKAGE})
  set(CPACK_PACKAGE_VENDOR "The VisQualityManagementUI developers")
  set(CPACK_PACKAGE_CONTACT "The VisQualityManagementUI developers")
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Visualization quality panel, its toolkit and its hosts")
  set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_STRIP_FILES ON)
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_ALL Runtime Development)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${VQM_DEBIAN_PACKAGE})
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME ${VQM_DEBIAN_PACKAGE}-dev)
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
  set(CPACK_COMPONENT_RUNTIME_DESCRIPTION
      "The visualization quality panel's library, toolkit and back-end, with the command-line host vqm and the desktop host vqm-studio.")
  set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION
      "Headers and CMake package (find_package(VisQualityManagementUI [COMPONENTS Qt])) for hosts of the library.")
  # The Qt platform plug-ins are loaded by name at run time; so are the QML modules of a 3D view.
  get_property(extra GLOBAL PROPERTY VQM_RUNTIME_DEBIAN_DEPENDS)
  list(PREPEND extra qt6-qpa-plugins)
  list(JOIN extra ", " CPACK_DEBIAN_RUNTIME_PACKAGE_DEPENDS)
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "${VQM_DEBIAN_PACKAGE} (= ${PROJECT_VERSION})")
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SUGGESTS "qt6-base-dev")
  # The project's own libraries, for dpkg-shlibdeps to find inside the package being made: the
  # runtime's staging folder, known once cpack runs (and knows its output folder).
  set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/VqmCPackProject.cmake)
  set(staging "\${CPACK_PACKAGE_DIRECTORY}/_CPack_Packages/\${CPACK_TOPLEVEL_TAG}/\${CPACK_GENERATOR}")
  file(WRITE ${CPACK_PROJECT_CONFIG_FILE} "set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS \"${staging}/\${CPACK_PACKAGE_FILE_NAME}/Runtime\${CPACK_PACKAGING_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}\")\n")
  include(CPack)
endmacro()
