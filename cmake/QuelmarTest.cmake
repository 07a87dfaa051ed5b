# quelmar_add_test(<name> SOURCES <files...> LIBS <targets...> [GUI] [OPENGL])
#
# One Qt Test executable per module, registered with CTest. GUI tests run on
# an X server of their own (own-display.sh); the others run with the minimal
# platform so they never touch one. Every test has a home folder of its own,
# so that tests run side by side never read each other's saved settings. OPENGL tests make OpenGL contexts: the
# driver unloads itself before the leak check runs, leaving allocations that
# no suppression can name, so the leak check is off for them (the address and
# undefined-behaviour checks stay on).
function(quelmar_add_test name)
  cmake_parse_arguments(ARG "GUI;OPENGL" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    QUELMAR_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    QUELMAR_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
  set(home ${CMAKE_BINARY_DIR}/tests/home/${name})
  file(MAKE_DIRECTORY ${home})
  if(ARG_GUI OR ARG_OPENGL)
    add_test(NAME ${name} COMMAND sh ${PROJECT_SOURCE_DIR}/cmake/own-display.sh $<TARGET_FILE:${name}>)
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  if(ARG_OPENGL)
    set_tests_properties(${name} PROPERTIES LABELS gui ENVIRONMENT "HOME=${home};QT_QPA_PLATFORM=xcb;LSAN_OPTIONS=detect_leaks=0")
  elseif(ARG_GUI)
    set_tests_properties(${name} PROPERTIES LABELS gui ENVIRONMENT "HOME=${home};QT_QPA_PLATFORM=xcb")
  else()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "HOME=${home};QT_QPA_PLATFORM=minimal")
  endif()
endfunction()

# quelmar_add_bench(<name> SOURCES <files...> LIBS <targets...>)
# A benchmark prints its figures; it is built with everything but never run by CTest.
function(quelmar_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_compile_definitions(${name} PRIVATE
    QUELMAR_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    QUELMAR_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
endfunction()
