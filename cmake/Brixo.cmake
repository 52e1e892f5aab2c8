# Shared build settings of Brixo's libraries, programs and tests.

# One precompiled header for every target that uses Qt Widgets.
add_library(brixo_pch STATIC ${CMAKE_CURRENT_LIST_DIR}/pch.cpp)
target_link_libraries(brixo_pch PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql Qt6::PrintSupport)
target_compile_options(brixo_pch PUBLIC -Wall -Wextra)
target_precompile_headers(brixo_pch PRIVATE
  <QtCore/QtCore> <QtGui/QtGui> <QtWidgets/QtWidgets> <QtSql/QtSql>
  <vector> <string> <functional> <memory> <optional> <map>)
set_target_properties(brixo_pch PROPERTIES AUTOMOC OFF)
# Configured with -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON (as the developers' side trees are, so that
# ccache shares objects between them), every unit includes the same headers the plain way instead.
if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
  foreach(header QtCore/QtCore QtGui/QtGui QtWidgets/QtWidgets QtSql/QtSql
                 vector string functional memory optional map)
    target_compile_options(brixo_pch PUBLIC "SHELL:-include ${header}")
  endforeach()
endif()

# brixo_library(name SOURCES... LIBS...)
function(brixo_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC brixo_pch ${ARG_LIBS})
  target_precompile_headers(${name} REUSE_FROM brixo_pch)
endfunction()

# brixo_test(name SOURCES... LIBS...): one GoogleTest program run by ctest, headless.
function(brixo_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE brixo_pch brixo_testsupport ${ARG_LIBS} GTest::gtest Qt6::Test)
  target_precompile_headers(${name} REUSE_FROM brixo_pch)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
    TIMEOUT 600)
endfunction()
