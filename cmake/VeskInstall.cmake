# Installation and the Debian package.
#
#   cmake --install BUILD --prefix PREFIX     installs
#     PREFIX/bin/vesk, vesk-cli, veskjirn         (RUNPATH to the solver library)
#     PREFIX/lib/vesk/libVeskJirn_v9.so           the solver library, private
#     PREFIX/share/vesk/examples/*.VSK            found by start-up (data_folders.h)
#     PREFIX/share/vesk/help/                     the manual (help window)
#     PREFIX/share/applications/vesk.desktop
#     PREFIX/share/mime/packages/vesk.xml         the project file type
#     PREFIX/share/icons/hicolor/...              program and file type icons
#     PREFIX/share/man/man1/vesk.1.gz, vesk-cli.1.gz, veskjirn.1.gz
#     PREFIX/share/doc/vesk/copyright, changelog.gz
#     PREFIX/lib/python3/dist-packages/vesk.*.so  the Python module (the Python's own
#                                                 package folder below the prefix)
#     PREFIX/lib/python3/dist-packages/vesk-stubs/__init__.pyi  its type stubs
#   cpack -G DEB (in BUILD)                     builds vesk_VERSION_ARCH.deb
# Installed programs and the library are stripped (VESK_INSTALL_STRIP).
include(GNUInstallDirs)

# A private library folder; the program also looks for it there by path
# (SolverLibrary::InstalledFolder).
set(VESK_SOLVER_INSTALL_DIR lib/vesk)
set(VESK_EXAMPLES_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/vesk/examples)
if(NOT CMAKE_INSTALL_BINDIR STREQUAL "bin" OR NOT CMAKE_INSTALL_DATADIR STREQUAL "share")
  message(WARNING "Start-up looks for the examples in bin/../share/vesk/examples; "
                  "other install folders leave them unfound")
endif()

# The programs find the solver library through their RUNPATH, relative to
# where they are, so that any prefix works without LD_LIBRARY_PATH.
file(RELATIVE_PATH _vesk_bin_to_solver /${CMAKE_INSTALL_BINDIR} /${VESK_SOLVER_INSTALL_DIR})
set(_vesk_programs vesk-cli veskjirn)
if(TARGET vesk)
  list(APPEND _vesk_programs vesk)
endif()
# What running the programs from the build folder takes, tests and benchmarks
# aside (tools/run-example.sh builds just this).
add_custom_target(vesk_programs)
add_dependencies(vesk_programs ${_vesk_programs} VeskJirn_v9 vesk_examples vesk_help)
set_target_properties(${_vesk_programs} PROPERTIES INSTALL_RPATH "$ORIGIN/${_vesk_bin_to_solver}")

# An install strips the programs and the library unless told otherwise
# (cmake --install strips only with --strip; the package always does).
option(VESK_INSTALL_STRIP "Strip the installed programs and the solver library" ON)
install(CODE "if(NOT DEFINED CMAKE_INSTALL_DO_STRIP)
  set(CMAKE_INSTALL_DO_STRIP ${VESK_INSTALL_STRIP})
endif()")
install(TARGETS ${_vesk_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS VeskJirn_v9 LIBRARY DESTINATION ${VESK_SOLVER_INSTALL_DIR})
install(FILES ${VESK_EXAMPLES} DESTINATION ${VESK_EXAMPLES_INSTALL_DIR})
# The manual, where the help window looks beside the installed program.
if(TARGET vesk)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/doc/manual/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vesk/help)
endif()

# The Python module goes to the interpreter's package folder below the
# prefix (Debian's Python: lib/python3/dist-packages) and finds the solver
# library through its RUNPATH.
if(TARGET vesk_python)
  file(RELATIVE_PATH _vesk_python_to_solver /${VESK_PYTHON_INSTALL_DIR} /${VESK_SOLVER_INSTALL_DIR})
  set_target_properties(vesk_python PROPERTIES INSTALL_RPATH "$ORIGIN/${_vesk_python_to_solver}")
  install(TARGETS vesk_python LIBRARY DESTINATION ${VESK_PYTHON_INSTALL_DIR})
  # The type stubs as a stub-only package, where type checkers look for them.
  install(FILES ${PROJECT_SOURCE_DIR}/src/python/vesk.pyi DESTINATION ${VESK_PYTHON_INSTALL_DIR}/vesk-stubs
          RENAME __init__.pyi)
endif()

set(_vesk_packaging ${PROJECT_SOURCE_DIR}/packaging)
install(FILES ${_vesk_packaging}/vesk.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_vesk_packaging}/vesk-project.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME vesk.xml)
foreach(_icon vesk application-x-vesk-project)
  if(_icon STREQUAL "vesk")
    set(_context apps)
  else()
    set(_context mimetypes)
  endif()
  install(FILES ${_vesk_packaging}/icons/${_icon}.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/${_context})
  foreach(_size 48 256)
    install(FILES ${_vesk_packaging}/icons/${_icon}-${_size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/${_context} RENAME ${_icon}.png)
  endforeach()
endforeach()

# The man pages name the installed folders below PREFIX, since the package's
# prefix is not the one configured. Debian wants them, and the changelog,
# compressed at the highest level and without a time stamp in the gzip
# header, so that the same sources give the same package.
set(VERSION ${PROJECT_VERSION})
set(VESK_PACKAGE_MAINTAINER "Vesk developers <vesk@example.org>"
    CACHE STRING "Maintainer of the Debian package and its changelog: name <address>")
set(MAINTAINER ${VESK_PACKAGE_MAINTAINER})
find_program(VESK_GZIP gzip)
function(vesk_install_compressed template destination)
  get_filename_component(_name ${template} NAME)
  string(REGEX REPLACE "\\.in$" "" _name ${_name})
  set(_plain ${CMAKE_BINARY_DIR}/packaging/${_name})
  configure_file(${template} ${_plain} @ONLY)
  if(VESK_GZIP)
    execute_process(COMMAND ${VESK_GZIP} -9 -n -c ${_plain} OUTPUT_FILE ${_plain}.gz COMMAND_ERROR_IS_FATAL ANY)
    install(FILES ${_plain}.gz DESTINATION ${destination})
  else()
    install(FILES ${_plain} DESTINATION ${destination})
  endif()
endfunction()
set(_vesk_manual_pages vesk-cli veskjirn)
if(TARGET vesk)
  list(APPEND _vesk_manual_pages vesk)
endif()
foreach(_page ${_vesk_manual_pages})
  vesk_install_compressed(${_vesk_packaging}/${_page}.1 ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
set(_vesk_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/vesk)
vesk_install_compressed(${_vesk_packaging}/changelog.in ${_vesk_doc_dir})
install(FILES ${_vesk_packaging}/copyright DESTINATION ${_vesk_doc_dir})

# ---- Debian package -------------------------------------------------------
set(CPACK_PACKAGE_NAME vesk)
set(CPACK_PACKAGE_VENDOR "Vesk developers")
set(CPACK_PACKAGE_CONTACT ${VESK_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Multiple-seam pillar design for underground coal mines")
# One string with its own line breaks: a list would join its parts with ";",
# and Debian wants description lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Vesk estimates whether the pillars of an active coal seam stay stable when
it is mined over or under older workings: a two-seam laminated stress model,
longwall and room-and-pillar methods, design graphs and reports.
Includes the batch program vesk-cli and the solver library.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY vesk)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
# The solver library is private (lib/vesk, reached through the programs' run
# path), so the package needs no ldconfig call, which CPack adds for any
# library below lib/; a step after the build takes its scripts out again.
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/VeskDebPostBuild.cmake)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The runtime dependencies come from the libraries the binaries really link
# (dpkg-shlibdeps); without it, the list below names them by hand.
find_program(VESK_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(VESK_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # veskjirn links the solver library, which the package itself holds.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_LIBRARY_OUTPUT_DIRECTORY})
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libc6, libstdc++6, libgcc-s1, libxlsxwriter4, libqt6core6, libqt6gui6, libqt6widgets6, libqt6charts6, libqt6printsupport6")
endif()
# The Python module is built for one Python version.
if(TARGET vesk_python)
  math(EXPR _vesk_python_next "${Python3_VERSION_MINOR} + 1")
  set(_vesk_python_depends
      "python3 (>= ${Python3_VERSION_MAJOR}.${Python3_VERSION_MINOR}), python3 (<< ${Python3_VERSION_MAJOR}.${_vesk_python_next})")
  if(CPACK_DEBIAN_PACKAGE_DEPENDS)
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${_vesk_python_depends}")
  else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "${_vesk_python_depends}")
  endif()
  string(APPEND CPACK_PACKAGE_DESCRIPTION "\nThe Python module vesk runs the same core from scripts.")
endif()
# The file association runs these; the program works without them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, xdg-utils")
include(CPack)
