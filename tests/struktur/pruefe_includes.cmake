# Checks that a formula sees only the framework: a file under formulas/ includes headers of framework/, of
# its own subject folder and of the standard library; a header under framework/ includes only framework/
# and the standard library, so nothing of the window, the class library or Qt reaches a formula through it.
# The small windows under dialogs/ sit beside the main window, not above it: they include nothing of app/.
# Run: cmake -DQUELLEN=<source root> -P pruefe_includes.cmake
if(NOT QUELLEN)
  message(FATAL_ERROR "QUELLEN fehlt")
endif()

set(verstoesse "")

function(pruefe_datei datei erlaubt_regex)
  file(STRINGS ${datei} zeilen REGEX "^[ \t]*#[ \t]*include")
  file(RELATIVE_PATH rel ${QUELLEN} ${datei})
  foreach(z IN LISTS zeilen)
    if(z MATCHES "#[ \t]*include[ \t]*\"([^\"]*)\"")
      set(ziel ${CMAKE_MATCH_1})
      if(ziel MATCHES "\\.\\." OR NOT ziel MATCHES "${erlaubt_regex}")
        list(APPEND verstoesse "${rel}: ${z}")
      endif()
    elseif(z MATCHES "#[ \t]*include[ \t]*<([^>]*)>")
      # Standard library headers are lower-case names without a folder or suffix (<cmath>, <string_view>).
      if(NOT CMAKE_MATCH_1 MATCHES "^[a-z_]+$")
        list(APPEND verstoesse "${rel}: ${z}")
      endif()
    else()
      list(APPEND verstoesse "${rel}: ${z}")
    endif()
  endforeach()
  set(verstoesse ${verstoesse} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE formeldateien ${QUELLEN}/formulas/*.cpp ${QUELLEN}/formulas/*.h)
foreach(d IN LISTS formeldateien)
  file(RELATIVE_PATH rel ${QUELLEN}/formulas ${d})
  string(REGEX REPLACE "/.*" "" fach ${rel})
  pruefe_datei(${d} "^(framework|formulas/${fach})/")
endforeach()

file(GLOB_RECURSE rahmenkoepfe ${QUELLEN}/framework/*.h)
foreach(d IN LISTS rahmenkoepfe)
  pruefe_datei(${d} "^framework/")
endforeach()

file(GLOB_RECURSE fensterdateien ${QUELLEN}/dialogs/*.cpp ${QUELLEN}/dialogs/*.h)
foreach(d IN LISTS fensterdateien)
  pruefe_datei(${d} "^(dialogs|selection|dispatch|formulas|framework|pictures|files|wclass|resources)/")
endforeach()

list(LENGTH formeldateien n)
if(verstoesse)
  list(JOIN verstoesse "\n  " text)
  message(FATAL_ERROR "Includes gegen die Schichten:\n  ${text}")
endif()
message(STATUS "${n} Formeldateien sehen nur den Formelrahmen")
