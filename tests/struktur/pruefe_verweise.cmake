# Checks that README.md and ARCHITEKTUR.md name only what a clone holds: every path in backticks that
# names a file or folder of the project (a name with a slash or a file suffix) exists in the repository,
# and none leads out of it.
# Run: cmake -DQUELLEN=<source root> -P pruefe_verweise.cmake
if(NOT QUELLEN)
  message(FATAL_ERROR "QUELLEN fehlt")
endif()

set(fehlend "")
foreach(doku README.md ARCHITEKTUR.md)
  if(NOT EXISTS ${QUELLEN}/${doku})
    list(APPEND fehlend "${doku} fehlt")
    continue()
  endif()
  file(READ ${QUELLEN}/${doku} text)
  # Code blocks hold commands and sketches, not references.
  string(REGEX REPLACE "```[^`]*```" "" text "${text}")
  string(REGEX MATCHALL "`[^`\n]+`" verweise "${text}")
  foreach(v IN LISTS verweise)
    string(REGEX REPLACE "^`|`$" "" pfad "${v}")
    if(pfad MATCHES "\\.\\./")
      list(APPEND fehlend "${doku}: ${pfad} liegt außerhalb des Repositorys")
      continue()
    endif()
    # Only plain paths of the project: no blanks, options or placeholders, no system files; build outputs
    # exist only after building.
    if(pfad MATCHES "[ <>*=$]" OR pfad MATCHES "^(/|build/|build-asan/)" OR
       NOT pfad MATCHES "(/|\\.(md|sh|cpp|h|txt|cmake|supp)$)")
      continue()
    endif()
    if(NOT EXISTS ${QUELLEN}/${pfad})
      list(APPEND fehlend "${doku}: ${pfad} gibt es im Repository nicht")
    endif()
  endforeach()
endforeach()

if(fehlend)
  list(JOIN fehlend "\n  " text)
  message(FATAL_ERROR "Verweise ins Leere:\n  ${text}")
endif()
