# Each folder of src/ builds one static library that links only the folders
# below it. A library's headers are reachable as "folder/name.h" only from the
# targets that link it: the library publishes a directory holding a single
# link named after its folder, and nothing publishes src/ itself. So an
# include from a lower folder into a higher one fails to compile, and a cycle
# between folders fails to link.
function(vesk_publish_folder target folder)
  set(_dir ${CMAKE_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${_dir})
  if(NOT EXISTS ${_dir}/${folder})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${_dir}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${_dir})
endfunction()

# vesk_core_library(folder [DEPENDS targets...]): the Qt-free library vesk_<folder>.
function(vesk_core_library folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT _sources)
    set(_sources ${PROJECT_SOURCE_DIR}/src/empty.cpp)
  endif()
  add_library(vesk_${folder} STATIC ${_sources})
  # The Python module is a shared object that takes the core in whole.
  if(VESK_BUILD_PYTHON)
    set_target_properties(vesk_${folder} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  endif()
  vesk_publish_folder(vesk_${folder} ${folder})
  target_link_libraries(vesk_${folder} PUBLIC ${ARG_DEPENDS})
endfunction()

# Ninja's moc step does not run again when a re-run of CMake adds a class
# file to the glob: its output is removed then, so that it scans the target
# again.
function(vesk_rescan_on_configure target sources)
  string(SHA1 _hash "${sources}")
  set(_stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.sources)
  if(EXISTS ${_stamp})
    file(READ ${_stamp} _previous)
  endif()
  if(NOT "${_previous}" STREQUAL "${_hash}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    file(WRITE ${_stamp} "${_hash}")
  endif()
endfunction()

# vesk_gui_library(folder DEPENDS targets...): the Qt library vesk_<folder>_gui
# of src/<folder>/gui, on top of the folder's core library. Its headers are
# reached through the core folder's link ("folder/gui/name.h").
function(vesk_gui_library folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.ui
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc ${CMAKE_CURRENT_SOURCE_DIR}/icons/*.qrc)
  add_library(vesk_${folder}_gui STATIC ${_sources})
  set_target_properties(vesk_${folder}_gui PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON)
  vesk_rescan_on_configure(vesk_${folder}_gui "${_sources}")
  target_link_libraries(vesk_${folder}_gui PUBLIC vesk_${folder} ${ARG_DEPENDS})
endfunction()

# A test executable per folder, linking the named libraries.
function(vesk_folder_test folder)
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT _tests)
    return()
  endif()
  add_executable(test_${folder} ${_tests})
  target_link_libraries(test_${folder} PRIVATE ${ARGN} vesk_test_support GTest::gtest)
  add_test(NAME ${folder} COMMAND test_${folder})
  set_tests_properties(${folder} PROPERTIES ENVIRONMENT "VESK_SOURCE_DIR=${PROJECT_SOURCE_DIR};VESK_SOLVER_DIR=$<TARGET_FILE_DIR:VeskJirn_v9>;QT_QPA_PLATFORM=offscreen")
endfunction()
