# cmake -DSOURCE_DIR=<tree> -DWIDGETS_DIRS=<include dirs of Qt6::Widgets> -P WidgetIncludes.cmake
#
# Window code lives in a forms/ folder, in platform/ui, platform/forms, platform/grid,
# platform/report, platform/chart and app/ (tests drive windows and are not checked). Anywhere
# else an include of a Qt Widgets header is an error, and so is an include of a subsystem's
# forms/ header outside the registration files (Register.cpp).

# The headers of Qt Widgets: every file of its include folder.
set(widget_headers "")
foreach(dir ${WIDGETS_DIRS})
  if(dir MATCHES "QtWidgets/?$")
    file(GLOB entries RELATIVE ${dir} ${dir}/*)
    foreach(entry ${entries})
      if(NOT IS_DIRECTORY ${dir}/${entry})
        list(APPEND widget_headers ${entry})
      endif()
    endforeach()
  endif()
endforeach()
list(APPEND widget_headers QtWidgets)
list(LENGTH widget_headers count)
if(count LESS 50)
  message(FATAL_ERROR "Qt Widgets headers not found in: ${WIDGETS_DIRS}")
endif()

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
set(faults "")
foreach(file ${sources})
  if(file MATCHES "^(build|install|tests|bench)/" OR file MATCHES "(^|/)forms/"
     OR file MATCHES "^platform/(ui|forms|grid|report|chart)/" OR file MATCHES "^app/")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${includes})
    if(line MATCHES "<(QtWidgets/)?([^>]+)>")
      list(FIND widget_headers "${CMAKE_MATCH_2}" found)
      if(NOT found EQUAL -1)
        list(APPEND faults "${file}: ${line}")
      endif()
    elseif(line MATCHES "\"([a-z_]+)/forms/" AND NOT CMAKE_MATCH_1 STREQUAL "platform"
           AND NOT file MATCHES "(^|/)Register\\.cpp$")
      list(APPEND faults "${file}: ${line}")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Window code outside the window folders:\n  ${text}")
endif()
message(STATUS "No widget, dialog or window include outside the window folders.")
